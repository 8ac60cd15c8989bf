// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/colorfile.h"

#include "app/applicationid.h"
#include "app/colorfileformat.h"
#include "app/configfolder.h"
#include "midigen/stream/files/fileoutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <optional>
#include <span>

namespace tonvista::app {

namespace {

// Chooses the place of the small text file that keeps the two key colours, and reads and writes
// it. colorFileLocation settles the path, loadColorFile feeds the file's bytes to parseColorFile,
// and saveColorFile hands the text of formatColorFile to midigen::saveFile. Failures come back as
// message text, with an empty text for success, so the caller decides how to report them.
QString readError(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot read the colour file %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

QString writeError(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write the colour file %1: %2").arg(QDir::toNativeSeparators(path), reason);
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
    const bool besideExists = QFileInfo(beside).isFile();
    // Writable as the save will write it: a file that can be made beside it and renamed over it.
    if ((besideExists || !installed) && midigen::FileOutput::begin(beside, midigen::PipeReader::Required).ok())
        return beside;
    const std::optional<QString> config = configFile(QLatin1String(kColorFileName));
    // With no configuration folder to be had, the path beside the program is still returned, and a
    // save that fails there reports its own error.
    if (!config)
        return beside;
    ColorFileLocation location(*config);
    // A file beside the program that cannot be saved over still supplies the first colours. Once a
    // save has made the file in the configuration folder, that one counts alone.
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
        return load;
    }
    bool readFailed = false;
    // The parser sees a failed read, where read() gives -1, as 0 bytes, just like the end of the
    // file. readFailed remembers the difference, and the check after parsing keeps a half-read
    // file from passing as a short one.
    const ByteSource source = [&file, &readFailed](std::span<char> buffer) -> std::size_t {
        const qint64 got = file.read(buffer.data(), static_cast<qint64>(buffer.size()));
        readFailed = readFailed || got < 0;
        return got > 0 ? static_cast<std::size_t>(got) : 0;
    };
    const ColorFileContents contents = parseColorFile(source);
    if (readFailed) {
        load.error = readError(path, file.errorString());
        return load;
    }

    // Copied before failedNumber is looked at, so a first colour that was read survives a bad
    // second one.
    load.whitekeycolor = contents.whitekeycolor;
    load.blackkeycolor = contents.blackkeycolor;
    if (contents.failedNumber != 0) {
        // Both places are filled in one call, so a "%2" inside the file's own text is not replaced
        // in turn. A second line "abc" gives: the second colour "abc" is not a whole number.
        load.error = readError(path, QStringLiteral("the %2 colour \"%1\" is not a whole number")
                                         .arg(QString::fromStdString(contents.failedText),
                                              contents.failedNumber == 1 ? QStringLiteral("first")
                                                                         : QStringLiteral("second")));
    } else if (contents.tooLong) {
        load.error = readError(path, QStringLiteral("its two lines do not end within the first %1 MiB, so it is "
                                                    "no colour file (that holds two short lines); the reading stopped there")
                                         .arg(kMaxColorFileRead / (1024 * 1024)));
    }
    return load;
}

ColorFileLoad loadColorFile(const ColorFileLocation& location)
{
    ColorFileLoad load = loadColorFile(location.path);
    // Only a missing file leads to startFrom; one that exists but cannot be read keeps its error.
    if (!load.exists && !location.startFrom.isEmpty())
        load = loadColorFile(location.startFrom);
    return load;
}

QString saveColorFile(const QString& path, chords::Color whitekeycolor, chords::Color blackkeycolor)
{
    const QFileInfo info(path);
    // mkpath also succeeds when the folder is already there, so only a real failure ends here.
    if (!QDir().mkpath(info.absolutePath()))
        return writeError(path, QStringLiteral("its folder cannot be created"));

    // The window must not hang at its close on a pipe that nobody reads.
    const std::string text = formatColorFile(whitekeycolor, blackkeycolor);
    const midigen::Status saved = midigen::saveFile(
        path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        midigen::PipeReader::Required);
    if (!saved)
        return writeError(path, saved.reason());
    return {};
}

} // namespace tonvista::app
