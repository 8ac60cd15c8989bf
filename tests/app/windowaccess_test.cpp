// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a player meets before any chord: where the keys go, what the icon-only
// buttons say, and how the window tells what is wrong.
#include "app/widgets/formulabox.h"
#include "app/widgets/statusnote.h"
#include "chords/theory/formulatable.h"
#include "dialogs/aboutdialog.h"
#include "dialogs/keycolorsdialog.h"
#include "tests/app/mainwindowdriver.h"
#include "tests/support/virtualmidioutputs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace tonvista::app {
namespace {

using testing::MainWindowDriver;
using testing::whenModal;

// Builds a fresh window in each test, drives it by key, mouse or direct call, and checks what its
// widgets then show. Widgets are fetched by object name, and the texts expected are the Dutch
// ones. Where a test depends on a substitute, such as an error watcher or the failing MIDI
// outputs, that is set up before the window, since the window may ask for it while it is being
// built. A dialog's handler is likewise handed to whenModal before the step that opens the dialog.
QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

TEST(WindowFocus, TheArrowKeysChooseAFormulaFromTheStartAndAfterEachDialog)
{
    MainWindowDriver tonvista;
    auto* formulas = tonvista.control<FormulaBox>("formulebox");
    // No click comes before this: the formula list must have the focus as soon as the window is
    // up.
    EXPECT_EQ(QApplication::focusWidget(), formulas);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(tonvista.selectedFormula(), 1);
    EXPECT_EQ(tonvista.label(), "Cm");

    for (const char* dialog : {"Info", "Akkoordkleuren"}) {
        SCOPED_TRACE(dialog);
        tonvista.control("Edit1")->setFocus(); // wherever the focus was before
        // The empty handler presses nothing in the dialog, so the test concerns only where the
        // focus goes afterwards.
        whenModal([](QDialog*) {});
        // The QByteArray makes this a comparison of characters; == on two const char* would
        // compare addresses.
        if (QByteArray(dialog) == "Info")
            tonvista.click("Button1");
        else
            tonvista.form().onKeyColorsClicked();
        // The focus may come back only after further events, so the event loop runs until it does
        // or the wait times out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == formulas; }));
        // Read anew in each round, because the selection is not reset between the dialogs and a
        // fixed row would fit only one of them.
        const int before = tonvista.selectedFormula();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_EQ(tonvista.selectedFormula(), before + 1);
    }
}

TEST(WindowAccess, TheIconButtonsHaveNamesAndTooltips)
{
    MainWindowDriver tonvista;
    struct Button {
        const char* name;
        const char* accessible;
        const char* tip;
    };
    for (const Button& button : {
             // The shortcut in brackets is part of the text compared, so changing a button's
             // shortcut means changing its row here too.
             Button{"Blockplaybutton", "Akkoord aanslaan", "Akkoord aanslaan: alle toetsen tegelijk (Ctrl+Return)"},
             Button{"Arpplaybutton", "Arpeggio spelen", "Arpeggio spelen: de toetsen na elkaar, van laag naar hoog (Ctrl+Shift+Return)"},
             Button{"leftbutton", "Vorige omkering", "Vorige omkering: de hoogste toon gaat naar onder (Ctrl+Shift+Down)"},
             Button{"rightbutton", "Volgende omkering", "Volgende omkering: de laagste toon gaat naar boven (Ctrl+Shift+Up)"},
             Button{"kruisbutton", "Kruisen", "Zwarte toetsen met kruisen: C#, D#, F#, G#, A# (Ctrl+Shift+S)"},
             Button{"molbutton", "Mollen", "Zwarte toetsen met mollen: Db, Eb, Gb, Ab, Bb (Ctrl+Shift+L)"},
         }) {
        SCOPED_TRACE(button.name);
        auto* widget = tonvista.control<QAbstractButton>(button.name);
        // The pointer is used right below. A failed ASSERT leaves the whole test, so the buttons
        // after it go unchecked.
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->text().isEmpty()) << "an icon only";
        EXPECT_EQ(accessibleName(widget), button.accessible);
        EXPECT_EQ(widget->toolTip(), button.tip);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(accessible, nullptr);
        // The sharp and flat toggles stay down: a screen reader says so.
        EXPECT_EQ(accessible->role(), widget->isCheckable() ? QAccessible::CheckBox : QAccessible::Button);
        // For a button that cannot be checked both sides are false; the comparison matters for the
        // checkable ones.
        EXPECT_EQ(accessible->state().checked, widget->isChecked());
    }
}

TEST(WindowAccess, AltOOpensTheOptionsMenu)
{
    MainWindowDriver tonvista;
    auto* menu = tonvista.control<QMenu>("Opties1");
    EXPECT_EQ(menu->title(), "&Opties");
    // Sent to the form itself, so the menu must open by its mnemonic, the O marked by & in the
    // title.
    QTest::keyClick(&tonvista.form(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    menu->hide();
}

TEST(WindowAccess, AGarbageColourFileSaysHowToGetTheDefaultColoursBack)
{
    // Must exist before the window: the colour file is read during construction, and the message
    // is expected by the next statement.
    testing::ErrorBoxWatcher errors;
    MainWindowDriver tonvista("not a colour\r\n-\r\n");
    // An ASSERT, since messages[0] is indexed below and an empty list must end the test here.
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_TRUE(errors.messages[0].contains("is geen geheel getal")) << errors.messages[0].toStdString();
    EXPECT_TRUE(errors.messages[0].endsWith(
        "De standaardkleuren krijgt u terug met Opties > Akkoordkleuren > Standaardkleuren en dan Toepassen."))
        << errors.messages[0].toStdString();
    // The way it names works.
    whenModal([&tonvista](QDialog* dialog) {
        // Runs while the dialog opened by the menu click below is up. The defaults are chosen
        // first, because the second button applies what the dialog then holds.
        dialog->findChild<QAbstractButton*>("standaardbutton")->click();
        dialog->findChild<QAbstractButton*>("okbutton")->click();
        EXPECT_EQ(tonvista.form().workbench().state().whiteKeyColor, chords::kDefaultWhiteKeyColor);
    });
    QMenu* menu = tonvista.control<QMenu>("Opties1");
    menu->popup(QPoint(0, 0));
    // The click needs a menu on screen, with its entries laid out, for actionGeometry to give a
    // place to hit.
    EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(tonvista.control<QAction>("Akkoordkleuren1")).center());
    // Waits for any colour but 0; the exact value is compared afterwards, so a wrong colour fails
    // there with both values printed.
    EXPECT_TRUE(QTest::qWaitFor([&tonvista] { return tonvista.form().workbench().state().blackKeyColor != 0; }));
    EXPECT_EQ(tonvista.form().workbench().state().blackKeyColor, chords::kDefaultBlackKeyColor);
}

// MIDI outputs whose embedded synthesizer failed to load, or is still loading.
class FailedSynthSystem final : public midigen::MidiOutputs {
public:
    explicit FailedSynthSystem(QString reason) : m_reason(std::move(reason)) {}

    int outputDeviceCount() override { return 0; }
    // Fails with the same error as openOutput, so probing and opening never disagree.
    midigen::MidiStatus probe(int deviceId) override { return utils::Failure{missing(deviceId)}; }
    utils::Result<std::unique_ptr<midigen::MidiStreamOutput>, midigen::MidiError> openOutput(int deviceId) override
    {
        return utils::Failure{missing(deviceId)};
    }
    QString deviceName(int) override { return QStringLiteral("Embedded synthesizer"); }
    // The reason travels unchanged as the detail of a LibraryError. The expectation inside turns a
    // question asked too early into a failure of the running test.
    utils::Status availability(int) override
    {
        EXPECT_FALSE(loading) << "asked while it loads, which would wait for the load";
        return utils::Failure{utils::Reason(utils::ReasonCode::LibraryError, {m_reason.toStdString()})};
    }
    bool isLoading() override { return loading; }

    // Public, so that a test can end the load while the window is already up.
    bool loading = false;

private:
    static midigen::MidiError missing(int deviceId)
    {
        return deviceId == midigen::kEmbeddedSynthesizer ? midigen::MidiError::NotAvailable
                                                         : midigen::MidiError::BadDeviceId;
    }

    QString m_reason;
};

TEST(WindowNotes, SayAtStartWhyTheSynthesizerCannotPlayInWordsToActOn)
{
    // The reason is the synthesizer's English text and the note is the whole Dutch line, while
    // inTooltip is only a fragment. In the first case that fragment, a file path, does not occur
    // in the reason, so the tooltip has to add it.
    struct Case {
        const char* reason; // as the synthesizer gives it
        const char* note;
        const char* inTooltip;
    } const cases[] = {
        {"No General MIDI SoundFont was found: install the package fluid-soundfont-gm, or name a SoundFont file "
         "in TONVISTA_SOUNDFONT.",
         "Geen geluid: installeer het pakket fluid-soundfont-gm.", "/usr/share/sounds/sf2/FluidR3_GM.sf2"},
        {"The SoundFont named in TONVISTA_SOUNDFONT cannot be read: /nowhere/gm.sf2.",
         "Geen geluid: de SoundFont uit TONVISTA_SOUNDFONT is niet te lezen.", "TONVISTA_SOUNDFONT"},
        {"No audio output could be opened (tried pulseaudio, alsa, jack): start a sound server such as PulseAudio "
         "or PipeWire (package pulseaudio or pipewire-pulse), or name a FluidSynth audio driver in "
         "TONVISTA_AUDIO_DRIVER.",
         "Geen geluid: er draait geen geluidsserver. Start PulseAudio of PipeWire.", "pipewire-pulse"},
        {"The audio driver \"oss\" named in TONVISTA_AUDIO_DRIVER does not exist: name one of FluidSynth's audio "
         "drivers (alsa, pulseaudio), or unset it.",
         "Geen geluid: het geluidsstuurprogramma uit TONVISTA_AUDIO_DRIVER werkt niet.", "TONVISTA_AUDIO_DRIVER"},
        {"the sound module /usr/lib/x86_64-linux-gnu/tonvista/libtonvista-sound.so is damaged: reinstall tonvista",
         "Geen geluid: de geluidsmodule ontbreekt of is beschadigd. Installeer Tonvista opnieuw.",
         "libtonvista-sound.so"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        FailedSynthSystem system{QString::fromUtf8(c.reason)};
        // The order of these three declarations matters: the outputs are in place before the
        // window is built, and on leaving the round the window goes first, then the scope, then
        // the system it refers to.
        const midigen::ScopedMidiOutputs use(system);
        MainWindowDriver tonvista;
        const QSize size = tonvista.form().size();
        auto* note = tonvista.control<QLabel>("Statusregel");
        EXPECT_EQ(note->text(), c.note) << "before any click";
        EXPECT_TRUE(note->toolTip().contains(QLatin1String(c.inTooltip))) << note->toolTip().toStdString();
        // Playing fails for the same reason as at the start. A second complaint would show as
        // another text, another label or a window of another size.
        tonvista.click("Blockplaybutton");
        EXPECT_EQ(note->text(), c.note) << "said once, in the same place";
        EXPECT_EQ(tonvista.form().findChildren<QLabel*>("Statusregel").size(), 1);
        EXPECT_EQ(tonvista.form().size(), size);
    }
}

TEST(WindowNotes, FollowTheSynthesizersLoadAsSoonAsItFails)
{
    FailedSynthSystem system{QStringLiteral("No General MIDI SoundFont was found: install the package fluid-soundfont-gm.")};
    // Set before the window is built; otherwise the window would meet a load that has already
    // failed.
    system.loading = true;
    const midigen::ScopedMidiOutputs use(system);
    MainWindowDriver tonvista;
    auto* note = tonvista.control<QLabel>("Statusregel");
    EXPECT_TRUE(note->text().isEmpty()) << "nothing known while it loads";
    // Nothing tells the window of the change; it has to notice by itself while the wait below runs
    // the event loop.
    system.loading = false;
    EXPECT_TRUE(QTest::qWaitFor([note] { return !note->text().isEmpty(); }));
    EXPECT_EQ(note->text(), "Geen geluid: installeer het pakket fluid-soundfont-gm.");
}

TEST(WindowNotes, TheLineIsThereFromTheStartAndALongNoteKeepsTheWindowsSize)
{
    MainWindowDriver tonvista;
    auto* note = tonvista.control<QLabel>("Statusregel");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    // Visible though empty: the line has its place before there is anything to say.
    EXPECT_TRUE(note->text().isEmpty());
    EXPECT_EQ(note->font().pixelSize(), 18) << "the window's font";
    const QSize size = tonvista.form().size();
    // 21 characters taken 20 times make 420, far more than the line can hold.
    const QString longNote = QString("Een lange mededeling ").repeated(20);
    tonvista.form().note().show(longNote, QStringLiteral("detail"));
    // Lets pending layout work happen first; without it a window about to grow would still have
    // its old size in the next check.
    QApplication::processEvents();
    EXPECT_EQ(tonvista.form().size(), size);
    // The label holds a shortened text ending in an ellipsis; the full one is kept in the tooltip
    // and in the note's own text().
    EXPECT_TRUE(note->text().endsWith(QChar(0x2026))) << note->text().toStdString();
    EXPECT_EQ(note->toolTip(), longNote + "\n\ndetail");
    EXPECT_EQ(tonvista.form().note().text(), longNote);
}

TEST(WindowOnALargeScreen, IsCentredAsEverWithNothingScrolled)
{
    MainWindowDriver tonvista;
    MainWindow& form = tonvista.form();
    EXPECT_FALSE(form.scrolls());
    // The client area is the central widget itself, with no scroll area in between.
    EXPECT_EQ(form.centralWidget(), &form.clientArea());
    EXPECT_TRUE(form.findChildren<QScrollArea*>().isEmpty());
    // The size is taken from the form, so only the position can differ: centred in the part of the
    // screen that panels leave free.
    EXPECT_EQ(form.geometry(), QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, form.size(),
                                                   form.screen()->availableGeometry()));
}

} // namespace
} // namespace tonvista::app
