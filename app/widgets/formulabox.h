// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>

namespace tonvista::app {

/// The formula list: items flow top to bottom into six columns. The user's
/// choice, by mouse or keyboard, is reported by `formulaChosen`; a selection
/// made from code is not. A selection, once made, cannot be cleared by the
/// user, and only the left mouse button chooses. While it has not the focus no item is current, so
/// only the focused control reports the focus to a screen reader; reached or used from the keyboard
/// it shows a focus frame.
class FormulaBox : public QListWidget {
    Q_OBJECT

public:
    static constexpr int kColumns = 6;
    static constexpr int kRowHeight = 21;

    explicit FormulaBox(QWidget* parent = nullptr);

    /// The selected row, or -1.
    [[nodiscard]] int selectedRow() const;
    /// Selects `row` without reporting it; -1 selects none.
    void selectRow(int row);

signals:
    /// The selection changed by user input, or the user clicked the selected
    /// item again.
    void formulaChosen();

protected:
    [[nodiscard]] QItemSelectionModel::SelectionFlags
    selectionCommand(const QModelIndex& index, const QEvent* event) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateGrid();

    bool m_selectingFromCode = false;
    bool m_changedSincePress = false;
    bool m_showFocus = false; // once the keyboard brought the focus or used it
};

} // namespace tonvista::app
