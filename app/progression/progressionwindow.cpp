// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/progression/progressionwindow.h"

#include "app/progression/progressionaccess.h"
#include "app/progression/progressionerrortext.h"
#include "app/widgets/chordwindow.h"
#include "app/widgets/keyboardview.h"
#include "app/progression/handspanel.h"
#include "app/progression/progressionpiece.h"
#include "chords/sheet/chordsheet.h"
#include "dialogs/layoutfonts.h"
#include "chords/keyboard/keyboardpicture.h"
#include "chords/qt/chordsheetpainter.h"
#include "chords/qt/qimagecanvas.h"
#include "midigen/stream/default/sounddevices.h"
#include "midigen/stream/midioutputs.h"
#include "utils/fileoutput.h"
#include "utils/reasontext.h"
#include "midigen/stream/files/standardmidifile.h"
#include "midigen/tmidigen.h"
#include "ui_progressionwindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

namespace tonvista::app {

namespace {

// Runs the progression window. readProgression() turns the controls into the stored progression,
// hands and voicings, and playing, exporting and printing call it first, so that they work from
// the text as it stands. Playing hands a rendered piece to the tone generator, whose position
// notifications come back and select the chord to show, until its closing notification ends the
// playing. The main window uses the same tone generator, so a flag and the piece's event count
// decide whether a notification is acted on here. One index serves the progression's chords, the
// hands and the voicings alike.
std::span<const std::uint8_t> bytesOf(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

} // namespace

namespace {

constexpr int kFontPixels = 16;

} // namespace

ProgressionWindow::ProgressionWindow(ChordWindow& window, midigen::TMidiGen& midiGen,
                                     const chords::ChordWorkbench& workbench, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::ProgressionWindow>())
    , m_window(window)
    , m_midiGen(midiGen)
    , m_workbench(workbench)
{
    // Has to come first: the widgets that the rest of the constructor reaches through ui exist
    // only after this call.
    ui->setupUi(this);
    // The window is the panel's parent and deletes it, so m_panel is a plain pointer that owns
    // nothing.
    m_panel = new HandsPanel(this);
    // The position after the settings layout's own, so the panel lands directly below or beside
    // that layout in the main layout's order.
    ui->mainLayout->insertWidget(ui->mainLayout->indexOf(ui->settingsLayout) + 1, m_panel);
    // The main window's text size, so the two read alike side by side.
    dialogs::setFontPixelSize(this, kFontPixels);
    connect(ui->playButton, &QPushButton::clicked, this, &ProgressionWindow::onPlayClicked);
    connect(ui->stopButton, &QPushButton::clicked, this, &ProgressionWindow::onStopClicked);
    connect(ui->openButton, &QPushButton::clicked, this, &ProgressionWindow::chooseAndOpen);
    connect(ui->saveButton, &QPushButton::clicked, this, &ProgressionWindow::chooseAndSave);
    connect(ui->midiButton, &QPushButton::clicked, this, [this] {
        chooseAndExport(tr("MIDI-bestand exporteren"), tr("MIDI-bestanden (*.mid)"), &ProgressionWindow::exportMidi);
    });
    connect(ui->wavButton, &QPushButton::clicked, this, [this] {
        chooseAndExport(tr("WAV-bestand exporteren"), tr("WAV-bestanden (*.wav)"), &ProgressionWindow::exportWav);
    });
    connect(ui->sheetButton, &QPushButton::clicked, this, [this] {
        chooseAndExport(tr("Akkoordenblad exporteren"), tr("PDF (*.pdf);;SVG (*.svg);;PNG (*.png)"),
                        &ProgressionWindow::exportSheet);
    });
    connect(ui->printButton, &QPushButton::clicked, this, &ProgressionWindow::print);
    connect(&m_midiGen, &midigen::TMidiGen::PositionReached, this, &ProgressionWindow::positionReached);
    connect(&m_midiGen, &midigen::TMidiGen::StreamClosed, this, &ProgressionWindow::streamClosed);
    // findChildren() searches the whole tree, so buttons inside the hands panel are included. A
    // button made after this loop would not get the filter, and the arrow keys would move the
    // focus from it.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->installEventFilter(this);
    makeAccessible(*this, *ui);
}

// Defined here, where the full Ui::ProgressionWindow is known: the unique_ptr needs the complete
// type to delete it, and the header only declares it.
ProgressionWindow::~ProgressionWindow() = default;

bool ProgressionWindow::readProgression()
{
    chords::Meter meter;
    meter.tempo = ui->tempoBox->value();
    meter.beatsPerBar = ui->meterBox->value();
    const std::string text = ui->progressionEdit->toPlainText().toStdString();
    const utils::Result<chords::Progression, chords::ProgressionError> reading =
        chords::readProgression(text, meter);
    if (!reading) {
        // The reader's position counts from 0 and the message from 1, so position 4 is shown as 5.
        showMessage(tr("%1 (bij teken %2)")
                        .arg(progressionErrorText(reading.reason()))
                        .arg(reading.reason().position + 1));
        // Nothing stored has been touched yet, so after an error the chords, hands and voicings of
        // the last good reading remain and still belong together.
        return false;
    }
    m_progression = reading.value();
    std::vector<chords::SymbolChord> chords;
    for (const chords::ProgressionChord& chord : m_progression.chords)
        chords.push_back(chord.chord);
    // Style entry 2 fixes the voicing at Root whatever the panel says. Entries 0 and 1 both take
    // the panel's voicing and differ only in the pattern that pattern() gives.
    const auto style = ui->styleBox->currentIndex() == 2 ? chords::VoicingStyle::Root : m_panel->voicing();
    m_hands = chords::voiceHands(chords, style);
    m_voicings.clear();
    for (const chords::HandVoicing& hands : m_hands)
        m_voicings.push_back(hands.notes());
    // Clears the error that an earlier reading may have left on the message line.
    showMessage(QString());
    return true;
}

// Only style entry 1 is an arpeggio; entry 2, which changes the voicing in readProgression(), is
// played in blocks like entry 0.
chords::PlayPattern ProgressionWindow::pattern() const
{
    return ui->styleBox->currentIndex() == 1 ? chords::PlayPattern::Arpeggio : chords::PlayPattern::Block;
}

// Renders what the last successful readProgression() stored and does not look at the text, so a
// caller reads first.
midigen::RenderedPiece ProgressionWindow::piece() const
{
    return progressionPiece(m_progression, m_hands, {pattern(), m_panel->touch()}, m_midiGen.properties());
}

void ProgressionWindow::onPlayClicked()
{
    if (!readProgression())
        return;
    midigen::RenderedPiece piece = this->piece();
    // Starts the count of notifications again, so that positionReached() takes the next one as the
    // start of a pass.
    m_positions = 0;
    // Taken before the piece is moved into PlayPiece(), after which its stream can no longer be
    // relied on.
    m_pieceEvents = piece.stream.count();
    m_playing = m_midiGen.PlayPiece(std::move(piece));
    if (m_playing)
        return;
    showMessage(tr("De akkoordenreeks kon niet spelen: de MIDI-uitvoer is bezet of er niet."));
    // The message above names the failure in general; the particular reason, if the output reports
    // one, goes to the main window.
    sayWhyNothingSounds();
}

void ProgressionWindow::onStopClicked()
{
    // Cleared before Stop(), so that a closing notification caused by it finds the flag down and
    // streamClosed() does not look for a lost output.
    m_playing = false;
    m_midiGen.Stop();
}

// The first notification of a pass is its start; each later one a chord's first note.
void ProgressionWindow::positionReached()
{
    // Notifications of other pieces on the same tone generator arrive here too. They are dropped
    // while nothing plays for this window, or when the generator's event count is not the one
    // noted at Play.
    if (!m_playing || m_midiGen.eventCount() != m_pieceEvents)
        return;
    const int count = static_cast<int>(m_progression.chords.size());
    // A pass gives one notification more than there are chords. With 3 chords, m_positions 0 to 3
    // give -1, 0, 1 and 2, and 4 gives -1 again for the next pass. The divisor is at least 1, even
    // without chords.
    const int index = m_positions % (count + 1) - 1;
    ++m_positions;
    if (index >= 0)
        showChord(index);
}

void ProgressionWindow::setSpellByDegree(bool byDegree)
{
    m_byDegree = byDegree;
    // The choice is kept in any case, for the next chord and the sheet. The main window is redrawn
    // only if a chord from here is on it, which is no longer so once this window has closed.
    if (m_shown >= 0 && isVisible())
        showChord(m_shown);
}

// The piece has ended, was stopped or cut off, or its output went away: a sound server that died
// or froze ends the stream once it has taken no sound for two seconds. Then the window stops and
// the notes line says why, as a click on a play button would.
void ProgressionWindow::streamClosed()
{
    // exchange() lowers the flag and gives its old value, so the output is examined only if this
    // window was playing. A piece that ends while its output is available leaves the message line
    // alone.
    if (std::exchange(m_playing, false) && sayWhyNothingSounds())
        showMessage(tr("De akkoordenreeks is gestopt: er klinkt niets meer. De regel onder in het hoofdvenster zegt waarom."));
}

bool ProgressionWindow::sayWhyNothingSounds()
{
    const utils::Status available = midigen::MidiOutputs::instance().availability(m_midiGen.deviceId());
    if (!available)
        m_window.showNoSound(utils::reasonText(available.reason()));
    return !available;
}

void ProgressionWindow::showChord(int index)
{
    // The index can be stale, as m_shown is kept when a shorter text is read; such an index, or
    // any index while there are no voicings, changes nothing.
    if (index < 0 || index >= static_cast<int>(m_voicings.size()))
        return;
    m_shown = index;
    const chords::SymbolChord& chord = m_progression.chords[static_cast<std::size_t>(index)].chord;
    // The main window's two octaves show the chord as the window itself lights and spells it;
    // both hands are on the progression's own keyboard.
    const chords::LitKeys& keys = chord.keys;
    std::string tones;
    // Only the first toneCount entries are read, with a blank before each but the first, as in "C
    // E G".
    for (int k = 0; k < chord.toneCount; ++k)
        tones += (k == 0 ? "" : " ") + (m_byDegree ? chord.theoryTones : chord.tableTones)[static_cast<std::size_t>(k)];
    m_panel->showHands(m_hands[static_cast<std::size_t>(index)]);
    m_window.showChordName(QString::fromStdString(chord.name));
    m_window.showTones(QString::fromStdString(tones));
    KeyboardView& picture = m_window.keyboardPicture();
    // The canvas takes the pixel ratio of the widget that will show it, so the picture stays sharp
    // on a high-density screen.
    chords::QImageCanvas canvas(chords::kPictureWidth, chords::kPictureHeight, picture.devicePixelRatioF());
    const chords::ChordState& state = m_workbench.state();
    chords::drawKeyboard(canvas, keys, state.whiteKeyColor, state.blackKeyColor);
    picture.setPicture(canvas.image());
    // The search is for a lower-case b: the root "Eb" gives true, the root "B" gives false.
    picture.describeLitKeys(keys, chord.root.find('b') != std::string::npos);
    ui->chordLabel->setText(tr("Akkoord %1 van %2: %3")
                                .arg(index + 1)
                                .arg(m_voicings.size())
                                .arg(QString::fromStdString(chord.name)));
}

bool ProgressionWindow::stepOnArrow(const QKeyEvent& event)
{
    const bool back = event.key() == Qt::Key_Left || event.key() == Qt::Key_Up;
    const bool forward = event.key() == Qt::Key_Right || event.key() == Qt::Key_Down;
    // While the tone generator plays, the key is left to its usual handling, so that stepping does
    // not compete with the notifications for the chord shown.
    if ((!back && !forward) || m_midiGen.IsPlaying())
        return false;
    // The text is read only if no voicings are stored. When that fails the reason is on the
    // message line, and the key still counts as handled, so it does not move the focus as well.
    if (m_voicings.empty() && !readProgression())
        return true;
    const int last = static_cast<int>(m_voicings.size()) - 1;
    // With no chord shown yet, either direction starts at the first. Otherwise the step stops at
    // the ends: with 4 chords, forward from 3 stays at 3 and back from 0 stays at 0. A shown index
    // left from a longer text is brought back into range too.
    showChord(m_shown < 0 ? 0 : std::clamp(m_shown + (forward ? 1 : -1), 0, last));
    return true;
}

void ProgressionWindow::keyPressEvent(QKeyEvent* event)
{
    if (!stepOnArrow(*event))
        QWidget::keyPressEvent(event);
}

// The buttons would move the focus on an arrow key; here the arrows step through the chords.
bool ProgressionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, which is valid only for a key event. Returning true
    // keeps the key from the button.
    if (event->type() == QEvent::KeyPress && stepOnArrow(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ProgressionWindow::closeEvent(QCloseEvent* event)
{
    // The tone generator is left running if this window's flag is down, as what plays then was not
    // started here.
    if (m_playing && m_midiGen.IsPlaying())
        m_midiGen.Stop();
    m_playing = false;
    // With no chord marked as shown, a later change of spelling leaves the main window alone, and
    // the next arrow key starts at the first chord.
    m_shown = -1;
    m_window.showChord();
    QWidget::closeEvent(event);
}

void ProgressionWindow::showMessage(const QString& message)
{
    ui->messageLabel->setText(message);
    sayMessage(*ui, message);
}

bool ProgressionWindow::saveText(const QString& path)
{
    // bytesOf() gives a view, not a copy. The temporary UTF-8 array lives until the end of this
    // statement, and so for the whole of saveFile().
    const utils::Status saved = utils::saveFile(path, bytesOf(ui->progressionEdit->toPlainText().toUtf8()));
    // Called after a success as well, so that an older message does not stay on the line.
    showMessage(utils::reasonText(saved.reason()));
    return static_cast<bool>(saved);
}

bool ProgressionWindow::openText(const QString& path)
{
    QFile file(path);
    // A file that does not open leaves the text in the editor and the stored chords as they were.
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(tr("%1 kan niet gelezen worden: %2").arg(path, file.errorString()));
        return false;
    }
    ui->progressionEdit->setPlainText(QString::fromUtf8(file.readAll()));
    // Should the new text prove unreadable, the old chords must not be stepped through under it;
    // with no voicings stored, the next arrow key reads the text again.
    m_voicings.clear();
    m_shown = -1;
    return readProgression();
}

bool ProgressionWindow::exportMidi(const QString& path)
{
    if (!readProgression())
        return false;
    const midigen::RenderedPiece piece = this->piece();
    const utils::Status written = midigen::writeStandardMidiFile(path, piece.stream.bytes());
    showMessage(utils::reasonText(written.reason()));
    return static_cast<bool>(written);
}

bool ProgressionWindow::exportWav(const QString& path)
{
    if (!readProgression())
        return false;
    const midigen::RenderedPiece piece = this->piece();
    // Rendered into a temporary file beside the old one, by the sound module, then put in place.
    utils::Result<utils::FileOutput> begun = utils::FileOutput::begin(path, utils::PipeReader::Required);
    if (!begun) {
        showMessage(utils::reasonText(utils::writeError(path, begun.reason())));
        return false;
    }
    utils::FileOutput output = std::move(begun).value();
    utils::Status written = midigen::SoundDevices::instance().renderWav(output, piece.stream.bytes(), 1);
    // Committed only after a complete rendering. If rendering failed, its reason is kept and the
    // output is never committed.
    if (written)
        written = output.commit();
    showMessage(utils::reasonText(written.reason()));
    return static_cast<bool>(written);
}

bool ProgressionWindow::exportSheet(const QString& path)
{
    if (!readProgression())
        return false;
    // simplified() turns line breaks and runs of blanks into single blanks, so a text of several
    // lines goes to the sheet as one.
    const chords::ChordSheet sheet =
        chords::progressionSheet(m_progression, m_hands, ui->progressionEdit->toPlainText().simplified().toStdString(),
                                 chords::PaperSize::A4, m_byDegree);
    const chords::ChordState& state = m_workbench.state();
    const chords::SheetColors colors{state.whiteKeyColor, state.blackKeyColor};
    const QString lower = path.toLower();
    // The ending is compared in lower case, so "blad.SVG" gives an SVG. Any other name, also one
    // without an ending, gets a PDF, and the path itself is not changed.
    const QByteArray bytes = lower.endsWith(QLatin1String(".svg"))   ? chords::sheetSvg(sheet, colors)
                             : lower.endsWith(QLatin1String(".png")) ? chords::sheetPng(sheet, colors)
                                                                     : chords::sheetPdf(sheet, colors);
    // Returning before saveFile() leaves a file already at the path as it was.
    if (bytes.isEmpty()) {
        showMessage(tr("Een PNG-blad heeft hoogstens %1 pagina's; een PDF heeft er zoveel als nodig.").arg(chords::kMaxPngPages));
        return false;
    }
    const utils::Status saved = utils::saveFile(path, bytesOf(bytes));
    showMessage(utils::reasonText(saved.reason()));
    return static_cast<bool>(saved);
}

void ProgressionWindow::chooseAndSave()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Akkoordenreeks opslaan"), QString(),
                                                      tr("Tekstbestanden (*.txt)"));
    // The path is empty when the dialog was cancelled. A name without the ending gets it, so
    // "reeks" becomes "reeks.txt". The result can be dropped, as saveText() shows the outcome
    // itself.
    if (!path.isEmpty())
        (void)saveText(path.endsWith(QLatin1String(".txt")) ? path : path + QStringLiteral(".txt"));
}

void ProgressionWindow::chooseAndOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Akkoordenreeks openen"), QString(),
                                                      tr("Tekstbestanden (*.txt)"));
    if (!path.isEmpty())
        (void)openText(path);
}

// The export to run comes as a member pointer, so one dialog routine serves the MIDI, WAV and
// sheet buttons. Its result is dropped because each export reports its own outcome.
void ProgressionWindow::chooseAndExport(const QString& caption, const QString& filter,
                                        bool (ProgressionWindow::*write)(const QString&))
{
    const QString path = QFileDialog::getSaveFileName(this, caption, QString(), filter);
    if (!path.isEmpty())
        (void)(this->*write)(path);
}

void ProgressionWindow::print()
{
    // Read before the dialog opens, so that nobody chooses a printer for a text that cannot be
    // printed.
    if (!readProgression())
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Built after the dialog, as the paper size is chosen there. Every size but Letter gets the A4
    // layout, which the scale below fits to the page's width.
    const chords::ChordSheet sheet = chords::progressionSheet(
        m_progression, m_hands, ui->progressionEdit->toPlainText().simplified().toStdString(),
        printer.pageLayout().pageSize().id() == QPageSize::Letter ? chords::PaperSize::Letter : chords::PaperSize::A4,
        m_byDegree);
    const chords::SheetLayout layout = chords::layoutSheet(sheet);
    const chords::ChordState& state = m_workbench.state();
    QPainter painter(&printer);
    const QRectF page = printer.pageLayout().fullRectPixels(printer.resolution());
    // Device pixels for one layout unit: a page 4800 pixels wide and a layout 600 wide give 8.
    // Using it for both axes keeps the proportions.
    const double scale = page.width() / layout.pageWidth;
    for (int p = 0; p < layout.pageCount; ++p) {
        // The printer starts on its first page, so a new one is asked for only before the later
        // pages.
        if (p > 0)
            printer.newPage();
        // Saved and restored for each page; otherwise the shift and scale of one page would be
        // added to those of the next.
        painter.save();
        // The painter's origin is the corner of the printable area, while the scale is taken from
        // the full sheet of paper; this moves the origin to the paper's corner. It comes before
        // scale() because the margin is in device pixels.
        painter.translate(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
        painter.scale(scale, scale);
        chords::paintSheetPage(painter, sheet, layout, p, {state.whiteKeyColor, state.blackKeyColor});
        painter.restore();
    }
}

} // namespace tonvista::app
