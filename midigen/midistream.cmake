# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The MIDI stream layer and its devices: the embedded FluidSynth synthesizer, the ALSA sequencer
# ports and the virtual-time device of the tests; with the offline outputs (WAV, Standard MIDI File).
find_package(PkgConfig REQUIRED)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth>=2.2)
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
find_package(Threads REQUIRED)

tonvista_add_library(tonvista_midistream midistream
  ${CMAKE_CURRENT_LIST_DIR}/alsaeventtranslation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/alsaports.cpp
  ${CMAKE_CURRENT_LIST_DIR}/alsasequencer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/alsastreamoutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/defaultmidisystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/embeddedsynth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fileoutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/fluidhandles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/midistream.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standardmidifile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synthaudiodriver.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synthconfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synthscheduler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/synthstreamoutput.cpp
  ${CMAKE_CURRENT_LIST_DIR}/virtualmidisystem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wavrenderer.cpp)
target_link_libraries(tonvista_midistream
  PUBLIC tonvista::midigen_core Qt6::Core
  PRIVATE PkgConfig::FLUIDSYNTH PkgConfig::ALSA PkgConfig::SNDFILE Threads::Threads)
tonvista_runtime_depends(fluid-soundfont-gm)
