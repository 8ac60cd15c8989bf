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

// Six random letters.
QByteArray randomLetters()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray letters;
    for (int letter = 0; letter < 6; ++letter)
        letters += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return letters;
}

// The hidden name of a temporary file beside `name` in `folder`: ".NAME.XXXXXX", the name cut so
// that the whole stays within NAME_MAX, where the longest names still fit.
QByteArray hiddenPrefix(const QByteArray& folder, const QByteArray& name)
{
    constexpr qsizetype kAround = 8; // the dots and the letters
    return folder + '.' + name.left(NAME_MAX - kAround) + '.';
}

// A new file of a name not taken: prefix and six random letters. Its mode is 0666 less the umask,
// as for any new file, unless `mode` is given.
struct Created {
    QByteArray name; // empty for a file without a name
    int fd = -1;
    int error = 0;
};

Created createUnique(const QByteArray& prefix, std::optional<mode_t> mode)
{
    Created created;
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        created.name = prefix + randomLetters();
        created.fd = ::open(created.name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666));
        if (created.fd >= 0)
            return created;
        created.error = errno;
        if (created.error != EEXIST)
            break;
    }
    return created;
}

// The path by which a descriptor's file is opened again (a library that writes a file by its name).
QByteArray descriptorPath(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

// A file without a name in folder, which nothing can leave behind: the kernel frees it when it is
// closed unless linkIn() gave it a name. Nothing where the file system (or the kernel) has no
// O_TMPFILE, or where its descriptor cannot be reached by a path to link it by.
std::optional<Created> createUnnamed(const QByteArray& folder, std::optional<mode_t> mode)
{
    const int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC,
                          mode.value_or(0666));
    if (fd < 0)
        return std::nullopt;
    if (::access(descriptorPath(fd).constData(), F_OK) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return Created{{}, fd, 0};
}

// Gives the unnamed file a hidden name beginning with prefix, for the rename that puts it in place.
Result<QByteArray> linkIn(int fd, const QByteArray& prefix)
{
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const QByteArray name = prefix + randomLetters();
        if (::linkat(AT_FDCWD, descriptorPath(fd).constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno != EEXIST)
            return errnoFailure(errno);
    }
    return errnoFailure(EEXIST);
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
Status copyInto(int source, const QByteArray& target, PipeReader pipeReader)
{
    Result<int> node = openNode(target, pipeReader);
    if (!node)
        return Failure{node.reason()};
    std::array<char, kCopyBlock> block{};
    Status copied;
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(source, block.data(), block.size(), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            copied = errnoFailure(errno);
        if (got <= 0)
            break;
        offset += got;
        copied = writeAll(*node, block.data(), static_cast<std::size_t>(got));
        if (!copied)
            break;
    }
    const Status closed = closeChecked(*node);
    return copied ? closed : copied;
}

// The path, encoded, from the root.
QByteArray absolutePath(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    return encoded.startsWith('/') ? encoded : QFile::encodeName(QDir::currentPath()) + '/' + encoded;
}

// The path made absolute, its symlinks followed and its folder's too (realpath), where they exist.
QByteArray resolvedPath(const QString& path)
{
    const QByteArray absolute = absolutePath(path);
    const QByteArray target = followLinks(absolute).valueOr(absolute);
    const QByteArray folder = folderOf(target);
    std::array<char, PATH_MAX> real{};
    if (::realpath(folder.constData(), real.data()) == nullptr)
        return target;
    return QByteArray(real.data()) + '/' + target.mid(folder.size());
}

} // namespace

bool namesOneFile(const QString& first, const QString& second)
{
    const QByteArray a = resolvedPath(first);
    const QByteArray b = resolvedPath(second);
    struct stat statusA {};
    struct stat statusB {};
    const bool existsA = ::stat(a.constData(), &statusA) == 0;
    const bool existsB = ::stat(b.constData(), &statusB) == 0;
    if (existsA && existsB)
        return statusA.st_dev == statusB.st_dev && statusA.st_ino == statusB.st_ino && S_ISREG(statusA.st_mode);
    return !existsA && !existsB && a == b;
}

Result<FileOutput> FileOutput::begin(const QString& path, PipeReader pipeReader)
{
    const Result<QByteArray> target = followLinks(absolutePath(path));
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
        const QByteArray temporaryFolder = QFile::encodeName(QDir::tempPath());
        std::optional<Created> unnamed = createUnnamed(temporaryFolder, 0600);
        staging = unnamed ? *unnamed : createUnique(temporaryFolder + "/tonvista-", 0600);
        if (staging.fd < 0)
            return Failure{Reason(ReasonCode::NoTemporaryFile, {QDir::tempPath().toStdString()}, staging.error)};
    } else {
        const QByteArray folder = folderOf(*target);
        output.m_hiddenPrefix = hiddenPrefix(folder, target->mid(folder.size()));
        std::optional<Created> unnamed = createUnnamed(folder, std::nullopt);
        staging = unnamed ? *unnamed : createUnique(output.m_hiddenPrefix, std::nullopt);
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
    output.m_fd = staging.fd;
    output.m_named = !staging.name.isEmpty();
    output.m_staging = QFile::decodeName(output.m_named ? staging.name : descriptorPath(staging.fd));
    if (output.m_named)
        output.m_slot = temporaryfiles::hold(staging.name);
    return output;
}

FileOutput::FileOutput(FileOutput&& other) noexcept
    : m_path(std::move(other.m_path))
    , m_target(std::move(other.m_target))
    , m_staging(std::exchange(other.m_staging, QString()))
    , m_hiddenPrefix(std::move(other.m_hiddenPrefix))
    , m_inPlace(other.m_inPlace)
    , m_named(other.m_named)
    , m_pipeReader(other.m_pipeReader)
    , m_fd(std::exchange(other.m_fd, -1))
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
        m_hiddenPrefix = std::move(other.m_hiddenPrefix);
        m_inPlace = other.m_inPlace;
        m_named = other.m_named;
        m_pipeReader = other.m_pipeReader;
        m_fd = std::exchange(other.m_fd, -1);
        m_slot = std::exchange(other.m_slot, -1);
    }
    return *this;
}

FileOutput::~FileOutput() { discard(); }

void FileOutput::discard()
{
    if (!m_staging.isEmpty() && m_named)
        ::unlink(QFile::encodeName(m_staging).constData());
    m_staging.clear();
    temporaryfiles::release(std::exchange(m_slot, -1));
    // An unnamed file goes with its last descriptor.
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
}

Status FileOutput::write(std::span<const std::uint8_t> bytes)
{
    if (m_fd < 0)
        return errnoFailure(EBADF);
    // After whatever a library wrote into the file by its name.
    if (::lseek(m_fd, 0, SEEK_END) < 0)
        return errnoFailure(errno);
    return writeAll(m_fd, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Status FileOutput::commit()
{
    if (m_fd < 0)
        return errnoFailure(EBADF);
    const QByteArray target = QFile::encodeName(m_target);
    if (m_inPlace) {
        const Status copied = copyInto(m_fd, target, m_pipeReader);
        discard();
        return copied;
    }
    // On the disk before the rename, so a crash leaves the old file or the new one, never a short one.
    if (::fsync(m_fd) != 0)
        return errnoFailure(errno);
    if (!m_named) {
        // Named only for the moment of the rename, and held meanwhile, so a signal removes it.
        const temporaryfiles::SignalsDeferred signalsDeferred;
        const Result<QByteArray> linked = linkIn(m_fd, m_hiddenPrefix);
        if (!linked)
            return Failure{linked.reason()};
        m_named = true;
        m_staging = QFile::decodeName(*linked);
        m_slot = temporaryfiles::hold(*linked);
    }
    if (::rename(QFile::encodeName(m_staging).constData(), target.constData()) != 0)
        return errnoFailure(errno);
    m_staging.clear();
    discard();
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
