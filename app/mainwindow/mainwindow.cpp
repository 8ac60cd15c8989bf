// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow/mainwindow.h"
#include "app/options/progressionoption.h"

#include "app/mainwindow/chordshortcuts.h"
#include "app/mainwindow/controlnames.h"
#include "app/settings/colorfile.h"
#include "app/widgets/accessibleroles.h"
#include "app/widgets/spokennote.h"
#include "app/widgets/screenfit.h"
#include "app/widgets/statusnote.h"
#include "app/widgets/symbolfield.h"
#include "app/options/windowoptions.h"
#include "app/sound/playcommands.h"
#include "chords/theory/formulatable.h"
#include "chords/keyboard/keyboardpicture.h"
#include "chords/theory/notetables.h"
#include "chords/qt/qimagecanvas.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/keycolorsdialog.h"
#include "dialogs/layoutfonts.h"
#include "resources/resources.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>

#include <stdexcept>
#include <string_view>
#include <utility>

namespace tonvista::app {

namespace {

constexpr char kEnter = 13;
constexpr QSize kClientArea(824, 644);

QEvent::Type formCreateEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

MainWindow::MainWindow(ColorFileLocation colorFile, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::Form1>())
    , m_colorFile(std::move(colorFile))
{
    installAccessibleRoles();
    {
        const dialogs::LayoutFontsWhileBuilding fonts;
        ui->setupUi(this);
    }
    m_note = std::make_unique<StatusNote>(*this);
    m_playCommands = std::make_unique<PlayCommands>(*this, *m_note);
    m_options = std::make_unique<WindowOptions>(*this, m_workbench, *m_note);
    setUpControls();
    m_progressionOption =
        std::make_unique<ProgressionOption>(*this, *this, toneGenerator(), m_workbench, m_options->spelling());
    // The creation handler runs as an event, so that an error in it reaches
    // the error box like any other handler's, and creation goes on.
    QEvent create(formCreateEvent());
    QCoreApplication::sendEvent(this, &create);
}

MainWindow::~MainWindow()
{
    // First, while the window is whole: the tone generator waits for its stream to close.
    m_playCommands.reset();
    qApp->removeEventFilter(this);
}

midigen::TMidiGen& MainWindow::toneGenerator() { return m_playCommands->toneGenerator(); }

void MainWindow::setUpControls()
{
    m_rootButtons = {ui->CButton, ui->Cisbutton, ui->DButton, ui->Disbutton,
                     ui->EButton, ui->FButton,   ui->Fisbutton, ui->GButton,
                     ui->Gisbutton, ui->AButton, ui->Aisbutton, ui->BButton};
    m_rootGroup = new QButtonGroup(this);
    for (int i = 0; i < chords::kRootButtonCount; ++i) {
        QAbstractButton* button = m_rootButtons[static_cast<std::size_t>(i)];
        m_rootGroup->addButton(button, i);
        connect(button, &QAbstractButton::clicked, this, &MainWindow::onRootClicked);
    }
    for (std::size_t i = 0; i < m_blackRootButtons.size(); ++i)
        m_blackRootButtons[i] = m_rootButtons[static_cast<std::size_t>(chords::kBlackRootButtons[i])];

    m_accidentalGroup = new QButtonGroup(this);
    m_accidentalGroup->addButton(ui->kruisbutton);
    m_accidentalGroup->addButton(ui->molbutton);
    connect(ui->kruisbutton, &QAbstractButton::clicked, this, &MainWindow::onSharpsClicked);
    connect(ui->molbutton, &QAbstractButton::clicked, this, &MainWindow::onFlatsClicked);

    connect(ui->rightbutton, &QAbstractButton::clicked, this, &MainWindow::onInvertUpClicked);
    connect(ui->leftbutton, &QAbstractButton::clicked, this, &MainWindow::onInvertDownClicked);
    connect(ui->Closebutton, &QAbstractButton::clicked, this, &MainWindow::onStopClicked);
    connect(ui->Button1, &QAbstractButton::clicked, this, &MainWindow::onInfoClicked);
    connect(ui->Akkoordkleuren1, &QAction::triggered, this, &MainWindow::onKeyColorsClicked);
    connect(ui->Blockplaybutton, &QAbstractButton::clicked, this, &MainWindow::onPlayStruckClicked);
    connect(ui->Arpplaybutton, &QAbstractButton::clicked, this, &MainWindow::onPlayArpeggioClicked);

    for (const chords::Formula& formula : chords::formulas)
        ui->formulebox->addItem(fromView(formula.text));
    connect(ui->formulebox, &FormulaBox::formulaChosen, this, &MainWindow::onFormulaChosen);
    for (const std::string_view name : chords::instrumentnames)
        ui->Instrumentbox->addItem(fromView(name));
    ui->Instrumentbox->setCurrentIndex(0);

    m_symbolField = new SymbolField(*centralWidget());
    m_spokenNote = new SpokenNote(this);
    nameControls(*this);
    SpeedButtons speed;
    speed.roots = m_rootButtons;
    speed.sharps = ui->kruisbutton;
    speed.flats = ui->molbutton;
    speed.invertDown = ui->leftbutton;
    speed.invertUp = ui->rightbutton;
    speed.playStruck = ui->Blockplaybutton;
    speed.playArpeggio = ui->Arpplaybutton;
    m_shortcuts = new ChordShortcuts(*menuBar(), speed);
    // A shortcut, like a click, for a control that chooses the chord ends the finder and acts on
    // the chord it found; the play buttons play the finder's keys.
    connect(m_shortcuts, &ChordShortcuts::aboutToPress, this, [this](QAbstractButton* button) {
        if (button != ui->Blockplaybutton && button != ui->Arpplaybutton)
            m_options->finder().setActive(false);
    });

    setWindowIcon(resources::programIcon());
    // The buttons' pictures are drawn ahead, while the window is made, at the size they show.
    const auto showPicture = [](QAbstractButton* button, QStringView name) {
        button->setIcon(resources::icon(name, button->iconSize() * button->devicePixelRatioF()));
    };
    showPicture(ui->leftbutton, u"left");
    showPicture(ui->rightbutton, u"right");
    showPicture(ui->kruisbutton, u"sharp");
    showPicture(ui->molbutton, u"flat");
    showPicture(ui->Blockplaybutton, u"blockchord");
    showPicture(ui->Arpplaybutton, u"arpeggio");
    ui->Akkoordkleuren1->setIcon(resources::icon(u"palette"));

    dialogs::fitLabelsToText(this);
    // The menu bar keeps the desktop's menu font, as menus everywhere do.
    menuBar()->setFont(QApplication::font("QMenuBar"));

    m_content = centralWidget();
    m_content->setFixedSize(kClientArea);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    drawPictureAt(devicePixelRatioF());
    connect(ui->Image1, &KeyboardView::devicePixelRatioChanged, this, &MainWindow::drawPictureAt);

    // Key preview: the window sees every key typed in it before the control
    // that has the focus.
    qApp->installEventFilter(this);
}

void MainWindow::setDialogs(dialogs::AboutDialog* infoform, dialogs::KeyColorsDialog* colorform)
{
    m_aboutDialog = infoform;
    m_keyColorsDialog = colorform;
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == formCreateEvent()) {
        loadKeyColors();
        return true;
    }
    if (event->type() == QEvent::WindowActivate)
        startOnFirstActivation();
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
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
    // Enter in the symbol field reads the symbol; every other key goes on to the field.
    if (key == kEnter && m_symbolField->hasFocus()) {
        readSymbol();
        return true;
    }
    // A key that is not consumed comes here again as it travels to the
    // parents of the focused control; only Enter acts, and it is consumed.
    typeKey(key);
    return key == 0;
}

void MainWindow::showEvent(QShowEvent* event)
{
    if (!m_centred) {
        m_centred = true;
        if (const QScreen* desktop = screen())
            m_scrolls = placeOnScreen(*this, *m_content, desktop->availableGeometry());
    }
    QMainWindow::showEvent(event);
    // A window manager may leave a new window unfocused (focus-stealing prevention, Wayland
    // without an activation token, no window manager at all); the first showing then stands for
    // the first activation, so the window never comes up without its chord.
    if (!m_activated)
        QMetaObject::invokeMethod(this, &MainWindow::startOnFirstActivation, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (std::exchange(m_closed, true))
        return;
    // A closed window plays no more, even a piece that would repeat for ever.
    m_playCommands->stop();
    saveKeyColors();
}

void MainWindow::readControls()
{
    m_workbench.setRootButtonDown(m_rootGroup->checkedId());
    m_workbench.setFlatDown(ui->molbutton->isChecked());
    m_workbench.setFormulaSelection(ui->formulebox->selectedRow());
}

void MainWindow::showChordName(const QString& name)
{
    // A symbol's error is about the chord it did not make; a chord shown since, by any route,
    // leaves it behind (and the long names of the finder need its place).
    m_symbolField->clearError();
    ui->Label2->setText(name);
    ui->Label2->adjustSize();
    speakChordSoon();
}

void MainWindow::showTones(const QString& tones)
{
    ui->Edit1->setText(tones);
    ui->Edit1->setCursorPosition(0);
    speakChordSoon();
}

// The name and the tones come one after the other, and a spelling or the finder may show theirs
// over them at once: the chord is said once, as the window shows it in the end.
void MainWindow::speakChordSoon()
{
    if (std::exchange(m_speakPending, true))
        return;
    QMetaObject::invokeMethod(this, &MainWindow::speakChord, Qt::QueuedConnection);
}

void MainWindow::speakChord()
{
    m_speakPending = false;
    const QString tones = ui->Edit1->text().simplified().replace(QLatin1Char(' '), QStringLiteral(", "));
    const QString chord = tones.isEmpty() ? ui->Label2->text() : ui->Label2->text() + QStringLiteral(": ") + tones;
    if (m_activated)
        m_spokenNote->say(chord);
}

KeyboardView& MainWindow::keyboardPicture() { return *ui->Image1; }

std::vector<QWidget*> MainWindow::chordControls()
{
    std::vector<QWidget*> controls(m_rootButtons.begin(), m_rootButtons.end());
    controls.insert(controls.end(), {ui->kruisbutton, ui->molbutton, ui->formulebox, ui->leftbutton,
                                     ui->rightbutton, &m_symbolField->edit()});
    return controls;
}

QMenu& MainWindow::optionsMenu() { return *ui->Opties1; }

QWidget& MainWindow::clientArea() { return *m_content; }

void MainWindow::showNoSound(const QString& reason) { m_playCommands->showNoSound(reason); }

void MainWindow::showChord()
{
    showChordName(fromView(m_workbench.chordName()));
    showTones(fromView(m_workbench.tonesField()));
    showControls();
    showPicture();
    m_options->chordShown();
}

void MainWindow::showControls()
{
    checkRootButton(m_workbench.rootButtonDown());
    (m_workbench.flatDown() ? ui->molbutton : ui->kruisbutton)->setChecked(true);
    if (m_workbench.formulaSelection() != ui->formulebox->selectedRow())
        ui->formulebox->selectRow(m_workbench.formulaSelection());
    const auto& captions = m_workbench.blackKeyCaptions();
    for (std::size_t i = 0; i < captions.size(); ++i)
        m_blackRootButtons[i]->setText(fromView(captions[i]));
}

void MainWindow::checkRootButton(int index)
{
    QAbstractButton* button = m_rootGroup->button(index);
    if (button != nullptr) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button down; none is down only outside it.
    m_rootGroup->setExclusive(false);
    for (QAbstractButton* root : m_rootButtons)
        root->setChecked(false);
    m_rootGroup->setExclusive(true);
}

void MainWindow::holdChord(const chords::ChordMatch& chord)
{
    // The answer's own spelling decides the toggle; a white-key root leaves it as it is.
    const bool flats = chord.rootName.find('b') != std::string::npos
        || (chord.rootName.find('#') == std::string::npos && m_workbench.flatDown());
    m_workbench.setRootButtonDown(chord.root);
    if (flats)
        m_workbench.chooseFlats();
    else
        m_workbench.chooseSharps();
    m_workbench.chooseFormula(chord.formula);
    m_options->spelling().follow();
    for (int step = 0; step < chord.inversion; ++step)
        m_workbench.invertUp();
    showControls();
}

void MainWindow::showNothingChosen()
{
    checkRootButton(-1);
    ui->formulebox->selectRow(-1);
}

void MainWindow::showPicture()
{
    ui->Image1->setPicture(m_canvas->image());
    ui->Image1->describeLitKeys(m_workbench.state().litKeys, m_workbench.flatDown());
    m_options->pictureShown();
}

void MainWindow::drawPictureAt(qreal devicePixelRatio)
{
    auto canvas = std::make_unique<chords::QImageCanvas>(chords::kPictureWidth,
                                                         chords::kPictureHeight, devicePixelRatio);
    m_workbench.setCanvas(canvas.get());
    m_canvas = std::move(canvas);
    if (m_activated)
        m_workbench.redrawKeyboard();
    showPicture();
}

void MainWindow::redrawKeyboard()
{
    m_workbench.redrawKeyboard();
    showPicture();
}

void MainWindow::loadKeyColors()
{
    const ColorFileLoad load = loadColorFile(m_colorFile);
    if (!load.exists) {
        m_workbench.setKeyColors(chords::kDefaultWhiteKeyColor, chords::kDefaultBlackKeyColor);
        return;
    }
    m_workbench.setKeyColors(load.whiteKeyColor, load.blackKeyColor);
    if (load.unreadable)
        m_unreadColorFile = UnreadColorFile{load.whiteKeyColor, load.blackKeyColor, load.error};
    // What is read is used; the box says how to get the default colours back.
    if (!load.error.isEmpty())
        throw std::runtime_error(
            (load.error + QStringLiteral("\n\n") +
             tr("De standaardkleuren krijgt u terug met Opties > Akkoordkleuren > Standaardkleuren en dan Toepassen."))
                .toStdString());
}

void MainWindow::startOnFirstActivation()
{
    if (std::exchange(m_activated, true))
        return;
    setWindowTitle(QStringLiteral("Tonvista ") + fromView(chords::versiontext));
    ui->formulebox->selectRow(0);
    readControls();
    m_workbench.start();
    showChord();
    m_playCommands->watchSynthesizerLoad([this] { return m_options->output().device(); });
    // The arrow keys choose a formula from the first moment.
    ui->formulebox->setFocus(Qt::ActiveWindowFocusReason);
}

bool MainWindow::replacesUnreadColorFile()
{
    const chords::ChordState& state = m_workbench.state();
    if (!m_unreadColorFile)
        return true;
    // What the file holds was never shown, so colours that were not chosen do not replace it.
    if (state.whiteKeyColor == m_unreadColorFile->whiteKeyColor && state.blackKeyColor == m_unreadColorFile->blackKeyColor)
        return false;
    QMessageBox question(QMessageBox::Warning, QStringLiteral("Tonvista"),
                         m_unreadColorFile->error + QStringLiteral("\n\n")
                             + tr("Het bestand vervangen door de gekozen kleuren?"),
                         QMessageBox::Save | QMessageBox::Discard, this);
    question.setDefaultButton(QMessageBox::Save);
    return question.exec() == QMessageBox::Save;
}

void MainWindow::saveKeyColors()
{
    if (!replacesUnreadColorFile())
        return;
    const chords::ChordState& state = m_workbench.state();
    const QString error = saveColorFile(m_colorFile.path, state.whiteKeyColor, state.blackKeyColor);
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

void MainWindow::typeKey(char& key)
{
    readControls();
    m_workbench.pressKey(key);
    if (key == 0)
        showChord();
}

void MainWindow::readSymbol()
{
    const std::optional<chords::SymbolChord> chord = m_symbolField->read();
    if (!chord) {
        m_spokenNote->alert(m_symbolField->errorText());
        return; // the chord shown stays as it was
    }
    m_workbench.holdChord(*chord);
    showChosenControls();
    showChord();
}

// The root buttons, the accidental toggles and the formula list show what the workbench holds.
void MainWindow::showChosenControls()
{
    const int root = m_workbench.rootButtonDown();
    if (root >= 0) {
        m_rootButtons[static_cast<std::size_t>(root)]->setChecked(true);
    } else if (QAbstractButton* down = m_rootGroup->checkedButton()) {
        // An exclusive group keeps its button down; for a moment it is not exclusive.
        m_rootGroup->setExclusive(false);
        down->setChecked(false);
        m_rootGroup->setExclusive(true);
    }
    (m_workbench.flatDown() ? ui->molbutton : ui->kruisbutton)->setChecked(true);
    ui->formulebox->selectRow(m_workbench.formulaSelection());
}

void MainWindow::onRootClicked()
{
    readControls();
    m_workbench.chooseRoot(m_rootGroup->checkedId());
    showChord();
}

void MainWindow::onFormulaChosen()
{
    readControls();
    m_workbench.chooseFormula(ui->formulebox->selectedRow());
    showChord();
}

void MainWindow::onFlatsClicked()
{
    readControls();
    m_workbench.chooseFlats();
    showChord();
}

void MainWindow::onSharpsClicked()
{
    readControls();
    m_workbench.chooseSharps();
    showChord();
}

void MainWindow::onInvertUpClicked()
{
    m_workbench.invertUp();
    showChord();
}

void MainWindow::onInvertDownClicked()
{
    m_workbench.invertDown();
    showChord();
}

void MainWindow::onStopClicked() { close(); }

void MainWindow::onInfoClicked()
{
    if (m_aboutDialog != nullptr)
        m_aboutDialog->exec();
    focusFormulaList();
}

void MainWindow::onKeyColorsClicked()
{
    if (m_keyColorsDialog != nullptr)
        m_keyColorsDialog->exec();
    focusFormulaList();
}

void MainWindow::focusFormulaList()
{
    // Back from a dialog the window is active again (a window manager may
    // leave that undone), with the focus where the arrow keys choose a formula.
    activateWindow();
    ui->formulebox->setFocus(Qt::OtherFocusReason);
}

void MainWindow::onPlayStruckClicked() { play(PlayCommands::Style::Block); }

void MainWindow::onPlayArpeggioClicked() { play(PlayCommands::Style::Arpeggio); }

void MainWindow::play(PlayCommands::Style style)
{
    m_playCommands->play(style, m_options->playedKeys(m_workbench.state().litKeys), ui->Instrumentbox->currentIndex(),
                         m_options->output().device());
}

} // namespace tonvista::app
