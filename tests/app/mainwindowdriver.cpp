// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/mainwindowdriver.h"

#include "app/options/windowoptions.h"
#include "app/widgets/formulabox.h"
#include "app/widgets/keyboardview.h"
#include "chords/theory/notetables.h"
#include "tests/app/filesandenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tonvista::app::testing {

// Installing the hook returns the one in place before it; the destructor puts that back, so nested
// watchers must end in reverse order. The hook holds `this`, which is why the class can't be
// copied.
ErrorBoxWatcher::ErrorBoxWatcher()
    : m_previous(TonvistaApplication::setErrorBoxHook(
          [this](const QString& message) { messages << message; }))
{
}

ErrorBoxWatcher::~ErrorBoxWatcher() { TonvistaApplication::setErrorBoxHook(m_previous); }

// The member order matters: `m_dir` exists before its path is taken here, and `m_windows`,
// declared last, is destroyed before the temporary directory goes.
MainWindowDriver::MainWindowDriver(const QByteArray& colorFile, const QString& directory)
    : m_directory(directory.isEmpty() ? m_dir.path() : directory)
{
    // Null and empty differ: an empty but non-null array writes an empty file, while null leaves
    // the directory as the test prepared it. This must come before `createWindows`, which is given
    // the path.
    if (!colorFile.isNull())
        writeFile(colorFilePath(), colorFile);
    m_windows = createWindows(colorFilePath());
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_windows.Form1.get()));
}

QString MainWindowDriver::colorFilePath() const
{
    return QDir(m_directory).filePath(QStringLiteral("tonvista.config"));
}

QByteArray MainWindowDriver::colorFile() const { return readFile(colorFilePath()); }

void MainWindowDriver::useClassicTables() { form().options().spelling().setOn(false); }

void MainWindowDriver::click(const char* button)
{
    auto* target = control<QAbstractButton>(button);
    // A wrong name ends only this function, not the calling test.
    ASSERT_NE(target, nullptr) << button;
    QTest::mouseClick(target, Qt::LeftButton);
}

void MainWindowDriver::clickFormula(int row)
{
    auto* box = control<FormulaBox>("formulebox");
    // The list takes its clicks on the viewport, and `visualItemRect` is in viewport coordinates.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                      box->visualItemRect(box->item(row)).center());
}

void MainWindowDriver::typeKey(const char* name, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    auto* target = control(name);
    ASSERT_NE(target, nullptr) << name;
    target->setFocus();
    QTest::keyClick(target, key, modifiers);
}

QString MainWindowDriver::label() { return control<QLabel>("Label2")->text(); }

QString MainWindowDriver::field() { return control<QLineEdit>("Edit1")->text(); }

QString MainWindowDriver::tones() { return field().trimmed(); }

QStringList MainWindowDriver::blackCaptions()
{
    QStringList captions;
    for (const char* name : {"Cisbutton", "Disbutton", "Fisbutton", "Gisbutton", "Aisbutton"})
        captions << control<QAbstractButton>(name)->text();
    return captions;
}

int MainWindowDriver::selectedFormula() { return control<FormulaBox>("formulebox")->selectedRow(); }

std::vector<int> MainWindowDriver::litKeys()
{
    return litKeysIn(control<KeyboardView>("Image1")->picture());
}

QPoint keyCentre(int key)
{
    const auto k = static_cast<std::size_t>(key);
    const bool black = chords::blackkeys[k] == 1;
    // White keys are probed low, at y 150, and black ones at y 50. A black key with `keyx` 100
    // gives (110, 50).
    return {chords::keyx[k] + (black ? 10 : 15), black ? 50 : 150};
}

std::vector<int> litKeysIn(const QImage& image, QPoint origin)
{
    std::vector<int> lit;
    for (int key = 0; key < chords::kKeyCount; ++key) {
        const bool black = chords::blackkeys[static_cast<std::size_t>(key)] == 1;
        // `pixel` counts device pixels: at a ratio of 2, the logical point (15, 150) is read at
        // (30, 300).
        const QPoint inside = (origin + keyCentre(key)) * image.devicePixelRatio();
        const QRgb unlit = black ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        // Setting the alpha bits leaves only the colour to compare. A key lit in its own unlit
        // colour, such as pure white on a white key, isn't reported.
        if ((image.pixel(inside) | 0xFF000000u) != unlit)
            lit.push_back(key);
    }
    return lit;
}

void whenModal(const std::function<void(QDialog*)>& inspect)
{
    // Call this before opening the dialog: the timer fires once an event loop runs, which can be
    // the dialog's own. `inspect` is copied, so a temporary may be passed.
    QTimer::singleShot(0, [inspect] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return;
        // A dialog counts as active with its owner; wait until it has the focus itself.
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        inspect(dialog);
        // `inspect` may already have closed the dialog; one left open would keep its `exec` from
        // returning.
        if (dialog->isVisible())
            dialog->reject();
    });
}

} // namespace tonvista::app::testing
