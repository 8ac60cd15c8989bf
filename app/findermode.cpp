// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/findermode.h"

#include "app/chordwindow.h"
#include "app/keyboardview.h"
#include "chords/keyboardpicture.h"
#include "chords/qt/qimagecanvas.h"
#include "dialogs/layoutfonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

namespace tonvista::app {

namespace {

// Beside the picture, above the tones field and left of the buttons.
constexpr QRect kListPlace(527, 22, 106, 94);
constexpr int kListFontPixels = 14;

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// The window and the workbench are held by reference and must outlive this object. The workbench
// is only read: the keys tried out live in m_session, so the chosen chord is still there when the
// mode ends.
FinderMode::FinderMode(ChordWindow& window, const chords::ChordWorkbench& workbench)
    : m_window(window)
    , m_workbench(workbench)
    , m_picture(window.keyboardPicture())
{
}

// Does no harm when the mode is off and no filter is installed.
FinderMode::~FinderMode() { qApp->removeEventFilter(this); }

void FinderMode::setActive(bool active)
{
    if (active == m_active)
        return;
    // Set before either branch, because present() returns at once while it is false.
    m_active = active;
    if (active) {
        // Made at the first use, then only hidden and shown again.
        if (m_list == nullptr)
            createList();
        m_chordControls = m_window.chordControls();
        // The finder starts from the keys of the chord now on show, not from an empty keyboard.
        m_session.setKeys(m_workbench.state().keyflags);
        m_shown = 0;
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
        // Puts the workbench's own chord back in place of the finder's name, tones and picture.
        m_window.showChord();
    }
    emit activeChanged(active);
}

void FinderMode::setSpellByDegree(bool byDegree)
{
    // Kept even while the mode is off; the next present() uses it.
    m_byDegree = byDegree;
    if (m_active)
        present();
}

void FinderMode::toggleKey(int key)
{
    m_session.toggleKey(key);
    // The new keys give a new list of answers, in which the old row would mean another chord.
    m_shown = 0;
    present();
}

// While the mode is off nothing is shown, and setActive(true) sets the session's keys anew from
// the workbench.
void FinderMode::showHeldNotes(const std::vector<int>& notes)
{
    m_session.showNotes(notes);
    m_shown = 0;
    present();
}

void FinderMode::createList()
{
    m_list = new QListWidget(&m_window.clientArea());
    m_list->setObjectName(QStringLiteral("Akkoordlijst"));
    m_list->setGeometry(kListPlace);
    dialogs::setFontPixelSize(m_list, kListFontPixels);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setUniformItemSizes(true);
    // The test also turns away row -1, which means no current row, and the "Geen akkoord" line,
    // which has no entry in m_answers.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) < m_answers.size())
            showAnswer(row);
    });
}

void FinderMode::fillList()
{
    // Clearing and refilling move the current row, and each move would call showAnswer while the
    // list is half filled. present() calls it once afterwards.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    for (const chords::ChordMatch& answer : m_answers) {
        auto* item = new QListWidgetItem(fromStd(answer.name), m_list);
        item->setToolTip(fromStd(answer.name + ": " + chords::answerField(answer)).trimmed());
    }
    // Keys without a match get a line that cannot be selected; with no keys at all the list stays
    // empty.
    if (m_answers.empty() && !m_session.empty()) {
        auto* none = new QListWidgetItem(tr("Geen akkoord"), m_list);
        none->setFlags(Qt::NoItemFlags);
    }
    m_list->setCurrentRow(m_answers.empty() ? -1 : m_shown);
}

// Without answers the index is not used: keys that match nothing show "?" and their names, and no
// keys at all leave both fields empty.
void FinderMode::showAnswer(int index)
{
    m_shown = index;
    const bool flats = m_workbench.flatDown();
    QString name;
    QString field;
    if (!m_answers.empty()) {
        const chords::ChordMatch& answer = m_answers[static_cast<std::size_t>(index)];
        name = fromStd(answer.name);
        field = fromStd(chords::answerField(answer));
    } else if (!m_session.empty()) {
        name = QStringLiteral("?");
        field = fromStd(chords::keyNamesField(m_session.keyflags(), flats));
    }
    m_window.showChordName(name);
    m_window.showTones(field);
}

void FinderMode::present()
{
    if (!m_active)
        return;
    m_answers = m_session.answers(m_workbench.flatDown(), m_byDegree);
    // A change of spelling keeps the chosen row if it still exists. With row 3 chosen and only 2
    // answers left, the first is shown.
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
    // Drawn on a canvas of its own, so the workbench's picture stays untouched. Only the two
    // colours come from the workbench.
    chords::QImageCanvas canvas(chords::kPictureWidth, chords::kPictureHeight,
                                m_picture.devicePixelRatioF());
    chords::drawKeyboard(canvas, m_session.keyflags(), state.whitekeycolor, state.blackkeycolor);
    m_picture.setPicture(canvas.image());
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
    // The second of two quick clicks arrives as a double click instead of a press; without it,
    // every other fast click on a key would be lost.
    if (watched == &m_picture && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            toggleKey(chords::keyAt(at.x(), at.y()));
        }
        // Other mouse buttons toggle nothing, but their presses are kept from the picture too.
        return true;
    }
    if (type == QEvent::KeyPress) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        // The filter is on the application, so keys typed in other windows must pass untouched.
        if (widget == nullptr || widget->window() != m_window.clientArea().window())
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter would rebuild the chosen chord behind the finder's back.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
        // The mode ends first and the key then travels on, so the control acts on the workbench's
        // chord. Qt allows a filter to be removed while it runs.
        if (isChordControl(watched))
            setActive(false);
        return false;
    }
    if (type == QEvent::MouseButtonPress && isChordControl(watched))
        setActive(false); // the press goes on to the control
    return false;
}

} // namespace tonvista::app
