// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second floor of the window's start-up: the bare QMainWindow with what any window showing the
// layout's text must have, a menu bar and one label in each of the layout's three fonts (Liberation
// Sans 18 px, 17 px and 22 px bold); so the fonts' own cost shows apart from the rest of the window.
//   fontwindow WIDTH HEIGHT
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setFixedSize(argc > 2 ? QString::fromLocal8Bit(argv[1]).toInt() : 824,
                        argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 644);
    window.menuBar()->addMenu(QStringLiteral("&Opties"));
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    struct Text {
        int pixels;
        bool bold;
        const char* text;
    };
    int top = 20;
    for (const Text& text : {Text{18, false, "Akkoordtonen: C E G"}, Text{17, false, "Stop"}, Text{22, true, "Cmaj7"}}) {
        auto* label = new QLabel(QString::fromLatin1(text.text), central);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(text.pixels);
        font.setBold(text.bold);
        label->setFont(font);
        label->move(40, top);
        top += 40;
    }
    window.show();
    return QApplication::exec();
}
