# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The include roots on a small project of their own: a library sees its own headers and those of the
# libraries it links, and no others; a folder whose sources belong to a library gives that library
# its headers; a folder's root holds none of the folders beneath it.
#   cmake -DMODULES=<the project's cmake folder> -DCXX=<compiler> -DGENERATOR=<generator>
#         -DMAKE_PROGRAM=<its build program> -DWORK=<scratch folder> -P includeroots_test.cmake

cmake_minimum_required(VERSION 3.25)

set(top "${WORK}/project")
file(REMOVE_RECURSE "${WORK}")
# put(path text): one file of the project.
function(put path text)
  file(WRITE "${top}/${path}" "${text}")
endfunction()

put(CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(roots LANGUAGES CXX)
list(APPEND CMAKE_MODULE_PATH \"${MODULES}\")
include(TonvistaWarnings)
include(TonvistaHelpers)
tonvista_add_library(low low lib/low/low.cpp)
tonvista_add_library(high high lib/high/high.cpp)
target_link_libraries(high PRIVATE tonvista::low)
tonvista_add_library(side side lib/side/side.cpp)
add_subdirectory(lib/parent)
tonvista_add_library(user user lib/user/user.cpp)
target_link_libraries(user PRIVATE tonvista::parent)
tonvista_add_library(nosee nosee lib/nosee/nosee.cpp)
target_link_libraries(nosee PRIVATE tonvista::parent)
")
put(lib/low/low.h "#pragma once\nint low();\n")
put(lib/low/low.cpp "#include \"lib/low/low.h\"\nint low() { return 1; }\n")
put(lib/high/high.cpp "#include \"lib/low/low.h\"\nint high() { return low(); }\n")
put(lib/side/side.cpp "#include \"lib/low/low.h\"\nint side() { return low(); }\n")
put(lib/parent/CMakeLists.txt "tonvista_add_library(parent parent parent.cpp inner/inner.cpp)\nadd_subdirectory(child)\n")
put(lib/parent/parent.h "#pragma once\nint parent();\n")
put(lib/parent/parent.cpp "#include \"lib/parent/parent.h\"\n#include \"lib/parent/inner/inner.h\"\nint parent() { return inner(); }\n")
put(lib/parent/inner/inner.h "#pragma once\nint inner();\n")
put(lib/parent/inner/inner.cpp "#include \"lib/parent/inner/inner.h\"\nint inner() { return 2; }\n")
put(lib/parent/child/CMakeLists.txt "tonvista_add_library(child child child.cpp)\n")
put(lib/parent/child/child.h "#pragma once\nint child();\n")
put(lib/parent/child/child.cpp "#include \"lib/parent/child/child.h\"\nint child() { return 3; }\n")
put(lib/user/user.cpp "#include \"lib/parent/parent.h\"\n#include \"lib/parent/inner/inner.h\"\nint user() { return parent() + inner(); }\n")
put(lib/nosee/nosee.cpp "#include \"lib/parent/child/child.h\"\nint nosee() { return child(); }\n")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${top} -B ${top}/build -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX}
                -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
                RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "The project of the include roots does not configure:\n${output}")
endif()

set(failures 0)
# builds(target YES|NO [header]): whether the target builds; one that must not fails on the header.
function(builds target expected)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${top}/build --target ${target}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(wrong "")
  if(expected STREQUAL "YES" AND NOT rc EQUAL 0)
    set(wrong "does not build")
  elseif(expected STREQUAL "NO")
    string(FIND "${output}" "${ARGV2}" at)
    if(rc EQUAL 0 OR at EQUAL -1)
      set(wrong "builds, or fails on something else than ${ARGV2}")
    endif()
  endif()
  if(wrong)
    message("${target} ${wrong}. Its output:\n${output}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

builds(low YES)
builds(high YES)
builds(side NO "lib/low/low.h")
builds(parent YES)
builds(user YES)
builds(child YES)
builds(nosee NO "lib/parent/child/child.h")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} target(s) of the include roots' project built otherwise than they should.")
endif()
