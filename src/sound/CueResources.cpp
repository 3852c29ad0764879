// SPDX-FileCopyrightText: 2026 The Quorvex developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CueResources.h"

#include <QResource>

// The cues are a resource object inside this static library, and a program links such an
// object only when something refers to it: this reference pulls it in and registers it.
// (The macro declares the resource's function, so it must not sit in a namespace.)
static void RegisterCues() {
    Q_INIT_RESOURCE(cues);
}

QString CueResourcePath(int cue) {
    static const bool registered = (RegisterCues(), true);
    Q_UNUSED(registered);
    return QStringLiteral(":/sounds/%1.wav").arg(cue);
}

// The build embeds the cues uncompressed, so that they play from where they lie.
RCueWave CueWave(int cue) {
    const QResource resource(CueResourcePath(cue));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return RCueWave::ReadFromProgramImage(QByteArrayView(resource.data(), resource.size()));
}
