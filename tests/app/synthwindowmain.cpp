// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the window tests that play on the embedded synthesizer itself, through FluidSynth's file
// audio driver: it renders at the pace of real time on a thread of its own and needs no sound server.
#include "app/startup/tonvistaapplication.h"
#include "midigen/stream/default/linkedsounddevices.h"
#include "midigen/stream/midioutputs.h"
#include "tests/support/guitestmain.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    using tonvista::app::TonvistaApplication;
    const tonvista::midigen::ScopedSoundDevices sound(tonvista::midigen::linkedSoundDevices());
    tonvista::midigen::MidiOutputs::setSource(tonvista::midigen::soundMidiOutputs);
    TonvistaApplication::setErrorBoxHook([](const QString& message) {
        ADD_FAILURE() << "unexpected error box: " << message.toStdString();
    });
    // The file driver writes its rendering into the working directory.
    const QTemporaryDir rendering;
    if (!rendering.isValid() || !QDir::setCurrent(rendering.path()))
        return 1;
    qputenv("TONVISTA_AUDIO_DRIVER", "file");
    qputenv("TONVISTA_AUDIO_FILE", "fluidsynth.wav");
    return tonvista::testing::runWidgetTests<TonvistaApplication>(argc, argv);
}
