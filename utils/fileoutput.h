// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "utils/result.h"

#include <QString>

#include <cstdint>
#include <span>
#include <utility>

namespace tonvista::utils {

/// What writing into a pipe does while no program reads from it.
enum class PipeReader {
    Wait,    ///< waits for one, as a shell's redirection does
    Required ///< fails at once, for a program that must not hang
};

/// A file on its way to its path, for every file the programs write. What the path names decides
/// how (a symlink is followed to what it points at):
/// - nothing yet, or a regular file: the content goes to a temporary file beside it that replaces
///   it only when complete (a symlink stays a link; a replaced file keeps its permissions); on a
///   file system with O_TMPFILE the file has no name until commit(), so nothing, not even SIGKILL,
///   can leave it behind; elsewhere it is hidden, ".NAME.XXXXXX", within NAME_MAX;
/// - any other node (a character or block device, a FIFO): the content, complete, is written into
///   the node itself at commit(), every write and the close checked; it is kept in the system's
///   temporary folder until then;
/// - a directory or a socket: refused.
/// An output dropped before commit() removes its temporary file and leaves the old file as it was;
/// a signal that SignalsRemoveTemporaryFiles takes removes it too. Failures give the reason alone
/// (errno, or why the node is refused), for the caller to say which file it was.
class FileOutput {
public:
    [[nodiscard]] static Result<FileOutput> begin(const QString& path, PipeReader pipeReader = PipeReader::Wait);

    FileOutput(FileOutput&& other) noexcept;
    FileOutput& operator=(FileOutput&& other) noexcept;
    FileOutput(const FileOutput&) = delete;
    FileOutput& operator=(const FileOutput&) = delete;
    ~FileOutput();

    /// The path as given.
    [[nodiscard]] const QString& path() const { return m_path; }
    /// The regular file to write the content into by name (/proc/self/fd/N for a file without
    /// one); commit() puts it in place.
    [[nodiscard]] const QString& stagingPath() const { return m_staging; }
    /// Whether the content goes into a device or pipe rather than replacing a file.
    [[nodiscard]] bool inPlace() const { return m_inPlace; }

    /// Writes bytes to the staging file (it is empty at first).
    [[nodiscard]] Status write(std::span<const std::uint8_t> bytes);
    /// Puts the content in place; afterwards the output holds nothing.
    [[nodiscard]] Status commit();

private:
    FileOutput() = default;
    void discard();

    QString m_path;
    QString m_target; // the path with its symlinks followed
    QString m_staging;
    QByteArray m_hiddenPrefix; // of the temporary name beside the target
    bool m_inPlace = false;
    bool m_named = false; // false for a file without a name until commit()
    PipeReader m_pipeReader = PipeReader::Wait;
    int m_fd = -1;   // the staging file, open until it is in place or dropped
    int m_slot = -1; // in temporaryfiles
};

/// Puts the outputs in place only when all are complete: those written into a device or pipe first,
/// so a failing one leaves every file as it was, then the renames. The reason names the file.
[[nodiscard]] Status commitAll(std::span<FileOutput* const> outputs);

/// Whether two paths name one regular file, or one that does not exist yet, so that outputs to
/// both would keep only the last (a device or pipe named twice is no such file).
[[nodiscard]] bool namesOneFile(const QString& first, const QString& second);

/// The reason given when the file at path could not be written.
[[nodiscard]] inline Reason writeError(const QString& path, Reason why)
{
    return writeError(path.toStdString(), std::move(why));
}

/// Writes the bytes to path through a FileOutput; the reason alone, as FileOutput's.
[[nodiscard]] Status saveFile(const QString& path, std::span<const std::uint8_t> bytes,
                              PipeReader pipeReader = PipeReader::Wait);

} // namespace tonvista::utils
