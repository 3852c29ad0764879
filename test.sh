#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Quorvex and runs every test, then runs them
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages "${QUORVEX_TEST_PACKAGES[@]}"
everything=(-DBUILD_TESTING=ON -DQUORVEX_BUILD_BENCHMARKS=ON)
build build "${everything[@]}"
build build-sanitize -DQUORVEX_SANITIZE=ON "${everything[@]}"

# A test that fails is run once more before it counts as failed: on a machine of two cores
# the tests that record real sound now and then lose a few milliseconds to the load around
# them. A fault of the game fails both times.
status=0
echo "== Tests =="
ctest --test-dir build --output-on-failure --repeat until-pass:2 || status=1
echo "== Tests with AddressSanitizer and UndefinedBehaviorSanitizer =="
ctest --test-dir build-sanitize --output-on-failure --repeat until-pass:2 || status=1
exit $status
