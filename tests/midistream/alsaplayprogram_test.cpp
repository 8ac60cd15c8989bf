// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "midigen/stream/alsa/alsaports.h"
#include "utils/reasontext.h"

#include "tests/support/alsareceiverprocess.h"
#include "tests/support/seqdevicemodel.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tonvista::midigen {
namespace {

// tonvista-cli play of a piece of 5,000 events on a port chosen by name: every note off arrives and
// the program ends. On the model the program's own model records what its synth hears in a file;
// on the kernel's sequencer the receiving program hears it.
TEST(PlayProgramOnAlsaPorts, AFiveThousandEventPieceEndsWithEveryNoteOff)
{
    const utils::Result<std::vector<AlsaPort>> present = listAlsaOutputPorts();
    if (!present)
        GTEST_SKIP() << utils::reasonText(present.reason()).toStdString();
    constexpr int kNotes = 2500;
    QString piece;
    for (int index = 0; index < kNotes; ++index)
        piece += index % 2 == 0 ? QStringLiteral("C4,1;") : QStringLiteral("E4,1;");

    const bool onModel = testing::seqDeviceModel() != nullptr;
    const QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString record = directory.filePath(QStringLiteral("heard.txt"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TONVISTA_SEQDEVICE_RECORD"), record);
    environment.insert(QStringLiteral("TONVISTA_SEQDEVICE_SPEED"), QStringLiteral("64"));
    testing::AlsaReceiver receiver;
    testing::ReceiverPort port;
    if (!onModel) {
        ASSERT_TRUE(receiver.start(port));
    }

    QProcess play;
    play.setProcessEnvironment(environment);
    play.start(QStringLiteral(TONVISTA_CLI_PATH),
               {"play", "--device",
                onModel ? QStringLiteral("Model Synth:Model Synth MIDI 1") : QStringLiteral("Tonvista test receiver:in"),
                piece});
    ASSERT_TRUE(play.waitForStarted());
    int offs = 0;
    if (!onModel) {
        for (int heard = 0; heard < 2 * kNotes; ++heard) {
            testing::ReceivedNote note;
            ASSERT_TRUE(receiver.nextNote(note)) << offs << " notes off arrived";
            offs += note.on ? 0 : 1;
        }
    }
    ASSERT_TRUE(play.waitForFinished(120'000)) << "the program ends";
    EXPECT_EQ(play.exitCode(), 0) << play.readAllStandardError().toStdString();
    if (onModel) {
        QFile heard(record);
        ASSERT_TRUE(heard.open(QIODevice::ReadOnly));
        for (const QByteArray& line : heard.readAll().split('\n'))
            offs += line.startsWith("off ") ? 1 : 0;
    }
    EXPECT_EQ(offs, kNotes);
}

} // namespace
} // namespace tonvista::midigen
