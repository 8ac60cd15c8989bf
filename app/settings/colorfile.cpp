// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/colorfile.h"

#include "app/settings/applicationid.h"
#include "app/settings/colorfileformat.h"
#include "app/settings/configfolder.h"
#include "app/settings/interfacereason.h"
#include "utils/fileoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace tonvista::app {

namespace {

// Finds, reads and writes the file that holds the two key colours. colorFileLocation() picks the
// path and sometimes a second file to start from; loading by location turns to that second file
// when the path holds none, while saving writes only to the path it is given. Errors come back as
// translated sentences, in the load's result or as the save's return value, and showing them is
// left to the caller.
QString readError(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("tonvista::app::ColorFile", "Het kleurenbestand %1 is niet te lezen: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The two-argument arg() fills both markers in one pass, so a "%2" inside the path is kept; with
// two chained calls the reason would be put there too.
QString writeError(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("tonvista::app::ColorFile", "Het kleurenbestand %1 is niet te schrijven: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

ColorFileLocation colorFileLocation(const QString& executableDirectory)
{
    const QDir directory(executableDirectory);
    const QString beside = directory.filePath(QLatin1String(kColorFileName));
    // An installed program (its desktop entry installed beside it under
    // share/) keeps the file in the user's configuration, even where the
    // program's folder happens to be writable.
    const bool installed = QFileInfo::exists(directory.filePath(
        QStringLiteral("../share/applications/%1.desktop").arg(QLatin1String(kApplicationId))));
    // A file already beside the program is preferred even for an installed one. Without such a
    // file, only a program that is not installed may start one there.
    const bool besideExists = QFileInfo(beside).isFile();
    // Writable as the save will write it: a file that can be made beside it and renamed over it.
    if ((besideExists || !installed) && utils::FileOutput::begin(beside, utils::PipeReader::Required).ok())
        return beside;
    // Reached when the place beside the program cannot be written, or when an installed program
    // has no file there.
    const std::optional<QString> config = configFile(QLatin1String(kColorFileName));
    if (!config)
        return beside;
    ColorFileLocation location(*config);
    // Only while the configuration has no file of its own: once one is saved there, the file
    // beside the program is no longer read.
    if (besideExists && !QFileInfo(*config).isFile())
        location.startFrom = beside;
    return location;
}

QString colorFilePath(const QString& executableDirectory) { return colorFileLocation(executableDirectory).path; }

ColorFileLoad loadColorFile(const QString& path)
{
    ColorFileLoad load;
    // A directory, a device or a pipe of that name is no colour file.
    if (!QFileInfo(path).isFile())
        return load;
    load.exists = true;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        load.error = readError(path, file.errorString());
        load.unreadable = true;
        return load;
    }
    // The parser's source can only return a size, and 0 stands for a failed read as well as for
    // the end of the file; this flag tells the two apart afterwards.
    bool readFailed = false;
    bool holdsText = false; // a character above the blanks, where a number could start
    const ByteSource source = [&file, &readFailed, &holdsText](std::span<char> buffer) -> std::size_t {
        const qint64 got = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        readFailed = readFailed || got < 0;
        const std::size_t size = got > 0 ? static_cast<std::size_t>(got) : 0;
        // The cast matters where char is signed: a byte above 127 would be negative there and pass
        // for a blank.
        holdsText = holdsText || std::any_of(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size),
                                             [](char c) { return static_cast<unsigned char>(c) > 32; });
        return size;
    };
    const ColorFileContents contents = parseColorFile(source);
    // Checked before the contents, since a read that broke off would otherwise be judged as a
    // short or empty file.
    if (readFailed) {
        load.error = readError(path, file.errorString());
        load.unreadable = true;
        return load;
    }

    // Copied before the checks below, so that an error in the file's text still leaves the caller
    // the colours that the parser gave.
    load.whiteKeyColor = contents.whiteKeyColor;
    load.blackKeyColor = contents.blackKeyColor;
    if (contents.failedNumber != 0) {
        // Whole sentences, as a translation needs them.
        const QString reason =
            contents.failedNumber == 1
                ? QCoreApplication::translate("tonvista::app::ColorFile",
                                              "de eerste kleur \"%1\" is geen geheel getal")
                : QCoreApplication::translate("tonvista::app::ColorFile",
                                              "de tweede kleur \"%1\" is geen geheel getal");
        load.error = readError(path, reason.arg(QString::fromStdString(contents.failedText)));
    } else if (contents.tooLong) {
        const QString reason = QCoreApplication::translate(
            "tonvista::app::ColorFile", "de twee regels eindigen niet binnen de eerste %1 MiB, dus het is geen "
                                        "kleurenbestand (dat heeft twee korte regels); het lezen stopte daar");
        // The limit is kept in bytes and shown in MiB: 2097152 would be shown as 2.
        load.error = readError(path, reason.arg(kMaxColorFileRead / (1024 * 1024)));
    } else if (!holdsText) {
        load.error = readError(path, QCoreApplication::translate("tonvista::app::ColorFile", "het bevat geen kleuren"));
    }
    return load;
}

ColorFileLoad loadColorFile(const ColorFileLocation& location)
{
    ColorFileLoad load = loadColorFile(location.path);
    // A file that exists but cannot be read has exists set, so its error is reported and not
    // hidden by the colours of the other file.
    if (!load.exists && !location.startFrom.isEmpty())
        load = loadColorFile(location.startFrom);
    return load;
}

QString saveColorFile(const QString& path, chords::Color whiteKeyColor, chords::Color blackKeyColor)
{
    const QFileInfo info(path);
    // The configuration folder may not exist at the first save. mkpath() makes the missing folders
    // and also succeeds if they are all there.
    if (!QDir().mkpath(info.absolutePath()))
        return writeError(path,
                          QCoreApplication::translate("tonvista::app::ColorFile", "de map ervan is niet te maken"));

    // The window must not hang at its close on a pipe that nobody reads.
    const std::string text = formatColorFile(whiteKeyColor, blackKeyColor);
    // The span only views the text, which therefore has its own variable that outlives the call.
    const utils::Status saved = utils::saveFile(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        utils::PipeReader::Required);
    if (!saved)
        return writeError(path, interfaceReason(saved.reason()));
    return {};
}

} // namespace tonvista::app
