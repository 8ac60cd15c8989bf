// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/screenfit.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

namespace tonvista::app {

namespace {

// The frame the window manager will add, as far as it is known before the
// window is first mapped; until then, room for a title bar.
QMargins frameOf(const QMainWindow& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    if (!known.isNull())
        return known;
    const int side = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
    return {side, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window) + side, side, side};
}

} // namespace

bool placeOnScreen(QMainWindow& window, QWidget& content, const QRect& available)
{
    const QMargins frame = frameOf(window);
    const QSize room = available.size().shrunkBy(frame);
    if (window.width() <= room.width() && window.height() <= room.height()) {
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), available));
        return false;
    }

    // The content keeps its size and scrolls; the window around it takes what the screen has.
    const QSize whole = window.size();
    auto* scroller = new QScrollArea(&window);
    scroller->setObjectName(QStringLiteral("Schuifvlak"));
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(false);
    window.takeCentralWidget();
    scroller->setWidget(&content);
    window.setCentralWidget(scroller);
    window.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    window.setFixedSize(whole.boundedTo(room));

    // The control that gets the focus from another comes into view, as in any scrolled form; the
    // window's activation leaves the view at its top left, with the picture and the menu.
    QObject::connect(qApp, &QApplication::focusChanged, scroller,
                     [scroller = QPointer<QScrollArea>(scroller), &content](QWidget* before, QWidget* now) {
                         if (scroller && before != nullptr && now != nullptr && content.isAncestorOf(now))
                             // Once the window is laid out, as it is not yet at its first activation.
                             QMetaObject::invokeMethod(
                                 scroller, [scroller, now = QPointer<QWidget>(now)] {
                                     if (scroller && now)
                                         scroller->ensureWidgetVisible(now);
                                 },
                                 Qt::QueuedConnection);
                     });

    const QRect framed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size().grownBy(frame), available);
    window.move(framed.topLeft());
    return true;
}

} // namespace tonvista::app
