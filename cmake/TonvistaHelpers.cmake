# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tonvista_add_library(name SOURCES...): a static project library with the
# project's warnings and an alias tonvista::<short name>.
function(tonvista_add_library name alias)
  add_library(${name} STATIC ${ARGN})
  add_library(tonvista::${alias} ALIAS ${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  tonvista_set_warnings(${name})
endfunction()

# tonvista_add_test(name SOURCES... LIBS libs...): a GoogleTest program run by
# CTest, one CTest entry per test case.
function(tonvista_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  tonvista_set_warnings(${name})
  include(GoogleTest)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}")
endfunction()

# tonvista_runtime_depends(packages...): Debian packages the installed programs
# need at run time beyond the shared libraries they link.
function(tonvista_runtime_depends)
  set_property(GLOBAL APPEND PROPERTY TONVISTA_RUNTIME_DEPENDS ${ARGN})
endfunction()
