# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Headers are included by their path from the top of the tree ("chords/theory/notetables.h"), but no
# target sees the whole tree: each folder's headers are linked, at configure time, into an include
# root of the folder's own in the build tree (build/include/chords_theory/chords/theory/*.h), and a
# target puts on its include path the roots of its own folders alone. A library gives its roots to
# what links it, so a file sees its own folder's headers and those of the libraries it links, and an
# include of anything else is not found. The headers are linked one by one rather than the folder,
# so that a folder's root holds none of the folders beneath it, which are rooms of their own.
# The links follow the headers: a header added or removed reconfigures the build. Generated headers
# (ui_*.h) are found, as before, in the target's own autogen folder.

# tonvista_include_root(folder out): the include root of a folder of the tree (relative to the top),
# made on the first call of a configure run.
function(tonvista_include_root folder out)
  string(MAKE_C_IDENTIFIER "${folder}" id)
  set(root "${PROJECT_BINARY_DIR}/include/${id}")
  get_property(made GLOBAL PROPERTY TONVISTA_INCLUDE_ROOT_${id})
  if(NOT made)
    set_property(GLOBAL PROPERTY TONVISTA_INCLUDE_ROOT_${id} TRUE)
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}/${folder}")
    file(GLOB headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    foreach(header IN LISTS headers)
      cmake_path(GET header FILENAME name)
      file(CREATE_LINK "${header}" "${root}/${folder}/${name}" SYMBOLIC)
    endforeach()
  endif()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# tonvista_own_headers(target PUBLIC|PRIVATE|INTERFACE): puts on the target's include path the roots
# of the folder it is defined in and of every folder of the tree that holds one of its sources, so a
# folder whose sources belong to a library gives it its headers too.
function(tonvista_own_headers target scope)
  cmake_path(RELATIVE_PATH CMAKE_CURRENT_SOURCE_DIR BASE_DIRECTORY "${PROJECT_SOURCE_DIR}"
             OUTPUT_VARIABLE own)
  set(folders "${own}")
  get_target_property(sources ${target} SOURCES)
  if(NOT sources)
    set(sources "")
  endif()
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${source}" NORMALIZE generated)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source}" NORMALIZE inside)
    if(inside AND NOT generated)
      cmake_path(GET source PARENT_PATH folder)
      cmake_path(RELATIVE_PATH folder BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
      list(APPEND folders "${folder}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(REMOVE_ITEM folders "" ".")
  foreach(folder IN LISTS folders)
    tonvista_include_root("${folder}" root)
    target_include_directories(${target} ${scope} "${root}")
  endforeach()
endfunction()

# tonvista_add_library(name alias SOURCES...): a static project library with
# the project's warnings and the alias tonvista::<alias>; position independent,
# since the sound module is made of them too.
function(tonvista_add_library name alias)
  add_library(${name} STATIC ${ARGN})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  add_library(tonvista::${alias} ALIAS ${name})
  tonvista_own_headers(${name} PUBLIC)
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
  tonvista_own_headers(${name} PRIVATE)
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
  tonvista_own_headers(${name} PRIVATE)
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
