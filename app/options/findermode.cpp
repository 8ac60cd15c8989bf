// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options/findermode.h"

#include "app/options/pianokeys.h"

#include "app/widgets/chordwindow.h"
#include "app/widgets/keyboardview.h"
#include "chords/theory/formulatable.h"
#include "chords/keyboard/keyboardpicture.h"
#include "chords/theory/notetables.h"
#include "chords/qt/qimagecanvas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace tonvista::app {

namespace {

// The strip between the root buttons' and the play commands' group boxes
// (they end at 358) and the formulas' (it begins at 379), as wide as they are.
constexpr QRect kListPlace(14, 359, 796, 20);
constexpr int kAnswerSpacing = 14;

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

// A formula voiced whole: the controls can hold it without lighting a key it leaves out.
bool isTableChord(const chords::ChordMatch& answer)
{
    return answer.formula >= 0 && answer.formula < chords::kFormulaCount && answer.omitted.empty();
}

} // namespace

FinderMode::FinderMode(ChordWindow& window, const chords::ChordWorkbench& workbench)
    : m_window(window)
    , m_workbench(workbench)
    , m_picture(window.keyboardPicture())
{
}

FinderMode::~FinderMode() { qApp->removeEventFilter(this); }

void FinderMode::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        if (m_list == nullptr)
            createList();
        m_chordControls = m_window.chordControls();
        m_session.setKeys(m_workbench.state().litKeys);
        m_shown = chosenChordAnswer();
        m_list->show();
        m_picture.setCursor(Qt::PointingHandCursor);
        m_picture.setToolTip(tr("Klik op een toets om hem aan of uit te zetten."));
        // Installed now, so it sees the presses and keys before the window's
        // own key preview does.
        qApp->installEventFilter(this);
        present();
    } else {
        qApp->removeEventFilter(this);
        m_list->hide();
        m_picture.unsetCursor();
        m_picture.setToolTip(QString());
        m_window.showChord();
    }
    emit activeChanged(active);
}

void FinderMode::setSpellByDegree(bool byDegree)
{
    m_byDegree = byDegree;
    if (m_active)
        present();
}

void FinderMode::toggleKey(int key)
{
    m_session.toggleKey(key);
    m_shown = 0;
    present();
}

void FinderMode::showHeldNotes(const std::vector<int>& notes)
{
    m_session.showNotes(notes);
    m_shown = 0;
    present();
}

void FinderMode::createList()
{
    // One row of answers side by side in the window's font, each in full; a
    // row wider than the strip scrolls with the wheel and the arrow keys.
    m_list = new QListWidget(&m_window.clientArea());
    m_list->setObjectName(QStringLiteral("Akkoordlijst"));
    m_list->setAccessibleName(tr("Gevonden akkoorden"));
    m_list->setGeometry(kListPlace);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(false);
    m_list->setSpacing(0);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setFocusPolicy(Qt::StrongFocus); // Tab reaches the answers; the arrows go through them
    m_list->viewport()->installEventFilter(this);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) < m_answers.size())
            showAnswer(row);
    });
}

void FinderMode::fillList()
{
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    const QFontMetrics metrics = m_list->fontMetrics();
    const auto add = [&](const QString& text) {
        auto* item = new QListWidgetItem(text, m_list);
        item->setSizeHint(QSize(metrics.horizontalAdvance(text) + kAnswerSpacing, kListPlace.height()));
        item->setTextAlignment(Qt::AlignCenter);
        return item;
    };
    for (const chords::ChordMatch& answer : m_answers)
        add(answerTitle(answer))->setToolTip(answerTitle(answer) + QStringLiteral(": ")
                                             + fromStd(chords::answerField(answer)).trimmed());
    if (m_answers.empty() && !m_session.empty())
        add(tr("Geen akkoord"))->setFlags(Qt::NoItemFlags);
    m_list->setCurrentRow(m_answers.empty() ? -1 : m_shown);
    if (QListWidgetItem* current = m_list->currentItem())
        m_list->scrollToItem(current);
}

void FinderMode::showAnswer(int index)
{
    m_shown = index;
    const bool flats = m_workbench.flatDown();
    QString name;
    QString field;
    if (!m_answers.empty()) {
        const chords::ChordMatch& answer = m_answers[static_cast<std::size_t>(index)];
        name = answerTitle(answer);
        field = fromStd(chords::answerField(answer));
        // The answer becomes the chord the controls hold, so they never
        // contradict the name, and the arrows and the end of the mode go on from it.
        if (isTableChord(answer))
            m_window.holdChord(answer);
        else
            m_window.showNothingChosen();
    } else {
        if (!m_session.empty()) {
            name = QStringLiteral("?");
            field = fromStd(chords::keyNamesField(m_session.litKeys(), flats));
        }
        m_window.showNothingChosen();
    }
    m_window.showChordName(name);
    m_window.showTones(field);
}

QString FinderMode::answerTitle(const chords::ChordMatch& answer)
{
    if (answer.omitted.empty())
        return fromStd(answer.name);
    QStringList degrees;
    for (const int degree : answer.omitted)
        degrees.append(QString::number(degree));
    //: A chord name and the degrees its voicing leaves out: "G13 (zonder 5, 11)".
    return tr("%1 (zonder %2)").arg(fromStd(answer.name), degrees.join(QStringLiteral(", ")));
}

void FinderMode::present()
{
    if (!m_active)
        return;
    m_answers = m_session.answers(m_workbench.flatDown(), m_byDegree);
    if (static_cast<std::size_t>(m_shown) >= m_answers.size())
        m_shown = 0;
    fillList();
    showAnswer(m_shown);
    presentPicture();
}

void FinderMode::presentPicture()
{
    if (!m_active)
        return;
    const chords::ChordState& state = m_workbench.state();
    chords::QImageCanvas canvas(chords::kPictureWidth, chords::kPictureHeight,
                                m_picture.devicePixelRatioF());
    chords::drawKeyboard(canvas, m_session.litKeys(), state.whiteKeyColor, state.blackKeyColor);
    m_picture.setPicture(canvas.image());
    m_picture.describeLitKeys(m_session.litKeys(), m_workbench.flatDown());
}

int FinderMode::chosenChordAnswer() const
{
    // The chord the controls hold, when the keys it lights name it among others.
    const std::vector<chords::ChordMatch> answers = m_session.answers(m_workbench.flatDown(), m_byDegree);
    const int bass = chords::noteindex(m_workbench.state().rootName);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const chords::ChordMatch& answer = answers[i];
        if (answer.root == m_workbench.rootButtonDown() && answer.formula == m_workbench.formulaSelection()
            && chords::noteindex(answer.bass) == bass)
            return static_cast<int>(i);
    }
    return 0;
}

bool FinderMode::isChordControl(const QObject* object) const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (widget == nullptr)
        return false;
    for (const QWidget* control : m_chordControls)
        if (control == widget || control->isAncestorOf(widget))
            return true;
    return false;
}

bool FinderMode::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_active)
        return false;
    const QEvent::Type type = event->type();
    if (m_list != nullptr && watched == m_list->viewport() && type == QEvent::Wheel) {
        // The answers stand in one row: the wheel moves along it.
        const QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        QScrollBar* bar = m_list->horizontalScrollBar();
        bar->setValue(bar->value() - (delta.y() != 0 ? delta.y() : delta.x()) / 2);
        return true;
    }
    if (watched == &m_picture && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            toggleKey(chords::keyAt(at.x(), at.y()));
        }
        return true;
    }
    if (type == QEvent::KeyPress) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != m_window.clientArea().window())
            return false;
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int key = keyEvent->key();
        // Enter would rebuild the chosen chord behind the finder's back.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
        // Moving the focus, or a modifier on its way to a shortcut, keeps the chord just found.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Shift || key == Qt::Key_Control
            || key == Qt::Key_Alt || key == Qt::Key_Meta || key == Qt::Key_AltGr)
            return false;
        // Outside a text field a row of letters plays the picture's keys.
        const bool typing = qobject_cast<const QLineEdit*>(widget) != nullptr;
        if (const int piano = pianoKeyFor(*keyEvent); piano >= 0 && !typing) {
            toggleKey(piano);
            return true;
        }
        if (isChordControl(watched))
            setActive(false);
        return false;
    }
    if (type == QEvent::MouseButtonPress && isChordControl(watched))
        setActive(false); // the press goes on to the control
    return false;
}

} // namespace tonvista::app
