// SPDX-FileCopyrightText: 2026 The Tonvista developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/optionsmenu.h"

#include "app/findermode.h"
#include "app/midikeyboard.h"
#include "midigen/stream/midistream.h"

#include <QAction>
#include <QActionGroup>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

#include <utility>

namespace tonvista::app {

namespace {

using midigen::kEmbeddedSynthesizer;

// Empties a submenu that is filled anew each time it opens, and gives it a
// new group for its exclusive entries.
QActionGroup* freshGroup(QMenu& menu)
{
    // clear() deletes the actions the menu owns but not the group, which is a child of the menu;
    // without the next line one more group would stay behind at each opening.
    menu.clear();
    qDeleteAll(menu.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    return new QActionGroup(&menu);
}

} // namespace

// The finder is given the member m_showChord, as the parameter has been moved from by then;
// m_showChord must stay declared above m_finder. The window must already have its menu "Opties1",
// which is looked up here once.
OptionsMenu::OptionsMenu(QMainWindow& window, const chords::ChordWorkbench& workbench,
                         std::function<void()> showChord)
    : m_window(window)
    , m_workbench(workbench)
    , m_showChord(std::move(showChord))
    , m_finder(new FinderMode(window, workbench, m_showChord))
    , m_keyboard(new MidiKeyboard(this))
    , m_note(window)
    , m_options(window.findChild<QMenu*>(QStringLiteral("Opties1")))
{
    // From here on the finder is destroyed together with this object, as the keyboard is.
    m_finder->setParent(this);
    connect(m_options, &QMenu::aboutToShow, this, &OptionsMenu::buildMenu);
    connect(m_keyboard, &MidiKeyboard::heldNotesChanged, this, [this](const std::vector<int>& notes) {
        // Playing on the keyboard names what is played.
        if (!m_finder->isActive() && !notes.empty())
            m_finder->setActive(true);
        // Asked again because the finder may just have been switched on. An empty list, when the
        // last key is released, reaches a finder that is active but does not activate one.
        if (m_finder->isActive())
            m_finder->showHeldNotes(notes);
    });
}

OptionsMenu::~OptionsMenu() = default;

void OptionsMenu::chordShown()
{
    // Done in finder mode too, so that the speller knows the current chord when the spelling is
    // next shown.
    m_speller.follow(m_workbench);
    if (m_finder->isActive()) {
        m_finder->present();
        return;
    }
    if (m_choices.spellByDegree) {
        auto* edit = m_window.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        edit->setText(QString::fromStdString(m_speller.field(m_workbench)));
        // setText() leaves the cursor at the end, which scrolls a long text; position 0 shows its
        // start.
        edit->setCursorPosition(0);
    }
}

void OptionsMenu::pictureShown() { m_finder->presentPicture(); }

const chords::KeyFlags& OptionsMenu::playedKeys(const chords::KeyFlags& chordKeys) const
{
    // Outside finder mode the caller's own reference comes back, so `chordKeys` must live as long
    // as the result is used.
    return m_finder->isActive() ? m_finder->keyflags() : chordKeys;
}

void OptionsMenu::useSettingsFile(const QString& path)
{
    m_settingsPath = path;
    // Replaced before the action is checked below: toggled() then calls setSpellByDegree() with
    // the value already held, which returns at once, so loading does not write the file.
    m_choices = loadOptions(path);
    m_finder->setSpellByDegree(m_choices.spellByDegree);
    if (m_spellingAction != nullptr)
        m_spellingAction->setChecked(m_choices.spellByDegree);
    // Before the first activation there is no chord to show yet.
    if (m_workbench.formulaSelection() >= 0)
        m_showChord();
    (void)outputDevice(); // says at once when the kept port is not there
}

int OptionsMenu::outputDevice()
{
    if (m_choices.outputPort.isEmpty())
        return kEmbeddedSynthesizer;
    // Looked up by name each time: the ports' numbers change as others come and go.
    const int device = static_cast<int>(midigen::MidiSystem::instance().outputDeviceNames().indexOf(m_choices.outputPort));
    // Made even when the port is found, because the text itself identifies the note: only a note
    // equal to it is cleared below, and a message about something else stays.
    const QString missing = tr("De MIDI-uitvoer \"%1\" is er niet meer; de ingebouwde synthesizer speelt.")
                                .arg(m_choices.outputPort);
    // indexOf() gives -1 for a name that is not listed. With ports A and B and B chosen, the
    // device is 1; once A has gone it is 0.
    if (device >= 0) {
        if (m_note.text() == missing)
            m_note.show(QString()); // the port is back
        return device;
    }
    // The choice stays, in the file too: the port may come back.
    if (m_note.text() != missing)
        m_note.show(missing);
    return kEmbeddedSynthesizer;
}

void OptionsMenu::openMidiInput()
{
    m_keyboard->open();
    // Before the menu is built there is nothing to update; buildMenu() asks the keyboard for the
    // same state, so the two can run in either order.
    if (m_inputMenu != nullptr) {
        m_inputMenu->menuAction()->setEnabled(m_keyboard->isOpen());
        m_inputMenu->menuAction()->setToolTip(m_keyboard->unavailableReason());
    }
}

void OptionsMenu::setSpellByDegree(bool on)
{
    // Also ends the round trip through the menu: setChecked() below emits toggled(), which calls
    // this method again with the value just stored.
    if (on == m_choices.spellByDegree)
        return;
    // Must be stored before setChecked(), or the nested call would not see it and would do the
    // work a second time.
    m_choices.spellByDegree = on;
    if (m_spellingAction != nullptr)
        m_spellingAction->setChecked(on);
    m_finder->setSpellByDegree(on);
    if (m_workbench.formulaSelection() >= 0)
        m_showChord();
    save();
}

QAction* OptionsMenu::finderAction()
{
    // Lets a caller have the entry without opening the menu; the accessors below do the same.
    buildMenu();
    return m_finderAction;
}

QAction* OptionsMenu::spellingAction()
{
    buildMenu();
    return m_spellingAction;
}

QMenu* OptionsMenu::outputMenu()
{
    buildMenu();
    return m_outputMenu;
}

QMenu* OptionsMenu::inputMenu()
{
    buildMenu();
    return m_inputMenu;
}

void OptionsMenu::buildMenu()
{
    // This one pointer stands for all the entries, which are made together below. It keeps them
    // from being added again, as this runs at each opening and from each accessor.
    if (m_finderAction != nullptr)
        return;
    m_options->setToolTipsVisible(true);
    m_options->addSeparator();

    m_finderAction = m_options->addAction(tr("Akkoord zoeken"));
    m_finderAction->setObjectName(QStringLiteral("Akkoordzoeken1"));
    m_finderAction->setCheckable(true);
    // Set before the connections, so that taking over the present state does not call setActive().
    m_finderAction->setChecked(m_finder->isActive());
    connect(m_finderAction, &QAction::toggled, m_finder, &FinderMode::setActive);
    // The two connections make a loop, which stops because setChecked() emits toggled() only when
    // the state changes.
    connect(m_finder, &FinderMode::activeChanged, m_finderAction, &QAction::setChecked);

    m_spellingAction = m_options->addAction(tr("Spelling volgens de harmonieleer"));
    m_spellingAction->setObjectName(QStringLiteral("Harmonieleer1"));
    m_spellingAction->setCheckable(true);
    m_spellingAction->setChecked(m_choices.spellByDegree);
    connect(m_spellingAction, &QAction::toggled, this, &OptionsMenu::setSpellByDegree);

    m_options->addSeparator();
    m_outputMenu = m_options->addMenu(tr("MIDI-uitvoer"));
    m_outputMenu->setObjectName(QStringLiteral("MIDIuitvoer1"));
    m_outputMenu->setToolTipsVisible(true);
    connect(m_outputMenu, &QMenu::aboutToShow, this, &OptionsMenu::fillOutputMenu);

    m_inputMenu = m_options->addMenu(tr("MIDI-invoer"));
    m_inputMenu->setObjectName(QStringLiteral("MIDIinvoer1"));
    m_inputMenu->menuAction()->setEnabled(m_keyboard->isOpen());
    m_inputMenu->menuAction()->setToolTip(m_keyboard->unavailableReason());
    connect(m_inputMenu, &QMenu::aboutToShow, this, &OptionsMenu::fillInputMenu);
}

void OptionsMenu::fillOutputMenu()
{
    auto* group = freshGroup(*m_outputMenu);
    const auto add = [&](const QString& text, const QString& port, const QString& tip, bool chosen) {
        QAction* action = m_outputMenu->addAction(text);
        action->setCheckable(true);
        action->setChecked(chosen);
        action->setToolTip(tip);
        action->setActionGroup(group);
        // triggered() comes from the user's choice and not from setChecked(), so filling the menu
        // saves nothing. The port is captured by value because the lambda outlives this call.
        connect(action, &QAction::triggered, this, [this, port] { chooseOutput(port); });
    };
    midigen::MidiSystem& system = midigen::MidiSystem::instance();
    const QStringList ports = system.outputDeviceNames();
    // A kept port that is not there plays on the synthesizer, so that is the one checked.
    add(tr("Ingebouwde synthesizer"), QString(), system.deviceName(kEmbeddedSynthesizer),
        m_choices.outputPort.isEmpty() || !ports.contains(m_choices.outputPort));
    for (const QString& port : ports) {
        // An empty name means the embedded synthesizer in m_choices, so a nameless port could not
        // be told from it.
        if (!port.isEmpty())
            add(port, port, port, port == m_choices.outputPort);
    }
}

void OptionsMenu::fillInputMenu()
{
    auto* group = freshGroup(*m_inputMenu);
    const std::optional<midigen::AlsaPort>& connected = m_keyboard->connectedSource();
    QAction* none = m_inputMenu->addAction(tr("Geen"));
    none->setCheckable(true);
    none->setChecked(!connected);
    none->setActionGroup(group);
    connect(none, &QAction::triggered, m_keyboard, &MidiKeyboard::disconnectSource);
    const std::vector<midigen::AlsaPort> sources = m_keyboard->sources();
    if (sources.empty())
        m_inputMenu->addAction(tr("(geen poorten gevonden)"))->setEnabled(false);
    for (const midigen::AlsaPort& source : sources) {
        QAction* action = m_inputMenu->addAction(source.name);
        action->setCheckable(true);
        // Matched by client and port number, since names need not be unique.
        action->setChecked(connected && connected->client == source.client
                           && connected->port == source.port);
        action->setActionGroup(group);
        connect(action, &QAction::triggered, this, [this, source] {
            const midigen::Status connecting = m_keyboard->connectSource(source);
            // Success shows an empty text, which clears the note of an earlier failure.
            m_note.show(connecting ? QString() : tr("MIDI-invoer: %1").arg(connecting.reason()));
        });
    }
}

void OptionsMenu::chooseOutput(const QString& port)
{
    m_choices.outputPort = port;
    // Cleared before save(), which may show a note of its own; the other way round that note would
    // be lost.
    m_note.show(QString());
    save();
}

void OptionsMenu::save()
{
    // Until useSettingsFile() has given a path, choices hold for this run only.
    if (!m_settingsPath)
        return;
    const QString error = saveOptions(*m_settingsPath, m_choices);
    if (!error.isEmpty())
        m_note.show(tr("De keuzes van Opties zijn niet bewaard: %1").arg(error));
}

} // namespace tonvista::app
