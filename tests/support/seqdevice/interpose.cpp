// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's calls that reach /dev/snd/seq, taken over when this library is preloaded: the
// device node's open and stat, and the ioctl, read, write, poll and close of the descriptors the
// model hands out. Every other call goes on to the next definition (the C library's, or a
// sanitizer's that came first).
#include "tests/support/seqdevice/seqmodel.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

using tonvista::seqdevice::isModelFd;

constexpr const char* kDeviceNode = "/dev/snd/seq";
// Both fillStat and statx report this device number, so the two ways of asking agree.
constexpr unsigned int kSequencerMajor = 116;
constexpr unsigned int kSequencerMinor = 1;

// RTLD_NEXT searches only the libraries after this one; an ordinary lookup could find the
// replacement here and call it without end.
template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The type comes from the system header's declaration of the function. The static makes the lookup
// happen once per function, on the first call that needs it.
#define NEXT(name) static const auto real = next<decltype(&::name)>(#name)

// The path is compared as text, so another spelling of the same node goes to the real call, as
// does the node itself while the model is not active. The path is absolute, which is why the
// callers with a directory argument can ignore it here.
bool isDeviceNode(const char* path)
{
    return path != nullptr && std::strcmp(path, kDeviceNode) == 0 && tonvista::seqdevice::modelActive();
}

// Describes a character device that everyone may read and write. Clearing the structure first
// leaves the remaining fields, such as size and times, at zero.
void fillStat(struct stat* status)
{
    std::memset(status, 0, sizeof *status);
    status->st_mode = S_IFCHR | 0666;
    status->st_rdev = makedev(kSequencerMajor, kSequencerMinor);
    status->st_nlink = 1;
    status->st_blksize = 4096;
}

// A caller passes a mode only with O_CREAT or O_TMPFILE; without them there is no argument to
// read, and 0 is passed on. O_TMPFILE contains the bit of O_DIRECTORY, so all of its bits are
// compared: a plain O_DIRECTORY must not count.
int modeArgument(int flags, va_list arguments)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, int) : 0;
}

bool anyModelFd(const pollfd* fds, nfds_t count)
{
    for (nfds_t index = 0; index < count; ++index)
        if (isModelFd(fds[index].fd))
            return true;
    return false;
}

// The poll of descriptors some of which are the model's: their readiness comes from the model, and
// a wait watches their wake-ups (readable on every change) beside the others.
template <typename Wait>
int pollWith(pollfd* fds, nfds_t count, int timeout, Wait wait)
{
    // Without a model descriptor the caller's own array and timeout go straight to the real wait.
    if (!anyModelFd(fds, count))
        return wait(fds, count, timeout);
    using Clock = std::chrono::steady_clock;
    // For a negative timeout, a wait without end, the deadline is not used.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeout < 0 ? 0 : timeout);
    // The wait runs on a copy, because the model's entries ask it for other events than the caller
    // did.
    std::vector<pollfd> watched(fds, fds + count);
    for (bool waited = false;; waited = true) {
        int ready = 0;
        for (nfds_t index = 0; index < count; ++index) {
            if (!isModelFd(fds[index].fd))
                continue;
            // The caller's entry gets the model's answer, worked out anew in each round, while the
            // copy watches only for the wake-up. A change may wake the wait without bringing the
            // event asked for.
            fds[index].revents = tonvista::seqdevice::clientReadiness(fds[index].fd, fds[index].events);
            watched[index] = {fds[index].fd, POLLIN, 0};
            ready += fds[index].revents != 0 ? 1 : 0;
        }
        int remaining = timeout;
        if (ready > 0 || timeout == 0) {
            // Even with a result in hand, the real wait is still made once with no delay, so that
            // other descriptors ready at the same moment are reported too.
            remaining = 0;
        } else if (timeout > 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            // Time may run out only after one real wait, so the other descriptors are looked at
            // even when a short timeout has already passed.
            if (waited && left <= 0)
                return 0;
            // What is left is rounded down to milliseconds: 7.4 ms into a timeout of 20 ms it is
            // 12. At 0 the wait below is a last look.
            remaining = left < 0 ? 0 : static_cast<int>(left);
        }
        for (nfds_t index = 0; index < count; ++index)
            watched[index].revents = 0;
        const int result = wait(watched.data(), count, remaining);
        // An error such as EINTR goes to the caller with the errno of the real call.
        if (result < 0)
            return result;
        int others = 0;
        for (nfds_t index = 0; index < count; ++index) {
            if (isModelFd(fds[index].fd))
                continue;
            // Only the other descriptors take their result from the wait; a model descriptor's
            // POLLIN is just its wake-up and must not reach the caller.
            fds[index].revents = watched[index].revents;
            others += watched[index].revents != 0 ? 1 : 0;
        }
        if (others > 0 && ready == 0) {
            // Something else woke the wait: the model's side as it is now, without waiting.
            for (nfds_t index = 0; index < count; ++index) {
                if (isModelFd(fds[index].fd)) {
                    fds[index].revents = tonvista::seqdevice::clientReadiness(fds[index].fd, fds[index].events);
                    ready += fds[index].revents != 0 ? 1 : 0;
                }
            }
        }
        // With nothing ready and time left, a wake-up was for a change the caller did not ask
        // about, and the loop waits again. A timeout without end keeps remaining at -1, so only an
        // event or an error ends it.
        if (ready + others > 0 || remaining == 0)
            return ready + others;
    }
}

// The wait that pollWith is given for poll; calling poll itself there would come back into
// pollWith.
int realPoll(pollfd* fds, nfds_t count, int timeout)
{
    NEXT(poll);
    return real(fds, count, timeout);
}

} // namespace

extern "C" {

// Preloading works by symbol name, so these functions must stay visible even when the library is
// built with hidden symbols.
#define EXPORTED __attribute__((visibility("default")))

// open and open64, openat and openat64 of the device node: a client of the model.
#define OPEN_PATH(name, ...)                                                                                   \
    EXPORTED int name(__VA_OPT__(int directory, ) const char* path, int flags, ...)                            \
    {                                                                                                          \
        va_list arguments;                                                                                     \
        va_start(arguments, flags);                                                                            \
        const int mode = modeArgument(flags, arguments);                                                       \
        va_end(arguments);                                                                                     \
        if (isDeviceNode(path))                                                                                \
            return tonvista::seqdevice::openClient(flags);                                                     \
        NEXT(name);                                                                                            \
        return real(__VA_OPT__(directory, ) path, flags, mode);                                                \
    }

// A second macro argument adds the directory parameter, as for openat; its text is not used.
OPEN_PATH(open)
OPEN_PATH(open64)
OPEN_PATH(openat, at)
OPEN_PATH(openat64, at)

EXPORTED int __open_2(const char* path, int flags)
{
    // With _FORTIFY_SOURCE, glibc's headers can turn an open without a mode into this call, which
    // would otherwise go past the replacement of open.
    if (isDeviceNode(path))
        return tonvista::seqdevice::openClient(flags);
    NEXT(__open_2);
    return real(path, flags);
}

EXPORTED int __open64_2(const char* path, int flags)
{
    if (isDeviceNode(path))
        return tonvista::seqdevice::openClient(flags);
    NEXT(__open64_2);
    return real(path, flags);
}

// stat, lstat and stat64 of the device node.
#define STAT_OF_PATH(name, type)                                                                               \
    EXPORTED int name(const char* path, type* status)                                                          \
    {                                                                                                          \
        if (isDeviceNode(path)) {                                                                              \
            fillStat(reinterpret_cast<struct stat*>(status));                                                  \
            return 0;                                                                                          \
        }                                                                                                      \
        NEXT(name);                                                                                            \
        return real(path, status);                                                                             \
    }

// For stat64 the cast in the macro relies on both structures having the same layout, as they do on
// x86-64 Linux.
STAT_OF_PATH(stat, struct stat)
STAT_OF_PATH(lstat, struct stat)
STAT_OF_PATH(stat64, struct stat64)

EXPORTED int fstatat(int directory, const char* path, struct stat* status, int flags)
{
    if (isDeviceNode(path)) {
        fillStat(status);
        return 0;
    }
    NEXT(fstatat);
    return real(directory, path, status, flags);
}

EXPORTED int fstatat64(int directory, const char* path, struct stat64* status, int flags)
{
    if (isDeviceNode(path)) {
        fillStat(reinterpret_cast<struct stat*>(status));
        return 0;
    }
    NEXT(fstatat64);
    return real(directory, path, status, flags);
}

EXPORTED int statx(int directory, const char* path, int flags, unsigned int mask, struct statx* status)
{
    if (isDeviceNode(path)) {
        std::memset(status, 0, sizeof *status);
        // Tells the caller which fields hold values: the basic set, whatever mask asked for.
        status->stx_mask = STATX_BASIC_STATS;
        status->stx_mode = S_IFCHR | 0666;
        status->stx_nlink = 1;
        status->stx_blksize = 4096;
        status->stx_rdev_major = kSequencerMajor;
        status->stx_rdev_minor = kSequencerMinor;
        return 0;
    }
    NEXT(statx);
    return real(directory, path, flags, mask, status);
}

EXPORTED int access(const char* path, int mode)
{
    // Succeeds for any mode, so neither the presence of a real node nor the user's rights to it
    // matter.
    if (isDeviceNode(path))
        return 0;
    NEXT(access);
    return real(path, mode);
}

EXPORTED int faccessat(int directory, const char* path, int mode, int flags)
{
    if (isDeviceNode(path))
        return 0;
    NEXT(faccessat);
    return real(directory, path, mode, flags);
}

EXPORTED int ioctl(int fd, unsigned long request, ...)
{
    va_list arguments;
    va_start(arguments, request);
    // Read as a pointer for every request and passed on as it is; what it means depends on the
    // request.
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    if (isModelFd(fd))
        return tonvista::seqdevice::clientIoctl(fd, request, argument);
    NEXT(ioctl);
    return real(fd, request, argument);
}

EXPORTED ssize_t read(int fd, void* buffer, size_t size)
{
    if (isModelFd(fd))
        return tonvista::seqdevice::clientRead(fd, buffer, size);
    NEXT(read);
    return real(fd, buffer, size);
}

EXPORTED ssize_t __read_chk(int fd, void* buffer, size_t size, size_t /*bufferSize*/)
{
    // The fortified form of read; passing through read gives it the same choice between the model
    // and the real call.
    return read(fd, buffer, size);
}

EXPORTED ssize_t write(int fd, const void* buffer, size_t size)
{
    if (isModelFd(fd))
        return tonvista::seqdevice::clientWrite(fd, buffer, size);
    NEXT(write);
    return real(fd, buffer, size);
}

EXPORTED int close(int fd)
{
    if (isModelFd(fd)) {
        // The descriptor belongs to the model, which ends the client; the real close is not called
        // from here.
        tonvista::seqdevice::closeClient(fd);
        return 0;
    }
    NEXT(close);
    return real(fd);
}

EXPORTED int poll(pollfd* fds, nfds_t count, int timeout) { return pollWith(fds, count, timeout, &realPoll); }

EXPORTED int __poll_chk(pollfd* fds, nfds_t count, int timeout, size_t /*size*/)
{
    return poll(fds, count, timeout);
}

EXPORTED int ppoll(pollfd* fds, nfds_t count, const timespec* timeout, const sigset_t* mask)
{
    NEXT(ppoll);
    // Tested here as well as in pollWith, so that a call without model descriptors keeps its
    // timeout in nanoseconds.
    if (!anyModelFd(fds, count))
        return real(fds, count, timeout, mask);
    // Rounded up, so a short wait does not become none: 1 ns gives 1 ms, while 0 stays 0. No
    // timeout at all becomes -1, a wait without end.
    const int milliseconds =
        timeout == nullptr ? -1 : static_cast<int>(timeout->tv_sec * 1000 + (timeout->tv_nsec + 999'999) / 1'000'000);
    // Each round waits through the real ppoll, which puts the signal mask in place for just that
    // wait, as the caller expects of ppoll.
    return pollWith(fds, count, milliseconds, [&](pollfd* watched, nfds_t watchedCount, int wait) {
        if (wait < 0)
            return real(watched, watchedCount, nullptr, mask);
        // 2500 ms becomes 2 s and 500,000,000 ns.
        const timespec span{wait / 1000, static_cast<long>(wait % 1000) * 1'000'000};
        return real(watched, watchedCount, &span, mask);
    });
}

} // extern "C"
