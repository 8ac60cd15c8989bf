# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizer build instruments every target of the project, so it is set
# for the whole directory tree rather than per target.

if(TONVISTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# With clang the fuzz targets become libFuzzer programs, and every target of
# the tree is built for them: coverage counters that guide libFuzzer, and
# ASan and UBSan so that a fault found is a crash. Meant for a build
# directory of its own (.ci/run uses build-fuzz).
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND TONVISTA_FUZZERS)
  set(tonvista_libfuzzer_default ON)
else()
  set(tonvista_libfuzzer_default OFF)
endif()
option(TONVISTA_LIBFUZZER "Build the fuzz targets with libFuzzer and instrument the tree (clang)"
       ${tonvista_libfuzzer_default})
if(TONVISTA_LIBFUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TONVISTA_LIBFUZZER needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
