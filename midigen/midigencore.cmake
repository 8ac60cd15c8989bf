# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The play-string parser, the stream renderer and their types: standard
# library only, pure functions from values to values.
tonvista_add_library(tonvista_midigen_core midigen_core
  ${CMAKE_CURRENT_LIST_DIR}/playnoterecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/playstringparser.cpp
  ${CMAKE_CURRENT_LIST_DIR}/streambuffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/streamevent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/streamrenderer.cpp)

# The component TMidiGen: Qt's object model around the core, and its playback on the stream layer.
tonvista_add_library(tonvista_midigen midigen
  ${CMAKE_CURRENT_LIST_DIR}/streamplayback.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmidigen.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tmidigen.h)
set_target_properties(tonvista_midigen PROPERTIES AUTOMOC ON)
target_link_libraries(tonvista_midigen PUBLIC tonvista::midigen_core tonvista::midistream Qt6::Core)
