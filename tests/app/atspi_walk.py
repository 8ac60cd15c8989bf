#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the real Tonvista window through the accessibility bus (AT-SPI) from the keyboard alone,
as a screen reader user would: every control named, every focusable one reached by Tab, each
speed button's act by its shortcut, the chord told by the focused object after each kind of
change, errors as alerts; then the progression window.

    atspi_walk.py PROGRAM nl|en

Run it on an X display, inside a D-Bus session of its own, with Qt's accessibility on (see
run-atspi-walk). Every wait polls until a generous deadline; no sleep stands for a check.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

DEADLINE = 30.0  # seconds for anything the window does; a shared machine may be slow

TEXTS = {
    "nl": {
        "formulas": "Formule", "symbol": "Akkoordsymbool", "tones": "Akkoordtonen",
        "options": "Opties", "progression": "Akkoordenreeks", "chords": "Akkoorden", "play": "Afspelen",
        "stop": "Stoppen", "no_root": "geen grondtoon", "keyboard": "Toetsenbord", "lit": "Verlichte toetsen",
        "quit_description": "Sluit Tonvista af", "finder": "Akkoord zoeken",
    },
    "en": {
        "formulas": "Formula", "symbol": "Chord symbol", "tones": "Chord tones",
        "options": "Options", "progression": "Chord progression", "chords": "Chords", "play": "Play",
        "stop": "Stop", "no_root": "no root", "keyboard": "Keyboard", "lit": "Lit keys",
        "quit_description": "Ends the program", "finder": "Find chord",
    },
}

# Roles a user acts on, each of which needs a name.
CONTROL_ROLES = {
    Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.TOGGLE_BUTTON, Atspi.Role.LIST,
    Atspi.Role.TEXT, Atspi.Role.ENTRY, Atspi.Role.COMBO_BOX, Atspi.Role.SPIN_BUTTON, Atspi.Role.MENU_ITEM,
    Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM, Atspi.Role.MENU,
}

XK = {"Tab": 0xFF09, "Return": 0xFF0D, "Up": 0xFF52, "Down": 0xFF54, "Left": 0xFF51, "Right": 0xFF53,
      "Escape": 0xFF1B, "space": 0x20, "Home": 0xFF50}
SHIFT = 1 << 0
CONTROL = 1 << 2
ALT = 1 << 3

failures = []


def step(what):
    print("--", what, flush=True)


def fail(what):
    failures.append(what)
    print("FAIL:", what, flush=True)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(predicate, what, deadline=DEADLINE):
    end = time.monotonic() + deadline
    while True:
        pump()
        try:
            value = predicate()
        except GLib.Error:
            value = None
        if value:
            return value
        if time.monotonic() > end:
            fail(what)
            return None
        time.sleep(0.05)


class Focus:
    """The object that reported the focus last, and the descriptions it reported since."""

    def __init__(self):
        self.current = None
        self.descriptions = []
        self.announcements = []
        self._listener = Atspi.EventListener.new(self._event)
        for kind in ("object:state-changed:focused", "object:property-change:accessible-description",
                     "object:announcement", "object:state-changed:showing"):
            self._listener.register(kind)

    def _event(self, event):
        if event.type.startswith("object:state-changed:focused"):
            if event.detail1:
                self.current = event.source
                self.descriptions = []
        elif event.type.startswith("object:announcement"):
            self.announcements.append(str(event.any_data))
        elif event.type.startswith("object:state-changed:showing"):
            # A notification is said each time it appears: its name or description.
            if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
                self.announcements.append(event.source.get_name() or event.source.get_description())
        elif self.current is not None and event.source == self.current:
            # Qt before 6.8 sends the object in place of the new text: read it from the object.
            self.descriptions.append(event.source.get_description())

    def said(self):
        """Everything said since the focus moved: announcements, notifications, and the focused
        object's descriptions."""
        return self.descriptions + self.announcements

    def clear(self):
        self.descriptions = []
        self.announcements = []


def children(obj):
    for index in range(obj.get_child_count()):
        child = obj.get_child_at_index(index)
        if child is not None:
            yield child


def walk(obj, skip_items=True):
    yield obj
    role = obj.get_role()
    # A list's items and a combo box's popup are looked at where they are needed.
    if skip_items and role in (Atspi.Role.LIST, Atspi.Role.COMBO_BOX):
        return
    for child in children(obj):
        yield from walk(child, skip_items)


def state(obj, kind):
    return obj.get_state_set().contains(kind)


def key(name_or_sym, modifiers=0):
    sym = XK.get(name_or_sym, name_or_sym if isinstance(name_or_sym, int) else None)
    if sym is None:
        sym = ord(name_or_sym)
    if modifiers:
        Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.LOCKMODIFIERS)
    Atspi.generate_keyboard_event(sym, None, Atspi.KeySynthType.SYM)
    if modifiers:
        Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
    pump()


def type_text(text):
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)
    pump()


def find_application(process):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == process.pid:
                return app
        except GLib.Error:
            continue
    return None


def window_of(app, role, name_part=None):
    for window in children(app):
        if window.get_role() == role and state(window, Atspi.StateType.SHOWING) \
                and (name_part is None or name_part in (window.get_name() or "")):
            return window
    return None


def by_name(root, role, name):
    for obj in walk(root, skip_items=False):
        if obj.get_role() == role and obj.get_name() == name:
            return obj
    return None


def text_of(obj):
    text = obj.get_text_iface()
    return text.get_text(0, text.get_character_count()) if text is not None else obj.get_name()


def check_names(window, where):
    for obj in walk(window):
        role = obj.get_role()
        if role not in CONTROL_ROLES or role == Atspi.Role.MENU and not obj.get_name():
            if role == Atspi.Role.MENU and not obj.get_name():
                continue  # a menu bar entry's popup: the entry carries the name
            continue
        name = obj.get_name() or ""
        if not name.strip():
            fail(f"{where}: a {obj.get_role_name()} without a name")
        if role == Atspi.Role.COMBO_BOX:
            labels = [target.get_name() for relation in obj.get_relation_set()
                      if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
                      for target in [relation.get_target(i) for i in range(relation.get_n_targets())]]
            if not any(labels):
                fail(f"{where}: combo box {name!r} has no label, only its value")


def focusable(window):
    found = []
    for obj in walk(window):
        if obj.get_role() in (Atspi.Role.MENU_ITEM, Atspi.Role.MENU, Atspi.Role.MENU_BAR):
            continue
        if state(obj, Atspi.StateType.FOCUSABLE) and state(obj, Atspi.StateType.SHOWING) \
                and state(obj, Atspi.StateType.ENABLED):
            found.append(obj)
    return found


def owner(obj):
    """The control a focused object belongs to: a list for its item, a combo box for its list."""
    while obj is not None and obj.get_role() in (Atspi.Role.LIST_ITEM, Atspi.Role.TABLE_CELL):
        obj = obj.get_parent()
    parent = obj.get_parent() if obj is not None else None
    if parent is not None and parent.get_role() == Atspi.Role.COMBO_BOX:
        return parent
    return obj


def check_tab_order(window, focus, where):
    wanted = focusable(window)
    reached = []
    for _ in range(3 * len(wanted) + 3):
        before = focus.current
        key("Tab")
        wait_for(lambda: focus.current is not None and focus.current != before, f"{where}: Tab moves the focus")
        control = owner(focus.current)
        if control is not None and control not in reached:
            reached.append(control)
        if all(obj in reached for obj in wanted):
            return
    for obj in wanted:
        if obj not in reached:
            fail(f"{where}: {obj.get_role_name()} {obj.get_name()!r} not reached by Tab")


def focus_on(focus, target, where):
    """Tabs until `target` (or an item of it) has the focus."""
    for _ in range(30):
        if focus.current is not None and owner(focus.current) == target:
            return True
        before = focus.current
        key("Tab")
        wait_for(lambda: focus.current != before, f"{where}: Tab moves the focus")
    fail(f"{where}: {target.get_name()!r} never takes the focus")
    return False


def spoken_chord(chord_label, tones_field):
    tones = ", ".join(text_of(tones_field).split())
    name = chord_label.get_name()
    return f"{name}: {tones}" if tones else name


def check_chord_said(focus, chord_label, tones_field, what):
    """After a change, the focused object tells the chord as the window shows it."""
    def said():
        expected = spoken_chord(chord_label, tones_field)
        return any(text.strip("\u00a0") == expected for text in focus.said())
    if not wait_for(said, f"{what}: the chord is said"):
        print("   said:", focus.said(), "shown:", spoken_chord(chord_label, tones_field), flush=True)
    elif focus.current.get_role() != Atspi.Role.LIST_ITEM and \
            focus.current.get_description().strip("\u00a0") != spoken_chord(chord_label, tones_field):
        fail(f"{what}: the focused object describes the chord: {focus.current.get_description()!r}")
    said_times = [text for text in focus.announcements if text == spoken_chord(chord_label, tones_field)]
    if len(said_times) > 1:
        fail(f"{what}: the chord is said {len(said_times)} times")
    focus.clear()


def main():
    program, language = os.path.abspath(sys.argv[1]), sys.argv[2]
    texts = TEXTS[language]
    home = tempfile.mkdtemp(prefix="tonvista-atspi-")
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                       LANG="nl_NL.UTF-8" if language == "nl" else "en_GB.UTF-8", LC_ALL="",
                       LANGUAGE="", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       QT_QPA_PLATFORM="xcb", TONVISTA_AUDIO_DRIVER="file",
                       TONVISTA_AUDIO_FILE=os.path.join(home, "rendering.wav"))
    focus = Focus()
    process = subprocess.Popen([program], env=environment, cwd=home)
    try:
        run(process, focus, texts)
    finally:
        process.terminate()
        try:
            process.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            process.kill()
        shutil.rmtree(home, ignore_errors=True)
    if failures:
        print(f"{len(failures)} failures ({language})")
        return 1
    print(f"the window walked through in {language}")
    return 0


def run(process, focus, texts):
    app = wait_for(lambda: find_application(process), "the program appears on the accessibility bus")
    if app is None:
        return
    window = wait_for(lambda: window_of(app, Atspi.Role.FRAME), "the main window is shown")
    if window is None:
        return
    formulas = wait_for(lambda: by_name(window, Atspi.Role.LIST, texts["formulas"]), "the formula list by its name")
    wait_for(lambda: focus.current is not None and owner(focus.current) == formulas,
             "the formula list has the focus at the start")
    chord_label = next(obj for obj in walk(window) if obj.get_role() == Atspi.Role.LABEL)
    tones_field = by_name(window, Atspi.Role.TEXT, texts["tones"])
    symbol = by_name(window, Atspi.Role.TEXT, texts["symbol"])
    picture = next((obj for obj in walk(window) if obj.get_name() == texts["keyboard"]), None)
    if tones_field is None or symbol is None or picture is None:
        fail("the tones field, the symbol field and the keyboard picture by their names")
        return
    check_names(window, "main window")
    quit_button = next((obj for obj in walk(window) if obj.get_description() == texts["quit_description"]), None)
    if quit_button is None or quit_button.get_role() != Atspi.Role.PUSH_BUTTON:
        fail("the quit button says that it ends the program")
    if not (picture.get_description() or "").startswith(texts["lit"] + ": C4, E4, G4"):
        fail(f"the keyboard picture tells its lit keys: {picture.get_description()!r}")

    # Every focusable control by Tab, and back to the formulas.
    step('Every focusable control by Tab, and back to the formulas')
    check_tab_order(window, focus, "main window")
    focus_on(focus, formulas, "main window")

    # A formula by the arrows: the item says its formula, then the chord.
    step('A formula by the arrows: the item says its formula, then the chord')
    key("Down")
    check_chord_said(focus, chord_label, tones_field, "a formula chosen by an arrow key")

    # Each speed button's act by its shortcut, from the formula list and from the symbol field.
    step("Each speed button's act by its shortcut, from the formula list and from the symbol field")
    def acts(root):
        return [(root, CONTROL | SHIFT, "a root by its shortcut"),
                ("2", CONTROL, "a black-key root by its shortcut"),
                ("L", CONTROL | SHIFT, "flats by their shortcut"),
                ("Up", CONTROL | SHIFT, "the next inversion by its shortcut"),
                ("Down", CONTROL | SHIFT, "the inversion before by its shortcut"),
                ("S", CONTROL | SHIFT, "sharps by their shortcut")]
    for target, root in ((formulas, "E"), (symbol, "G")):
        focus_on(focus, target, "main window")
        for sym, modifiers, what in acts(root):
            before = spoken_chord(chord_label, tones_field)
            focus.clear()
            key(sym, modifiers)
            if not wait_for(lambda: spoken_chord(chord_label, tones_field) != before,
                            f"{what} in {target.get_name()!r} changes the chord"):
                continue
            check_chord_said(focus, chord_label, tones_field, f"{what} in {target.get_name()!r}")
            if target == symbol and text_of(symbol):
                fail(f"{what}: the shortcut typed into the symbol field: {text_of(symbol)!r}")
        play_root = spoken_chord(chord_label, tones_field)
        for sym, modifiers in (("Return", CONTROL), ("Return", CONTROL | SHIFT)):
            key(sym, modifiers)
        pump()
        if spoken_chord(chord_label, tones_field) != play_root or owner(focus.current) != target:
            fail("playing by its shortcut keeps the chord and the focus")

    # The menu lists every shortcut, for a reader to find.
    step('The menu lists every shortcut, for a reader to find')
    bindings = []
    for obj in walk(window, skip_items=False):
        if obj.get_role() == Atspi.Role.MENU_ITEM:
            action = obj.get_action_iface()
            if action is not None and action.get_n_actions() > 0:
                bindings.append(action.get_key_binding(0))
    for shortcut in ("Ctrl+Shift+C", "Ctrl+1", "Ctrl+Shift+S", "Ctrl+Shift+L", "Ctrl+Return",
                     "Ctrl+Shift+Return"):
        if not any(shortcut.split("+")[-1] in binding and "Ctrl" in binding for binding in bindings):
            fail(f"the menu names {shortcut}: {bindings}")

    # A symbol in its field: the field tells the chord, and no other object claims the focus.
    step('A symbol in its field: the field tells the chord, and no other object claims the focus')
    focus_on(focus, symbol, "main window")
    type_text("Dm7")
    wait_for(lambda: text_of(symbol) == "Dm7", "the symbol is typed")
    focus.clear()
    key("Return")
    check_chord_said(focus, chord_label, tones_field, "a symbol read")
    if not chord_label.get_name().startswith("Dm7"):
        fail(f"the symbol's chord is shown: {chord_label.get_name()!r}")
    claiming = [obj for obj in walk(window, skip_items=False)
                if state(obj, Atspi.StateType.FOCUSED) and obj != symbol]
    if claiming:
        fail(f"besides the symbol field, these claim the focus: {[o.get_name() for o in claiming]}")

    # An unreadable symbol: an alert, said by the focused field at once.
    step('An unreadable symbol: an alert, said by the focused field at once')
    key("a", CONTROL)
    type_text("Hx7")
    wait_for(lambda: text_of(symbol) == "Hx7", "the symbol is typed")
    key("Return")
    wait_for(lambda: any(texts["no_root"] in text for text in focus.said()),
             "the error is said by the focused field")
    alert = wait_for(lambda: next((obj for obj in walk(window) if obj.get_role() == Atspi.Role.ALERT
                                   and "Hx7" in (obj.get_description() or "")), None), "the error is an alert")
    if alert is not None and not state(alert, Atspi.StateType.SHOWING):
        fail("the alert is shown")

    walk_finder(window, focus, texts, formulas, chord_label, tones_field)
    walk_progression(app, window, focus, texts, chord_label, tones_field)


def choose_option(focus, texts, entry):
    """Opens Opties with Alt+O and takes `entry` with the arrows and Enter."""
    key("o", ALT)
    if not wait_for(lambda: focus.current is not None and focus.current.get_role() in
                    (Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM), "Alt+O opens the options menu"):
        return False
    for _ in range(20):
        if (focus.current.get_name() or "").startswith(entry):
            key("Return")
            return True
        before = focus.current
        key("Down")
        wait_for(lambda: focus.current != before, "the arrows move through the menu")
    fail(f"{entry!r} is in the options menu")
    key("Escape")
    return False


def walk_finder(window, focus, texts, formulas, chord_label, tones_field):
    step("The finder from the keyboard: letters light keys, Tab keeps the chord")
    if not choose_option(focus, texts, texts["finder"]):
        return
    focus_on(focus, formulas, "finder")
    # From the chord shown, every lit key out, then D, F# and A in: S, T and H.
    picture = next(obj for obj in walk(window) if obj.get_name() == texts["keyboard"])
    letters = dict(zip(["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"], "awsedftgyhuj"))
    lit = (picture.get_description() or "").split(": ", 1)[-1].split(", ")
    for name in lit:
        note = name.rstrip("0123456789").replace("Db", "C#").replace("Eb", "D#").replace("Gb", "F#") \
            .replace("Ab", "G#").replace("Bb", "A#")
        if note in letters:
            key(letters[note], SHIFT if name.endswith("5") else 0)
    key("s")
    key("t")
    wait_for(lambda: "F#" in text_of(tones_field), "the letters light D and F#")
    focus.clear()
    key("h")
    if wait_for(lambda: chord_label.get_name() == "D", "the letters find D major"):
        check_chord_said(focus, chord_label, tones_field, "a chord found by letters")
    key("Tab")
    pump()
    if chord_label.get_name() != "D":
        fail(f"Tab keeps the chord found: {chord_label.get_name()!r}")
    # A root by its shortcut ends the finder and acts on the chord found.
    key("G", CONTROL | SHIFT)
    wait_for(lambda: chord_label.get_name().startswith("G"), "a root shortcut ends the finder")


def walk_progression(app, main_window, focus, texts, chord_label, tones_field):
    # Opties, then the progression entry, from the keyboard.
    step('Opties, then the progression entry, from the keyboard')
    if not choose_option(focus, texts, texts["progression"]):
        return
    # A window of its own is a frame on the accessibility bus, as the main window is.
    window = wait_for(lambda: window_of(app, Atspi.Role.FRAME, texts["progression"]),
                      "the progression window is a window")
    if window is None:
        print("   the program's windows:", [(w.get_role_name(), w.get_name()) for w in children(app)])
        return
    check_names(window, "progression window")
    edit = by_name(window, Atspi.Role.TEXT, texts["chords"])
    if edit is None:
        fail("the progression text by its name")
        return
    focus_on(focus, edit, "progression window")
    key("a", CONTROL)
    type_text("Dm7 G7 | Cmaj7")
    wait_for(lambda: text_of(edit) == "Dm7 G7 | Cmaj7", "the progression is typed")
    key("Tab")
    wait_for(lambda: owner(focus.current) != edit, "Tab leaves the progression text")
    if "\t" in text_of(edit):
        fail("Tab put a tab character into the progression")
    check_tab_order(window, focus, "progression window")

    # Stepping with the arrows while it is stopped: the focused button tells each chord.
    step('Stepping with the arrows while it is stopped: the focused button tells each chord')
    play = by_name(window, Atspi.Role.PUSH_BUTTON, texts["play"])
    stop = by_name(window, Atspi.Role.PUSH_BUTTON, texts["stop"])
    # The chord struck in the main window may still sound; the arrows step once it is stopped.
    focus_on(focus, stop, "progression window")
    key("space")
    focus_on(focus, play, "progression window")
    for index, name in ((0, "Dm7"), (1, "G7"), (2, "Cmaj7")):
        focus.clear()
        key("Right")
        wait_for(lambda: chord_label.get_name() == name, f"step {index + 1} shows {name}")
        check_chord_said(focus, chord_label, tones_field, f"stepping to {name}")

    # Playing: each chord told as it sounds.
    step('Playing: each chord told as it sounds')
    focus.clear()
    key("space")
    heard = wait_for(lambda: [t for t in focus.announcements if t.split(":")[0] in ("Dm7", "G7", "Cmaj7")],
                     "playing tells the chords as they sound", deadline=60)
    if stop is not None:
        stop.get_action_iface().do_action(0)
    if heard is None:
        print("   said while playing:", focus.said(), flush=True)

    # An unreadable progression: an alert in the window's language, said at once.
    step("An unreadable progression: an alert in the window's language, said at once")
    focus_on(focus, edit, "progression window")
    key("a", CONTROL)
    type_text("Dm7 Hx7")
    wait_for(lambda: text_of(edit) == "Dm7 Hx7", "the progression is typed")
    focus_on(focus, play, "progression window")
    focus.announcements.clear()
    key("space")
    said = wait_for(lambda: [t for t in focus.said() if "Hx7" in t], "the progression's error is said")
    if said and texts["no_root"] not in said[0]:
        fail(f"the progression's error in the window's language: {said[0]!r}")
    alert = next((obj for obj in walk(window) if obj.get_role() == Atspi.Role.ALERT), None)
    if alert is None or "Hx7" not in (alert.get_description() or ""):
        fail("the progression's error is an alert")


if __name__ == "__main__":
    sys.exit(main())
