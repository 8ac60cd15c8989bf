// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <csignal>
#include <cstddef>

namespace tonvista::utils {

/// The temporary files of outputs not yet in place. A signal that ends the program while
/// SignalsRemoveTemporaryFiles lives removes them first, so an interrupted save leaves the old file
/// and nothing beside it. Safe to use from any thread.
namespace temporaryfiles {

/// How many can be held at once; an output beyond them still works, only a signal leaves it behind.
inline constexpr std::size_t kCapacity = 16;

/// Holds the (encoded, absolute) name of a file, or of a folder left empty, until release(); the
/// slot's number, or -1 when all are taken or the name is too long.
[[nodiscard]] int hold(const QByteArray& name);
/// Forgets the slot (the file was renamed or removed); -1 does nothing.
void release(int slot);
/// Removes every file held: only async-signal-safe calls.
void removeAll() noexcept;

/// While it lives, the signals that remove the files wait on the calling thread, so that one never
/// comes between a file's making and its hold().
class SignalsDeferred {
public:
    SignalsDeferred();
    ~SignalsDeferred();

    SignalsDeferred(const SignalsDeferred&) = delete;
    SignalsDeferred& operator=(const SignalsDeferred&) = delete;

private:
    sigset_t m_previous;
};

} // namespace temporaryfiles

/// While it lives, SIGINT, SIGTERM, SIGHUP and SIGPIPE remove the temporary files held, then end the
/// program as the signal asks (130, 143, 129, 141 in a shell). A signal set to be ignored (nohup) stays ignored.
/// For a program that saves without an event loop to take signals to, on its main thread; one
/// inside another changes nothing.
class SignalsRemoveTemporaryFiles {
public:
    SignalsRemoveTemporaryFiles();
    ~SignalsRemoveTemporaryFiles();

    SignalsRemoveTemporaryFiles(const SignalsRemoveTemporaryFiles&) = delete;
    SignalsRemoveTemporaryFiles& operator=(const SignalsRemoveTemporaryFiles&) = delete;
};

} // namespace tonvista::utils
