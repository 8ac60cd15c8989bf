// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/widgets/formulabox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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
    if (row >= 0 && row < count() && hasFocus()) {
        setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    } else if (row >= 0 && row < count()) {
        selectionModel()->select(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        scrollTo(model()->index(row, 0));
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

void FormulaBox::focusInEvent(QFocusEvent* event)
{
    // The arrow keys go on from the chosen formula.
    const int row = selectedRow();
    if (row >= 0 && currentRow() != row) {
        m_selectingFromCode = true;
        setCurrentRow(row, QItemSelectionModel::NoUpdate);
        m_selectingFromCode = false;
    }
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason)
        m_showFocus = true;
    QListWidget::focusInEvent(event);
}

void FormulaBox::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    // A popup menu or another window takes the focus for a while; the list keeps its item.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    m_showFocus = false;
    m_selectingFromCode = true;
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_selectingFromCode = false;
    viewport()->update();
}

void FormulaBox::keyPressEvent(QKeyEvent* event)
{
    if (!m_showFocus) {
        m_showFocus = true;
        viewport()->update();
    }
    QListWidget::keyPressEvent(event);
}

void FormulaBox::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (!m_showFocus || !hasFocus())
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
}

void FormulaBox::updateGrid()
{
    // Columns share the width equally, as many rows of 21 pixels as fit.
    setGridSize(QSize(viewport()->width() / kColumns, kRowHeight));
}

} // namespace tonvista::app
