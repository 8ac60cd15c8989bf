# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later

# MIDI keyboard input: the notes a keyboard holds (standard library only) and
# the ALSA sequencer input port that receives them.
tonvista_add_library(tonvista_heldnotes heldnotes ${CMAKE_CURRENT_LIST_DIR}/heldnotes.cpp)

tonvista_add_library(tonvista_midiinput midiinput ${CMAKE_CURRENT_LIST_DIR}/alsainputport.cpp)
target_link_libraries(tonvista_midiinput
  PUBLIC tonvista::heldnotes tonvista::midistream Qt6::Core
  PRIVATE PkgConfig::ALSA)
