// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clirun.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace tonvista::cli {
namespace {

// A desktop session's runtime folder, so Qt's off-screen platform has nothing to warn about.
class ProgressionSheet : public ::testing::Test {
protected:
    // The members are already built when this body runs: the folder exists and the system
    // environment has been copied. Only one variable is then replaced, so the program still sees
    // the rest of the caller's environment.
    ProgressionSheet()
    {
        // Qt warns about a runtime folder open to others than its owner, and that warning would
        // land on standard error.
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_environment.insert("XDG_RUNTIME_DIR", m_runtime.path());
    }
    testing::CliResult run(const QStringList& arguments) { return testing::runProgram(arguments, {}, m_environment); }

    // Holds the sheets a test writes and is deleted with the fixture, so files must be read before
    // the test ends.
    QTemporaryDir m_directory;

private:
    QTemporaryDir m_runtime;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

// A file that cannot be opened gives an empty array, just like an empty file. The callers' checks
// on the content then fail without a separate test for existence.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(ProgressionSheet, WritesThePdfSvgAndPngSheets)
{
    const QString pdf = m_directory.filePath("sheet.pdf");
    const QString svg = m_directory.filePath("sheet.svg");
    const QString png = m_directory.filePath("sheet.png");
    // One run writes all three sheets, and the options mix the joined form, --svg=PATH, with the
    // separate one.
    const auto result = run({"progression", "--pdf", pdf, "--svg=" + svg, "--png", png, "--paper", "letter",
                                    "--title", "Blues in F", "F7 | Bb7 | F7 | C7 Bb7"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    EXPECT_TRUE(contents(pdf).startsWith("%PDF-"));
    // This search finds the title only while the SVG keeps it as text; letters drawn as outlines
    // would not match.
    EXPECT_NE(contents(svg).indexOf("Blues in F"), -1);
    QImage image;
    ASSERT_TRUE(image.loadFromData(contents(png), "PNG"));
    EXPECT_EQ(image.width(), 1275) << "Letter's 8.5 inches at 150 dots per inch";
    // Writing sheets does not replace the JSON on standard output.
    EXPECT_TRUE(result.out.startsWith("[{\"symbol\": \"F7\""));
}

TEST_F(ProgressionSheet, DrawsOneChordWithItsInversions)
{
    const QString png = m_directory.filePath("c7.png");
    const auto result = run({"progression", "--inversions", "--png", png, "C7"});
    ASSERT_EQ(result.code, 0) << result.err.toStdString();
    QImage image;
    EXPECT_TRUE(image.loadFromData(contents(png), "PNG"));
    // Two symbols are a usage error, and the message gives their count. The path still holds the
    // C7 picture from the first run, so the file says nothing about this one.
    const auto two = run({"progression", "--inversions", "--png", png, "C G"});
    EXPECT_EQ(two.code, 2);
    EXPECT_EQ(two.err.toStdString(), "tonvista-cli: --inversions takes one chord symbol, not 2\n");
}

TEST_F(ProgressionSheet, RefusesAPaperItDoesNotKnowAndAFileItCannotWrite)
{
    const auto paper = run({"progression", "--png", m_directory.filePath("a.png"), "--paper", "a5", "C"});
    EXPECT_EQ(paper.code, 2);
    EXPECT_EQ(paper.err.toStdString(), "tonvista-cli: --paper takes a4 or letter, not \"a5\"\n");
    // The parent folders do not exist, so the write fails. That is exit 1, unlike the unknown
    // paper above, which is bad usage and exits with 2.
    const auto missing = run({"progression", "--pdf", m_directory.filePath("no/such/dir/a.pdf"), "C"});
    EXPECT_EQ(missing.code, 1);
    // Only the start is compared because the temporary folder's path differs from run to run.
    EXPECT_TRUE(missing.err.startsWith("tonvista-cli: cannot write ")) << missing.err.toStdString();
}

} // namespace
} // namespace tonvista::cli
