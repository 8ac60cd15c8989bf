// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clirun.h"

#include "midigen/tmidigen.h"
#include "tests/support/playbackfixture.h"
#include "tests/support/virtualmidioutputs.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace tonvista::cli::testing {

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
