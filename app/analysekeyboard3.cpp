// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/analysekeyboard3.h"
#include "app/progressionoption.h"

#include "app/colorfile.h"
#include "app/windowoptions.h"
#include "app/playcommands.h"
#include "chords/formulatable.h"
#include "chords/keyboardpicture.h"
#include "chords/notetables.h"
#include "chords/qt/qimagecanvas.h"
#include "dialogs/Infounit.h"
#include "dialogs/choosecolor.h"
#include "dialogs/layoutfonts.h"
#include "ui_analysekeyboard3.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>
#include <QStyle>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace tonvista::app {

namespace {

// Joins the controls of the main window to m_workbench, which holds the chord, and to
// PlayCommands, which sounds it. Most chord handlers first copy the control states over with
// readControls, then call one workbench method, and end in showChord, which writes the result back
// into the window. The workbench draws into m_canvas, and showPicture passes that image to the
// view. Construction comes in a fixed order, and the first chord appears only when the window is
// first activated or shown.
constexpr char kEnter = 13;
constexpr QSize kClientArea(824, 644);

// registerEventType gives a new number at each call. The static keeps the first one, so the
// constructor that sends the event and event() that compares it agree.
QEvent::Type formCreateEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// A string_view need not end in a zero byte, so the length is passed along.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TForm1::TForm1(QString colorFilePath, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::Form1>())
    , m_colorFilePath(std::move(colorFilePath))
    , m_playCommands(std::make_unique<PlayCommands>(*this))
{
    ui->setupUi(this);
    dialogs::applyLayoutFonts(this);
    // Must exist before setUpControls, whose first drawPictureAt ends in
    // m_options->pictureShown().
    m_options = std::make_unique<WindowOptions>(*this, m_workbench);
    setUpControls();
    // MidiGen1() reaches through m_playCommands, which the initializer list has already built.
    m_progressionOption = std::make_unique<ProgressionOption>(*this, *this, MidiGen1(), m_workbench);
    // The creation handler runs as an event, so that an error in it reaches
    // the error box like any other handler's, and creation goes on.
    QEvent create(formCreateEvent());
    // sendEvent delivers at once, so FormCreate has run and the key colours are set before the
    // constructor returns.
    QCoreApplication::sendEvent(this, &create);
}

TForm1::~TForm1()
{
    // First, while the window is whole: the tone generator waits for its stream to close.
    m_playCommands.reset();
    // Events that arise while the members and child widgets are destroyed then no longer come to
    // eventFilter.
    qApp->removeEventFilter(this);
}

// The reference lives as long as m_playCommands, so it must not be used once the destructor has
// reset that.
midigen::TMidiGen& TForm1::MidiGen1() { return m_playCommands->MidiGen1(); }

void TForm1::setUpControls()
{
    // The place in this array is the root's number and its id in m_rootGroup: C is 0, Fis is 6, B
    // is 11. Reordering the buttons would change the chord each one gives.
    m_rootButtons = {ui->CButton, ui->Cisbutton, ui->DButton, ui->Disbutton,
                     ui->EButton, ui->FButton,   ui->Fisbutton, ui->GButton,
                     ui->Gisbutton, ui->AButton, ui->Aisbutton, ui->BButton};
    m_rootGroup = new QButtonGroup(this);
    for (int i = 0; i < chords::kRootButtonCount; ++i) {
        QAbstractButton* button = m_rootButtons[static_cast<std::size_t>(i)];
        m_rootGroup->addButton(button, i);
        connect(button, &QAbstractButton::clicked, this, &TForm1::makename);
    }
    // The same buttons again, reached by black key number, so that showChord can set caption i on
    // button i.
    for (std::size_t i = 0; i < m_blackRootButtons.size(); ++i)
        m_blackRootButtons[i] = m_rootButtons[static_cast<std::size_t>(chords::kBlackRootButtons[i])];

    // A button group is exclusive by default, so checking one of the two unchecks the other. That
    // is why readControls asks only molbutton.
    m_accidentalGroup = new QButtonGroup(this);
    m_accidentalGroup->addButton(ui->kruisbutton);
    m_accidentalGroup->addButton(ui->molbutton);
    connect(ui->kruisbutton, &QAbstractButton::clicked, this, &TForm1::kruisbuttonClick);
    connect(ui->molbutton, &QAbstractButton::clicked, this, &TForm1::molbuttonClick);

    connect(ui->rightbutton, &QAbstractButton::clicked, this, &TForm1::rightbuttonClick);
    connect(ui->leftbutton, &QAbstractButton::clicked, this, &TForm1::leftbuttonClick);
    connect(ui->Closebutton, &QAbstractButton::clicked, this, &TForm1::ClosebuttonClick);
    connect(ui->Button1, &QAbstractButton::clicked, this, &TForm1::Info2Click);
    connect(ui->Akkoordkleuren1, &QAction::triggered, this, &TForm1::Akkoordkleuren1Click);
    connect(ui->Blockplaybutton, &QAbstractButton::clicked, this, &TForm1::BlockplaybuttonClick);
    connect(ui->Arpplaybutton, &QAbstractButton::clicked, this, &TForm1::ArpplaybuttonClick);

    for (const chords::Formula& formula : chords::formulas)
        ui->formulebox->addItem(fromView(formula.text));
    connect(ui->formulebox, &FormulaBox::formulaChosen, this, &TForm1::formuleboxClick);
    // Filled in table order, because play() hands the box's current index on as the instrument.
    for (const std::string_view name : chords::instrumentnames)
        ui->Instrumentbox->addItem(fromView(name));
    ui->Instrumentbox->setCurrentIndex(0);

    dialogs::fitLabelsToText(this);
    // The menu bar keeps the desktop's menu font, as menus everywhere do.
    menuBar()->setFont(QApplication::font("QMenuBar"));

    centralWidget()->setFixedSize(kClientArea);
    // Holds the window at its layout's size hint, which is the fixed centre plus the menu bar, so
    // the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Gives the workbench a canvas before FormActivate calls start(). No chord is drawn yet, since
    // m_activated is still false.
    drawPictureAt(devicePixelRatioF());
    connect(ui->Image1, &KeyboardView::devicePixelRatioChanged, this, &TForm1::drawPictureAt);

    // Key preview: the window sees every key typed in it before the control
    // that has the focus.
    qApp->installEventFilter(this);
}

// The window keeps plain pointers and does not delete the dialogs, so they must live as long as
// their commands can be used. With a null pointer the command does nothing.
void TForm1::setDialogs(dialogs::TInfoform* infoform, dialogs::Tcolorform* colorform)
{
    m_infoform = infoform;
    m_colorform = colorform;
}

bool TForm1::event(QEvent* event)
{
    if (event->type() == formCreateEvent()) {
        FormCreate();
        return true;
    }
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sits on the application and sees the keys of other windows too, so keys typed in
    // a dialog are dropped here. So are events sent to objects that are not widgets.
    if (widget == nullptr || widget->window() != this)
        return false;
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    char key = 0;
    if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)
        key = kEnter;
    else if (keyEvent->text().size() == 1 && keyEvent->text().front().unicode() < 0x80)
        key = static_cast<char>(keyEvent->text().front().unicode());
    else
        return false; // not a character key
    // A key that is not consumed comes here again as it travels to the
    // parents of the focused control; only Enter acts, and it is consumed.
    FormKeyPress(key);
    // FormKeyPress takes the key by reference, and a key that was used comes back as 0. Returning
    // true then keeps it from the focused control.
    return key == 0;
}

void TForm1::showEvent(QShowEvent* event)
{
    // Centred at the first showing only, so a window hidden and shown again stays where the user
    // moved it.
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* desktop = screen())
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                            desktop->availableGeometry()));
    }
    QMainWindow::showEvent(event);
    // A window manager may leave a new window unfocused (focus-stealing prevention, Wayland
    // without an activation token, no window manager at all); the first showing then stands for
    // the first activation, so the window never comes up without its chord.
    if (!m_activated)
        QMetaObject::invokeMethod(this, &TForm1::FormActivate, Qt::QueuedConnection);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A second close event neither stops the playing nor writes the colour file again.
    if (std::exchange(m_closed, true))
        return;
    // A closed window plays no more, even a piece that would repeat for ever.
    m_playCommands->stop();
    FormClose();
}

// The workbench keeps its own copy of these states, so a handler that depends on them calls this
// before it acts. With no root button checked, checkedId() is -1.
void TForm1::readControls()
{
    m_workbench.setRootButtonDown(m_rootGroup->checkedId());
    m_workbench.setFlatDown(ui->molbutton->isChecked());
    m_workbench.setFormulaSelection(ui->formulebox->selectedRow());
}

void TForm1::showChordName(const QString& name)
{
    ui->Label2->setText(name);
    // Without this the label keeps its old width and a longer name would be cut off.
    ui->Label2->adjustSize();
}

void TForm1::showTones(const QString& tones)
{
    ui->Edit1->setText(tones);
    // setText leaves the cursor at the end, which scrolls a long text so that its first tones are
    // out of sight.
    ui->Edit1->setCursorPosition(0);
}

KeyboardView& TForm1::keyboardPicture() { return *ui->Image1; }

// FinderMode ends when one of these is pressed or gets a key. The play buttons and Instrumentbox
// are not among them, so they can be used while it is active.
std::vector<QWidget*> TForm1::chordControls()
{
    std::vector<QWidget*> controls(m_rootButtons.begin(), m_rootButtons.end());
    controls.insert(controls.end(), {ui->kruisbutton, ui->molbutton, ui->formulebox, ui->leftbutton,
                                     ui->rightbutton});
    return controls;
}

QMenu& TForm1::optionsMenu() { return *ui->Opties1; }

QWidget& TForm1::clientArea() { return *centralWidget(); }

void TForm1::showChord()
{
    showChordName(fromView(m_workbench.chordName()));
    showTones(fromView(m_workbench.tonesField()));
    const auto& captions = m_workbench.blackKeyCaptions();
    for (std::size_t i = 0; i < captions.size(); ++i)
        m_blackRootButtons[i]->setText(fromView(captions[i]));
    showPicture();
    // Told last, when name, tones, captions and picture already belong to the new chord.
    m_options->chordShown();
}

void TForm1::showPicture()
{
    ui->Image1->setPicture(m_canvas->image());
    m_options->pictureShown();
}

void TForm1::drawPictureAt(qreal devicePixelRatio)
{
    auto canvas = std::make_unique<chords::QImageCanvas>(chords::kPictureWidth,
                                                         chords::kPictureHeight, devicePixelRatio);
    // The workbench gets the new canvas before the move below deletes the old one, so it is never
    // left with a pointer to a deleted canvas.
    m_workbench.setCanvas(canvas.get());
    m_canvas = std::move(canvas);
    if (m_activated)
        m_workbench.tekenkeyboard();
    showPicture();
}

// Redraws the keyboard only; name, tones and captions stay as they are.
void TForm1::tekenkeyboard()
{
    m_workbench.tekenkeyboard();
    showPicture();
}

void TForm1::FormCreate()
{
    const ColorFileLoad load = loadColorFile(m_colorFilePath);
    if (!load.exists) {
        m_workbench.setKeyColors(chords::kDefaultWhiteKeyColor, chords::kDefaultBlackKeyColor);
        return;
    }
    m_workbench.setKeyColors(load.whitekeycolor, load.blackkeycolor);
    // Thrown after the colours are set, so a file with a good first line and a bad second one
    // still gives its first colour.
    if (!load.error.isEmpty())
        throw std::runtime_error(load.error.toStdString());
}

void TForm1::FormActivate()
{
    // WindowActivate comes at each activation and showEvent may queue a call as well; only the
    // first gets past this line.
    if (std::exchange(m_activated, true))
        return;
    setWindowTitle(QStringLiteral("Tonvista ") + fromView(chords::versiontext));
    // The row must be selected before readControls copies it, and start() must find the copied
    // states before showChord can show a result.
    ui->formulebox->selectRow(0);
    readControls();
    m_workbench.start();
    showChord();
}

void TForm1::FormClose()
{
    const chords::ChordState& state = m_workbench.state();
    // Saved whether or not the colours changed, so closing also creates a file that was not there.
    const QString error = saveColorFile(m_colorFilePath, state.whitekeycolor, state.blackkeycolor);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

void TForm1::FormKeyPress(char& key)
{
    readControls();
    m_workbench.pressKey(key);
    if (key == 0)
        showChord();
}

// The group has moved its check by the time clicked arrives, so checkedId() is the pressed button:
// G gives 7.
void TForm1::makename()
{
    readControls();
    m_workbench.chooseRoot(m_rootGroup->checkedId());
    showChord();
}

void TForm1::formuleboxClick()
{
    readControls();
    m_workbench.chooseFormula(ui->formulebox->selectedRow());
    showChord();
}

void TForm1::molbuttonClick()
{
    readControls();
    m_workbench.chooseFlats();
    showChord();
}

void TForm1::kruisbuttonClick()
{
    readControls();
    m_workbench.chooseSharps();
    showChord();
}

// Works on the chord the workbench already holds, so the controls are not read first.
void TForm1::rightbuttonClick()
{
    m_workbench.invertUp();
    showChord();
}

void TForm1::leftbuttonClick()
{
    m_workbench.invertDown();
    showChord();
}

// Goes through closeEvent, so the playing stops and the colours are saved as with the title bar's
// button.
void TForm1::ClosebuttonClick() { close(); }

void TForm1::Info2Click()
{
    if (m_infoform != nullptr)
        m_infoform->exec();
}

void TForm1::Akkoordkleuren1Click()
{
    if (m_colorform != nullptr)
        m_colorform->exec();
}

void TForm1::BlockplaybuttonClick() { play(PlayCommands::Style::Block); }

void TForm1::ArpplaybuttonClick() { play(PlayCommands::Style::Arpeggio); }

void TForm1::play(PlayCommands::Style style)
{
    // Keys, instrument and device are looked up at each press, so a change of any of them counts
    // from the next press on.
    m_playCommands->play(style, m_options->playedKeys(m_workbench.state().keyflags), ui->Instrumentbox->currentIndex(),
                         m_options->output().device());
}

} // namespace tonvista::app
