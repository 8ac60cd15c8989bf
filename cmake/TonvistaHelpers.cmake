# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tonvista_add_library(name alias SOURCES...): a static project library with
# the project's warnings and the alias tonvista::<alias>; position independent,
# since the sound module is made of them too.
function(tonvista_add_library name alias)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  add_library(tonvista::${alias} ALIAS ${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  tonvista_set_warnings(${name})
endfunction()

# tonvista_add_test(name SOURCES... LIBS libs... [ENVIRONMENT VAR=value...]
#                   [RUN_SERIAL] [LABEL labels...]): a GoogleTest program run by
# CTest, one CTest entry per test case. RUN_SERIAL keeps its cases from
# running beside other tests, for those that measure live sound. LABEL marks
# its cases for `ctest -L`/`-LE`: the ThreadSanitizer run leaves out "gui" and
# "spawns" (see TonvistaSanitizers.cmake), and both sanitizer runs of .ci/run
# leave out "realtime", the programs that play live sound or wait in real
# time, which the plain run covers.
function(tonvista_add_test name)
  cmake_parse_arguments(ARG "RUN_SERIAL" "" "SOURCES;LIBS;ENVIRONMENT;LABEL" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  tonvista_set_warnings(${name})
  # The test runs under `cmake -E env`, since the ENVIRONMENT property of
  # discovered tests cannot hold more than one variable.
  set(emulator "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ${TONVISTA_TEST_SANITIZER_ENVIRONMENT}
      ${ARG_ENVIRONMENT})
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${emulator}")
  set(properties "")
  if(ARG_RUN_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  if(ARG_LABEL)
    # Test discovery splits a list of labels into words of their own, so the labels go on the
    # discovered cases (the list ${name}_TESTS) from a file CTest reads after theirs.
    set(labels_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake")
    file(CONFIGURE OUTPUT "${labels_file}"
         CONTENT "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${ARG_LABEL}\")\nendif()\n"
         @ONLY)
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${labels_file}")
  endif()
endfunction()

# tonvista_runtime_depends(packages...): Debian packages the installed programs
# need at run time beyond the shared libraries they link.
function(tonvista_runtime_depends)
  set_property(GLOBAL APPEND PROPERTY TONVISTA_RUNTIME_DEPENDS ${ARGN})
endfunction()

# tonvista_add_fuzzer(name SOURCES... LIBS libs... CORPUS folder): a fuzz
# target whose sources define LLVMFuzzerTestOneInput. With TONVISTA_LIBFUZZER
# (clang) it is a libFuzzer program; otherwise a plain program that runs every
# file of the folders it is given through the same function, and fails on an
# empty corpus. Either way CTest replays the corpus, so every build checks it.
# Each target and its corpus are listed, a tab between them, in
# <build>/fuzz/corpora, where .ci/run finds the seeds of the targets it fuzzes.
function(tonvista_add_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  set_property(GLOBAL APPEND_STRING PROPERTY TONVISTA_FUZZ_CORPORA "${name}\t${ARG_CORPUS}\n")
  if(TONVISTA_LIBFUZZER)
    add_executable(${name} ${ARG_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name}.corpus COMMAND ${name} -runs=0 "${ARG_CORPUS}")
  else()
    add_executable(${name} ${ARG_SOURCES} "${PROJECT_SOURCE_DIR}/fuzz/corpusreplayer.cpp")
    add_test(NAME ${name}.corpus COMMAND ${name} "${ARG_CORPUS}")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  tonvista_set_warnings(${name})
endfunction()

# tonvista_install_gzipped(FILE DESTINATION): installs FILE compressed as
# FILE.gz, the way Debian ships manual pages and changelogs: gzip -9 without
# the name and time stamp, so the same file always gives the same bytes.
# FILE may be made by a custom command of the same folder.
find_program(TONVISTA_GZIP gzip REQUIRED)
function(tonvista_install_gzipped file destination)
  get_filename_component(name "${file}" NAME)
  set(work "${CMAKE_CURRENT_BINARY_DIR}/gzipped")
  add_custom_command(
    OUTPUT "${work}/${name}.gz"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${work}"
    COMMAND ${CMAKE_COMMAND} -E copy "${file}" "${work}/${name}"
    COMMAND "${TONVISTA_GZIP}" -9nf "${work}/${name}"
    DEPENDS "${file}"
    COMMENT "Compressing ${name}"
    VERBATIM)
  string(MAKE_C_IDENTIFIER "gzip_${name}" target)
  add_custom_target(${target} ALL DEPENDS "${work}/${name}.gz")
  install(FILES "${work}/${name}.gz" DESTINATION "${destination}")
endfunction()
