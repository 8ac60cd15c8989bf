// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "utils/fileoutput.h"

#include "utils/temporaryfiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tonvista::utils {

namespace {

// As the kernel's own path lookup gives up.
constexpr int kMostSymlinks = 40;
constexpr std::size_t kCopyBlock = 64 * 1024;
constexpr int kNameTries = 100;

Failure<Reason> errnoFailure(int error) { return Failure{Reason(ReasonCode::Errno, error)}; }

QByteArray folderOf(const QByteArray& path) { return path.left(path.lastIndexOf('/') + 1); }

// The path with its symlinks followed to what they point at, which may not exist yet.
Result<QByteArray> followLinks(QByteArray path)
{
    for (int hop = 0; hop < kMostSymlinks; ++hop) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0)
            return errno == ENOENT ? Result<QByteArray>(path) : errnoFailure(errno);
        if (!S_ISLNK(status.st_mode))
            return path;
        std::array<char, PATH_MAX> target{};
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size() - 1);
        if (length < 0)
            return errnoFailure(errno);
        const QByteArray link(target.data(), length);
        path = link.startsWith('/') ? link : folderOf(path) + link;
    }
    return errnoFailure(ELOOP);
}

// A new file of a name not taken: prefix and six random letters. Its mode is 0666 less the umask,
// as for any new file, unless `mode` is given.
struct Created {
    QByteArray name;
    int fd = -1;
    int error = 0;
};

Created createUnique(const QByteArray& prefix, std::optional<mode_t> mode)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    Created created;
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        created.name = prefix;
        for (int letter = 0; letter < 6; ++letter)
            created.name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        created.fd = ::open(created.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666));
        if (created.fd >= 0)
            return created;
        created.error = errno;
        if (created.error != EEXIST)
            break;
    }
    return created;
}

Status writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errnoFailure(errno);
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return {};
}

Status closeChecked(int fd)
{
    // Linux frees the descriptor even when close fails, so it is never retried.
    if (::close(fd) != 0 && errno != EINTR)
        return errnoFailure(errno);
    return {};
}

// The node opened for writing; a pipe with no reader waits for one, or fails when one is required.
Result<int> openNode(const QByteArray& target, PipeReader pipeReader)
{
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    int fd = -1;
    do {
        fd = ::open(target.constData(), pipeReader == PipeReader::Required ? flags | O_NONBLOCK : flags);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENXIO && pipeReader == PipeReader::Required)
            return Failure{ReasonCode::NoPipeReader};
        return errnoFailure(errno);
    }
    // Once open, writes wait for the reader as they would in any other program.
    if (pipeReader == PipeReader::Required)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// The staging file's bytes into the node, every read and write checked.
Status copyInto(const QByteArray& staging, const QByteArray& target, PipeReader pipeReader)
{
    const int source = ::open(staging.constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return errnoFailure(errno);
    Result<int> node = openNode(target, pipeReader);
    if (!node) {
        ::close(source);
        return Failure{node.reason()};
    }
    std::array<char, kCopyBlock> block{};
    Status copied;
    for (;;) {
        const ssize_t got = ::read(source, block.data(), block.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            copied = errnoFailure(errno);
        if (got <= 0)
            break;
        copied = writeAll(*node, block.data(), static_cast<std::size_t>(got));
        if (!copied)
            break;
    }
    ::close(source);
    const Status closed = closeChecked(*node);
    return copied ? closed : copied;
}

} // namespace

Result<FileOutput> FileOutput::begin(const QString& path, PipeReader pipeReader)
{
    QByteArray absolute = QFile::encodeName(path);
    if (!absolute.startsWith('/'))
        absolute = QFile::encodeName(QDir::currentPath()) + '/' + absolute;
    const Result<QByteArray> target = followLinks(absolute);
    if (!target)
        return Failure{target.reason()};

    FileOutput output;
    output.m_path = path;
    output.m_target = QFile::decodeName(*target);
    output.m_pipeReader = pipeReader;
    struct stat status {};
    const bool exists = ::stat(target->constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        return errnoFailure(errno);
    if (exists && S_ISDIR(status.st_mode))
        return errnoFailure(EISDIR);
    if (exists && S_ISSOCK(status.st_mode))
        return Failure{ReasonCode::Socket};
    output.m_inPlace = exists && !S_ISREG(status.st_mode);
    // Said before anything is rendered for it.
    if (exists && ::faccessat(AT_FDCWD, target->constData(), W_OK, AT_EACCESS) != 0)
        return Failure{Reason(ReasonCode::NotWritable, errno)};

    // A signal that ends the program comes only once the file is held, and so removed.
    const temporaryfiles::SignalsDeferred signalsDeferred;
    Created staging;
    if (output.m_inPlace) {
        staging = createUnique(QFile::encodeName(QDir::tempPath()) + "/tonvista-", 0600);
        if (staging.fd < 0)
            return Failure{Reason(ReasonCode::NoTemporaryFile, {QDir::tempPath().toStdString()}, staging.error)};
    } else {
        const QByteArray folder = folderOf(*target);
        const QByteArray name = target->mid(folder.size());
        staging = createUnique(folder + '.' + name + '.', std::nullopt);
        if (staging.fd < 0) {
            if (staging.error == EACCES || staging.error == EROFS || staging.error == EPERM)
                return Failure{Reason(ReasonCode::FolderNotWritable, staging.error)};
            return errnoFailure(staging.error);
        }
        // The new file is the old one's: its mode (the umask left aside) and, where allowed, owner.
        if (exists) {
            ::fchmod(staging.fd, status.st_mode & 07777);
            if (::geteuid() == 0) {
                [[maybe_unused]] const int owned = ::fchown(staging.fd, status.st_uid, status.st_gid);
            }
        }
    }
    output.m_staging = QFile::decodeName(staging.name);
    output.m_slot = temporaryfiles::hold(staging.name);
    if (const Status closed = closeChecked(staging.fd); !closed)
        return Failure{closed.reason()};
    return output;
}

FileOutput::FileOutput(FileOutput&& other) noexcept
    : m_path(std::move(other.m_path))
    , m_target(std::move(other.m_target))
    , m_staging(std::exchange(other.m_staging, QString()))
    , m_inPlace(other.m_inPlace)
    , m_pipeReader(other.m_pipeReader)
    , m_slot(std::exchange(other.m_slot, -1))
{
}

FileOutput& FileOutput::operator=(FileOutput&& other) noexcept
{
    if (this != &other) {
        discard();
        m_path = std::move(other.m_path);
        m_target = std::move(other.m_target);
        m_staging = std::exchange(other.m_staging, QString());
        m_inPlace = other.m_inPlace;
        m_pipeReader = other.m_pipeReader;
        m_slot = std::exchange(other.m_slot, -1);
    }
    return *this;
}

FileOutput::~FileOutput() { discard(); }

void FileOutput::discard()
{
    if (!m_staging.isEmpty())
        ::unlink(QFile::encodeName(m_staging).constData());
    m_staging.clear();
    temporaryfiles::release(std::exchange(m_slot, -1));
}

Status FileOutput::write(std::span<const std::uint8_t> bytes)
{
    if (m_staging.isEmpty())
        return errnoFailure(EBADF);
    const int fd = ::open(QFile::encodeName(m_staging).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return errnoFailure(errno);
    const Status written = writeAll(fd, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const Status closed = closeChecked(fd);
    return written ? closed : written;
}

Status FileOutput::commit()
{
    if (m_staging.isEmpty())
        return errnoFailure(EBADF);
    const QByteArray staging = QFile::encodeName(m_staging);
    const QByteArray target = QFile::encodeName(m_target);
    if (m_inPlace) {
        const Status copied = copyInto(staging, target, m_pipeReader);
        discard();
        return copied;
    }
    // On the disk before the rename, so a crash leaves the old file or the new one, never a short one.
    if (const int fd = ::open(staging.constData(), O_RDONLY | O_CLOEXEC); fd >= 0) {
        const bool synced = ::fsync(fd) == 0;
        const int error = errno;
        ::close(fd);
        if (!synced)
            return errnoFailure(error);
    }
    if (::rename(staging.constData(), target.constData()) != 0)
        return errnoFailure(errno);
    m_staging.clear();
    temporaryfiles::release(std::exchange(m_slot, -1));
    return {};
}

Status commitAll(std::span<FileOutput* const> outputs)
{
    for (const bool inPlace : {true, false}) {
        for (FileOutput* output : outputs) {
            if (output->inPlace() != inPlace)
                continue;
            if (const Status committed = output->commit(); !committed)
                return Failure{writeError(output->path(), committed.reason())};
        }
    }
    return {};
}

Status saveFile(const QString& path, std::span<const std::uint8_t> bytes, PipeReader pipeReader)
{
    Result<FileOutput> output = FileOutput::begin(path, pipeReader);
    if (!output)
        return Failure{output.reason()};
    if (const Status written = output->write(bytes); !written)
        return written;
    return output->commit();
}

} // namespace tonvista::utils
