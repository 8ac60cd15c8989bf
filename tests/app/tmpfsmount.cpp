// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/tmpfsmount.h"

#include <QDir>
#include <QFile>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace tonvista::app::testing {

// Does not throw when mounting fails, for instance without the right to do so. The caller has to
// ask `mounted()` before relying on the size limit.
TmpfsMount::TmpfsMount(const QString& directory, int kilobytes)
    : m_directory(directory), m_options(QStringLiteral("size=%1k").arg(kilobytes))
{
    const QByteArray target = QFile::encodeName(directory);
    const QByteArray options = m_options.toLatin1();
    m_mounted = ::mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) == 0;
    if (!m_mounted)
        m_error = QStringLiteral("cannot mount a tmpfs here: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
}

TmpfsMount::~TmpfsMount()
{
    // Only a mount of its own is undone. MNT_DETACH takes it out of the tree even while a file on
    // it is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_directory).constData(), MNT_DETACH);
}

bool TmpfsMount::makeReadOnly()
{
    const QByteArray target = QFile::encodeName(m_directory);
    const QByteArray options = m_options.toLatin1();
    // The size option is passed again, so that the remount keeps the limit.
    return ::mount("tmpfs", target.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                   options.constData()) == 0;
}

void TmpfsMount::fill()
{
    QFile filler(QDir(m_directory).filePath(QStringLiteral("filler")));
    // Unbuffered, so that each write reaches the file system and a full disk shows in its result
    // straight away.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last partial page is filled too.
    while (filler.write("x", 1) == 1) {
    }
}

} // namespace tonvista::app::testing
