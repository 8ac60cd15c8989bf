// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the window's start-up: a bare QMainWindow of the given client size, shown.
//   barewindow WIDTH HEIGHT
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setFixedSize(argc > 2 ? QString::fromLocal8Bit(argv[1]).toInt() : 824,
                        argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 644);
    window.show();
    return QApplication::exec();
}
