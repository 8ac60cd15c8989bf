// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sheet/runtimefolder.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <unistd.h>

namespace tonvista::cli {

RuntimeFolder::RuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/tonvista-runtime-XXXXXX";
    const utils::temporaryfiles::SignalsDeferred signalsDeferred; // made and held as one
    if (::mkdtemp(folder.data()) == nullptr)
        return; // Qt says what it misses, as it would without us
    m_folder = folder;
    m_slot = utils::temporaryfiles::hold(m_folder);
    qputenv("XDG_RUNTIME_DIR", m_folder);
}

RuntimeFolder::~RuntimeFolder()
{
    if (m_folder.isEmpty())
        return;
    qunsetenv("XDG_RUNTIME_DIR");
    ::rmdir(m_folder.constData());
    utils::temporaryfiles::release(m_slot);
}

} // namespace tonvista::cli
