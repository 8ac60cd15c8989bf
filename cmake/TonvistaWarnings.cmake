# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings are set per target, never in the global flags.

function(tonvista_set_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic
    -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wconversion -Wsign-conversion
    -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE
      -Wmisleading-indentation -Wduplicated-cond -Wduplicated-branches -Wlogical-op)
  endif()
  if(TONVISTA_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
