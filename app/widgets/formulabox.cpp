// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/formulabox.h"

#include <QMouseEvent>

namespace tonvista::app {

FormulaBox::FormulaBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_selectingFromCode)
            return;
        m_changedSincePress = true;
        emit formulaChosen();
    });
    // A click on the item that is already selected changes nothing but still
    // counts as a choice.
    connect(this, &QListWidget::itemClicked, this, [this] {
        if (!m_changedSincePress)
            emit formulaChosen();
    });
}

int FormulaBox::selectedRow() const
{
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

void FormulaBox::selectRow(int row)
{
    m_selectingFromCode = true;
    if (row >= 0 && row < count()) {
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    } else {
        clearSelection();
        setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    }
    m_selectingFromCode = false;
}

QItemSelectionModel::SelectionFlags FormulaBox::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const
{
    const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
    // Ctrl+click or Ctrl+Space would deselect, and a drag off the items would
    // clear the selection; the list always keeps its chosen formula.
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect) ||
        command.testFlag(QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

void FormulaBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !indexAt(event->position().toPoint()).isValid()) {
        event->accept();
        return;
    }
    m_changedSincePress = false;
    QListWidget::mousePressEvent(event);
}

void FormulaBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void FormulaBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton && !event->buttons().testFlag(Qt::LeftButton)) {
        event->accept();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void FormulaBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    updateGrid();
}

void FormulaBox::updateGrid()
{
    // Columns share the width equally, as many rows of 21 pixels as fit.
    setGridSize(QSize(viewport()->width() / kColumns, kRowHeight));
}

} // namespace tonvista::app
