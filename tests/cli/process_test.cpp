// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace tonvista::cli {
namespace {

using testing::runProgram;

// Runs the built tool through runProgram and checks the exit code, standard output and standard
// error of its chord, render, parse and version requests. Each call is a separate run, so the
// cases share no state and may run in any order.
TEST(CliProgram, PrintsAChordAsJson)
{
    const auto result = runProgram({"chord", "D", "9", "--invert", "1"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    const QJsonObject object = QJsonDocument::fromJson(result.out).object();
    EXPECT_EQ(object["root"].toString(), "F#");
    EXPECT_EQ(object["name"].toString(), "D9");
    EXPECT_EQ(object["edit"].toString(), "F# A C E D ");
    EXPECT_EQ(object["block"].toString(), "F#4,A4,C5,D5,E5,");
}

TEST(CliProgram, ExitCodesForBadInput)
{
    // An unknown root, an unknown chord type and a call without arguments are all usage errors:
    // exit code 2, with nothing on standard output for a pipe to pick up.
    for (const QStringList& arguments :
         {QStringList{"chord", "X", "maj"}, QStringList{"chord", "C", "nope"}, QStringList{}}) {
        const auto result = runProgram(arguments);
        EXPECT_EQ(result.code, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.startsWith("tonvista-cli: "));
    }
    EXPECT_EQ(runProgram({"--version"}).out, "2.0\n");
}

TEST(CliProgram, RendersRawBytesAndReadsStandardInput)
{
    const auto raw = runProgram({"render", "--raw", "--note", "60"});
    ASSERT_EQ(raw.code, 0) << raw.err.toStdString();
    // Eighteen records of 12 bytes: four for the delta, four for the stream id, four for the
    // message.
    ASSERT_EQ(raw.out.size(), 18 * 12);
    // The note off: delta 50, stream id 0, 0x90 60 0, little-endian.
    EXPECT_EQ(raw.out.right(12), QByteArray::fromHex("320000000000000090" "3c0000"));
    const auto parsed = runProgram({"parse", "-"}, "c4 , e4\r\n");
    ASSERT_EQ(parsed.code, 0) << parsed.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(parsed.out).object()["events"].toArray().size(), 4);
    // A note name that cannot be read fails with 1, not the 2 of a usage error.
    EXPECT_EQ(runProgram({"render", "H4"}).code, 1);
}

} // namespace
} // namespace tonvista::cli
