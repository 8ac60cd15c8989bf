// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Any argument vector run through tonvista-cli in-process, with buffers for
// its standard streams. Whatever the arguments, the tool must end with exit
// 0, 1 or 2, say why in one "tonvista-cli: " line on the error stream when
// it does not succeed, and print well-formed output when it does.
//
// Input: the arguments, each followed by a NUL byte, then what standard
// input holds. Only the commands that compute run: a first argument that
// could name another command (anything but an option) becomes one of them,
// so no input ever opens a sound device or writes a file.

#include "cli/clirunner.h"
#include "fuzz/fuzzinput.h"

#include <QBuffer>
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace {

using tonvista::fuzz::require;

const std::array<QString, 8> kComputingCommands{
    QStringLiteral("chord"), QStringLiteral("parse"),  QStringLiteral("render"), QStringLiteral("find"),
    QStringLiteral("help"),  QStringLiteral("--help"), QStringLiteral("-h"),     QStringLiteral("--version"),
};

void keepToComputingCommands(QStringList& arguments)
{
    if (arguments.isEmpty())
        return;
    // Anything but an option could name a command, today's or a later one's.
    QString& command = arguments.first();
    const bool listed = std::find(kComputingCommands.begin(), kComputingCommands.end(), command)
        != kComputingCommands.end();
    if (!listed && !command.startsWith(u'-'))
        command = kComputingCommands[static_cast<std::size_t>(command.size()) % kComputingCommands.size()];
}

void checkJsonLine(const QByteArray& out)
{
    require(out.endsWith('\n') && out.count('\n') == 1, "JSON output is one line");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out, &error);
    require(error.error == QJsonParseError::NoError && (document.isObject() || document.isArray()),
            "JSON output parses");
    if (!document.isObject() || !document.object().contains(QLatin1String("events")))
        return;
    for (const QJsonValue event : document.object().value(QLatin1String("events")).toArray()) {
        const QJsonObject fields = event.toObject();
        require(fields.keys() == QStringList({"channel", "kind", "time", "value"}), "events have their four fields");
        const int kind = fields.value(QLatin1String("kind")).toInt();
        require(kind == 6 || kind == 8 || kind == 9, "events are program changes and notes");
    }
}

// The event lines of render, or its raw buffer of twelve bytes an event.
void checkRenderOutput(const QByteArray& out)
{
    static const QRegularExpression line(QStringLiteral("^[0-9]+ 0 0x[0-9A-F]{8}$"));
    bool lines = out.endsWith('\n');
    for (const QByteArray& text : out.chopped(lines ? 1 : 0).split('\n'))
        lines = lines && line.match(QString::fromLatin1(text)).hasMatch();
    require(lines || (out.size() % 12 == 0 && out.size() >= 16 * 12),
            "render prints event lines or the raw buffer");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<QByteArray> fields = input.split('\0');
    QByteArray standardInput = fields.isEmpty() ? QByteArray() : fields.takeLast();
    QStringList arguments;
    for (const QByteArray& argument : fields)
        arguments.append(QString::fromUtf8(argument));
    keepToComputingCommands(arguments);

    QBuffer in(&standardInput);
    QBuffer out;
    QBuffer err;
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int code = tonvista::cli::runCli(arguments, {in, out, err});

    require(code == 0 || code == 1 || code == 2, "exit 0, 1 or 2");
    const QByteArray& errors = err.data();
    // A chord search that finds nothing answers [] and exit 1 without an error.
    const bool noChordFound = code == 1 && !arguments.isEmpty()
        && arguments.first() == QLatin1String("find") && out.data() == "[]\n" && errors.isEmpty();
    // parse answers a piece without events with its empty list, and says so.
    const bool noEventsParsed = code == 0 && arguments.first() == QLatin1String("parse")
        && out.data().endsWith("\"events\": []}\n") && errors == "tonvista-cli: the play string gives no events\n";
    if (code == 0 && !noEventsParsed) {
        require(errors.isEmpty(), "success writes no error");
    } else if (code != 0 && !noChordFound) {
        static const QRegularExpression style(QStringLiteral("^tonvista-cli: [^A-Z\\s].*[^.\\s]\n$"));
        require(errors.count('\n') == 1 && style.match(QString::fromUtf8(errors)).hasMatch(),
                "a failure is one line on the error stream, in lower case without a closing full stop");
        return 0;
    }
    const QByteArray& printed = out.data();
    if (printed.startsWith("Usage: ") || arguments.first() == QLatin1String("--version"))
        return 0;
    if (arguments.first() == QLatin1String("render"))
        checkRenderOutput(printed);
    else
        checkJsonLine(printed);
    return 0;
}
