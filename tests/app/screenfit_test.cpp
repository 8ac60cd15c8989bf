// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen too small for it: 1600 x 1000 device pixels at a
// scale of two, 800 x 500 logical pixels for a window of 824 x 644 and more.
#include "app/widgets/keyboardview.h"
#include "tests/app/apptests.h"
#include "tests/app/mainwindowdriver.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;

TEST(WindowOnASmallScreen, FitsTheScreenAndScrollsItsContent)
{
    MainWindowDriver tonvista;
    MainWindow& form = tonvista.form();
    const QRect available = form.screen()->availableGeometry();
    ASSERT_EQ(available.size(), QSize(800, 500));
    EXPECT_TRUE(form.scrolls());
    EXPECT_TRUE(available.contains(form.frameGeometry())) << "never off-screen";
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "still of fixed size";
    // The menu and the notes line stay in view; the client area keeps its size and scrolls.
    EXPECT_TRUE(form.menuBar()->isVisible());
    EXPECT_TRUE(available.contains(form.menuBar()->mapToGlobal(form.menuBar()->rect().center())));
    auto* scroller = qobject_cast<QScrollArea*>(form.centralWidget());
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(&form.clientArea(), scroller->widget());
    EXPECT_EQ(form.clientArea().size(), QSize(824, 644));
    EXPECT_TRUE(tonvista.control("Statusregel")->isVisible());

    // Stop, off the window's right edge at first, scrolls into view and ends the program.
    auto* stop = tonvista.control<QAbstractButton>("Closebutton");
    scroller->ensureWidgetVisible(stop);
    const QRect shown(stop->mapTo(scroller->viewport(), QPoint(0, 0)), stop->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown));

    // The picture keeps its device pixels: sharp at the screen's resolution.
    const QImage picture = tonvista.control<KeyboardView>("Image1")->picture();
    EXPECT_EQ(picture.size(), QSize(902, 402));
    EXPECT_EQ(tonvista.litKeys(), (std::vector<int>{0, 4, 7}));
    // And the controls work as ever.
    tonvista.click("DButton");
    EXPECT_EQ(tonvista.label(), "D");
    QTest::mouseClick(stop, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST(WindowOnASmallScreen, BringsTheFocusedControlIntoView)
{
    MainWindowDriver tonvista;
    auto* scroller = qobject_cast<QScrollArea*>(tonvista.form().centralWidget());
    ASSERT_NE(scroller, nullptr);
    // Where the typing goes, or the middle of the control, is in view.
    const auto inView = [scroller](QWidget* control) {
        return scroller->viewport()->rect().contains(control->mapTo(scroller->viewport(), control->rect().center()));
    };
    QScrollBar* bar = scroller->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0) << "the start shows the top, with the picture and Stop";
    bar->setValue(bar->maximum());
    for (const char* name : {"Edit1", "Instrumentbox"}) { // near the top, then in the middle on the right
        SCOPED_TRACE(name);
        QWidget* control = tonvista.control(name);
        control->setFocus();
        EXPECT_TRUE(QTest::qWaitFor([&] { return inView(control); }));
    }
}

} // namespace
} // namespace tonvista::app

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArrayLiteral("2"));
    return tonvista::app::testing::runAppTests(argc, argv, QSize(1600, 1000));
}
