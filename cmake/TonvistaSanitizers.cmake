# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizer build instruments every target of the project, so it is set
# for the whole directory tree rather than per target.

if(TONVISTA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# ThreadSanitizer cannot share a build with AddressSanitizer: a build
# directory of its own (.ci/run uses build-tsan). The tests run with
# tsan.supp beside this file, which names what it may not report: races whose
# synchronization happens inside libraries that are not instrumented.
#
# Two kinds of tests cannot be judged under ThreadSanitizer here, since Qt is
# not instrumented; they carry a label that .ci/run's
# `ctest -LE "gui|spawns|realtime"` leaves out:
# - "gui": the widget tests, whose only threads are Qt's own image-conversion
#   pool, synchronized by Qt's futex-based locks that ThreadSanitizer cannot
#   see;
# - "spawns": tests that start programs through QProcess, which on Qt 6.4
#   clones the calling thread with CLONE_VM | CLONE_VFORK; the child then runs
#   in the parent's memory and leaves ThreadSanitizer's state of the parent
#   thread broken, so every lock it takes afterwards goes unseen.
# The threads of the synthesizer and the stream layer are covered without a
# sound server or child processes by midistream_threads_test.
option(TONVISTA_SANITIZE_THREAD "Build with ThreadSanitizer" OFF)
set(TONVISTA_TEST_SANITIZER_ENVIRONMENT "")
if(TONVISTA_SANITIZE_THREAD)
  if(TONVISTA_SANITIZE)
    message(FATAL_ERROR "TONVISTA_SANITIZE_THREAD and TONVISTA_SANITIZE cannot be combined")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  set(TONVISTA_TEST_SANITIZER_ENVIRONMENT
      "TSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/tsan.supp:halt_on_error=1:second_deadlock_stack=1")
endif()

# With TONVISTA_LIBFUZZER (clang) the fuzz targets become libFuzzer programs,
# and every target of the tree is built for them: coverage counters that guide
# libFuzzer, and ASan and UBSan so that a fault found is a crash. Off unless
# asked for, since nothing else of such a build may be shipped; meant for a
# build directory of its own (.ci/run uses build-fuzz).
option(TONVISTA_LIBFUZZER "Build the fuzz targets with libFuzzer and instrument the tree (clang)" OFF)
if(TONVISTA_LIBFUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TONVISTA_LIBFUZZER needs clang (CXX=clang++)")
  endif()
  if(TONVISTA_SANITIZE_THREAD)
    message(FATAL_ERROR "TONVISTA_LIBFUZZER builds with AddressSanitizer and cannot be combined with TONVISTA_SANITIZE_THREAD")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
