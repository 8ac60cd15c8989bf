// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clirun.h"

#include "midigen/tmidigen.h"
#include "tests/support/playbackfixture.h"
#include "tests/support/strictmidifilereader.h"
#include "tests/support/virtualmidioutputs.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <vector>

namespace tonvista::cli::testing {

/// A note on or off in a Standard MIDI File, at its tick.
struct FileNote {
    std::uint64_t tick;
    int note;
    bool on;
    friend auto operator<=>(const FileNote&, const FileNote&) = default;
};

/// The notes of the file's first track, in the file's order, read back by the strict reader; none,
/// with the test failed, when the file cannot be read or breaks the format.
inline std::vector<FileNote> midiFileNotes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << path.toStdString() << " cannot be read";
        return {};
    }
    const QByteArray bytes = file.readAll();
    const midigen::testing::MidiFileReading reading = midigen::testing::readStrictMidiFile(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    if (!reading.file || reading.file->tracks.empty()) {
        ADD_FAILURE() << reading.error;
        return {};
    }
    std::vector<FileNote> notes;
    for (const midigen::testing::MidiFileEvent& event : reading.file->tracks.front())
        if ((event.status & 0xF0) == 0x90)
            notes.push_back({event.tick, event.data[0], event.data[1] > 0});
    return notes;
}

/// A command of the tool run in-process on the virtual-time device (devices -1, 0 and 1, each
/// buffer played through at once), with a folder of its own for the files it writes.
class VirtualMidiCommandTest : public ::testing::Test {
protected:
    VirtualMidiCommandTest() { midigen::TMidiGen::forgetMidiOwner(); }

    /// Runs `command` as a new program would, with no component owning MIDI output yet.
    CliResult runCommand(const QString& command, const QStringList& arguments, const QByteArray& input = {})
    {
        midigen::TMidiGen::forgetMidiOwner();
        return runInProcess(QStringList{command} + arguments, input);
    }

    [[nodiscard]] std::vector<midigen::testing::HeardNote> notes() const
    {
        return midigen::testing::heardNotes(m_system.messages());
    }
    [[nodiscard]] QString path(const char* name) const { return m_directory.filePath(QLatin1String(name)); }

    midigen::VirtualMidiOutputs m_system{2, midigen::VirtualMidiOutputs::Timing::Instant};
    QTemporaryDir m_directory;

private:
    midigen::ScopedMidiOutputs m_use{m_system};
};

} // namespace tonvista::cli::testing
