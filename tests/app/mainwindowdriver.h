// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/mainwindow/mainwindow.h"
#include "app/startup/startup.h"
#include "app/startup/tonvistaapplication.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

class QDialog;

namespace tonvista::app::testing {

/// The colour file as a close writes it with the default colours.
inline constexpr char kDefaultColorFile[] = "15907497\r\n10577236\r\n";

/// Collects the messages of the error box while it lives.
class ErrorBoxWatcher {
public:
    ErrorBoxWatcher();
    ~ErrorBoxWatcher();
    ErrorBoxWatcher(const ErrorBoxWatcher&) = delete;
    ErrorBoxWatcher& operator=(const ErrorBoxWatcher&) = delete;

    QStringList messages;

private:
    TonvistaApplication::ErrorBoxHook m_previous;
};

/// A started Tonvista with its colour file in a temporary directory, driven
/// through its widgets as a player would.
class MainWindowDriver {
public:
    /// Writes `colorFile` first, unless it is null; the file lives in
    /// `directory`, or in a temporary one.
    explicit MainWindowDriver(const QByteArray& colorFile = QByteArray(),
                              const QString& directory = QString());

    [[nodiscard]] MainWindow& form() { return *m_windows.Form1; }
    [[nodiscard]] const Windows& windows() const { return m_windows; }
    [[nodiscard]] QString colorFilePath() const;
    /// The colour file's bytes, or a null array when there is none.
    [[nodiscard]] QByteArray colorFile() const;

    template <class T = QWidget>
    [[nodiscard]] T* control(const char* name)
    {
        return form().findChild<T*>(QLatin1String(name));
    }

    /// Unchecks "Spelling volgens de harmonieleer": the tones field shows the classic tables.
    void useClassicTables();
    void click(const char* button);
    void clickFormula(int row);
    void typeKey(const char* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    [[nodiscard]] QString label();
    [[nodiscard]] QString field();
    /// Edit1 trimmed: "C E G".
    [[nodiscard]] QString tones();
    [[nodiscard]] QStringList blackCaptions();
    [[nodiscard]] int selectedFormula();
    /// The keys lit in the keyboard picture, read from its pixels.
    [[nodiscard]] std::vector<int> litKeys();

private:
    QTemporaryDir m_dir;
    QString m_directory;
    Windows m_windows;
};

/// A point inside key `key` of the keyboard picture (logical pixels), clear of its outline and of the
/// keys over it.
[[nodiscard]] QPoint keyCentre(int key);

/// The lit keys of a keyboard picture drawn at `origin` (logical pixels) in `image`.
[[nodiscard]] std::vector<int> litKeysIn(const QImage& image, QPoint origin = {});

/// Runs `inspect` on the next modal dialog once it is active, then closes it.
void whenModal(const std::function<void(QDialog*)>& inspect);

} // namespace tonvista::app::testing
