// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "process/modulelibrary.h"

#include "process/modulefile.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace tonvista::process {

namespace {

// TONVISTA_MODULE_DIR is the module folder's path relative to the program's folder, the same in the
// build tree and in an installation.
QString modulePath(const QString& fileName)
{
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(TONVISTA_MODULE_DIR) + QLatin1Char('/')
                           + fileName);
}

} // namespace

ModuleEntry loadModuleEntry(const QString& fileName, const char* entryName)
{
    const QString path = modulePath(fileName);
    if (!QFileInfo::exists(path))
        return {nullptr, utils::Reason(utils::ReasonCode::ModuleMissing, {path.toStdString()})};
    // A module cut short would be mapped all the same and fault on its first missing page.
    if (const utils::Status whole = checkModuleFile(path); !whole)
        return {nullptr, whole.reason()};
    QLibrary library(path); // its destructor leaves the module loaded
    if (library.load())
        if (const QFunctionPointer entry = library.resolve(entryName))
            return {entry, {}};
    return {nullptr, utils::Reason(utils::ReasonCode::LibraryError, {library.errorString().toStdString()})};
}

} // namespace tonvista::process
