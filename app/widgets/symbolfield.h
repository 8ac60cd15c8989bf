// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chords/symbols/chordsymbol.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string_view>

class QLabel;
class QLineEdit;
class QWidget;

namespace tonvista::app {

/// The field under the keyboard where a chord symbol is typed, and beside the chord name the
/// place that says why a symbol could not be read.
class SymbolField : public QObject {
    Q_OBJECT

public:
    /// Puts the field and its error place into `area`, the window's client area.
    explicit SymbolField(QWidget& area);

    [[nodiscard]] QLineEdit& edit() { return *m_edit; }
    [[nodiscard]] bool hasFocus() const;
    /// The chord of the symbol typed, or nothing, its error then shown beside the field.
    [[nodiscard]] std::optional<chords::SymbolChord> read();
    /// Empties the error place: the chord shown is no longer the one the error was about.
    void clearError();
    /// What the error place says; empty while there is no error.
    [[nodiscard]] QString errorText() const;

    /// Why `symbol` could not be read, in the interface's language: the symbol, the reason and
    /// where ("Cmaj7#12: onbekende uitbreiding bij #12").
    [[nodiscard]] static QString errorText(std::string_view symbol, const chords::SymbolError& error);

private:
    [[nodiscard]] static QString problemText(chords::SymbolProblem problem, int degree);
    void showError(const QString& text);

    QLineEdit* m_edit = nullptr;
    QLabel* m_error = nullptr;
};

} // namespace tonvista::app
