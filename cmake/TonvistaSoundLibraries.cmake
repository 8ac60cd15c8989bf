# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The C libraries of the sound devices, found once for the whole tree: the
# libraries that wrap them link them PRIVATE, and the few test helpers that
# talk to them directly (a FluidSynth player, a WAV reader, an ALSA receiver)
# link the same targets.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET GLOBAL fluidsynth>=2.2)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET GLOBAL alsa)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET GLOBAL sndfile)
# GLib, which FluidSynth's SoundFont loader logs through: its messages are kept off standard error.
pkg_check_modules(GLIB REQUIRED IMPORTED_TARGET GLOBAL glib-2.0)
find_package(Threads REQUIRED)
