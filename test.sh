#!/usr/bin/env bash
# Installs what is missing, builds Quorvex and runs every test, then runs them
# again in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
build build
build build-sanitize -DQUORVEX_SANITIZE=ON

status=0
echo "== Tests =="
ctest --test-dir build --output-on-failure || status=1
echo "== Tests with AddressSanitizer and UndefinedBehaviorSanitizer =="
ctest --test-dir build-sanitize --output-on-failure || status=1
exit $status
