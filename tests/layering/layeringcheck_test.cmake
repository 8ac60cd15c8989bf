# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The layering check on small trees: one that follows its plan passes; includes that point up or
# sideways, by a path from the top or beside the file, outside headers where the plan keeps them out
# and a file in no room fail, each named with its line; a plan in a circle or naming a room it does
# not hold fails.
#   cmake -DCHECK=<TonvistaLayering.cmake> -DWORK=<scratch folder> -P layeringcheck_test.cmake

cmake_minimum_required(VERSION 3.25)

set(failures 0)

# tree(name files...): a scratch tree; the arguments are pairs of a path and its text (a CMake list,
# so the texts hold no semicolon).
function(tree name)
  set(top "${WORK}/${name}")
  file(REMOVE_RECURSE "${top}")
  set(arguments ${ARGN})
  while(arguments)
    list(POP_FRONT arguments path text)
    file(WRITE "${top}/${path}" "${text}")
  endwhile()
endfunction()

# check(name PASS|FAIL [SAYS texts...] [NOT_SAYS texts...]): runs the check on a tree and its plan,
# with the headers of a Qt Widgets of the tests' own (QLabel).
function(check name outcome)
  cmake_parse_arguments(ARG "" "" "SAYS;NOT_SAYS" ${ARGN})
  file(WRITE "${WORK}/qt/QtWidgets/QLabel" "")
  file(WRITE "${WORK}/qt/QtWidgets/QtWidgets" "")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK}/${name} -DPLAN=${WORK}/${name}/plan.txt
                          -DQT_WIDGETS_DIR=${WORK}/qt/QtWidgets -P ${CHECK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(wrong "")
  if(outcome STREQUAL "PASS" AND NOT rc EQUAL 0)
    list(APPEND wrong "failed")
  elseif(outcome STREQUAL "FAIL" AND rc EQUAL 0)
    list(APPEND wrong "passed")
  endif()
  foreach(text IN LISTS ARG_SAYS)
    string(FIND "${output}" "${text}" at)
    if(at EQUAL -1)
      list(APPEND wrong "did not say `${text}`")
    endif()
  endforeach()
  foreach(text IN LISTS ARG_NOT_SAYS)
    string(FIND "${output}" "${text}" at)
    if(NOT at EQUAL -1)
      list(APPEND wrong "said `${text}`")
    endif()
  endforeach()
  if(wrong)
    list(JOIN wrong ", " wrong)
    message("${name}: the check ${wrong}. Its output:\n${output}")
    math(EXPR count "${failures} + 1")
    set(failures ${count} PARENT_SCOPE)
  endif()
endfunction()

set(plan "lib/low:\nlib/high: lib/low  # the high room stands on the low one\nlib/side: lib/low\n")
set(good
  plan.txt "${plan}"
  lib/low/low.h "#pragma once\n"
  lib/low/deep/inner.h "#pragma once\n#include \"lib/low/low.h\"\n"
  lib/high/high.h "#pragma once\n#include \"lib/low/low.h\"\n#include \"ui_high.h\"\n"
  lib/high/high.cpp "#include \"lib/high/high.h\"\n#include \"high.h\"\n#include \"lib/low/deep/inner.h\"\n"
  lib/side/side.h "#pragma once\n  #  include \"../low/low.h\" // beside the file\n")

tree(follows ${good})
check(follows PASS SAYS "The includes of 5 files follow the plan")

tree(strays ${good}
  lib/low/bad.cpp "// the low room\n#include \"lib/low/low.h\"\n#include \"lib/high/high.h\"\n"
  lib/side/side.cpp "#include \"lib/side/side.h\"\n#include \"lib/high/high.h\"\n"
  lib/low/deep/relative.cpp "#include \"../../high/high.h\"\n"
  lib/stray/stray.cpp "#include \"lib/low/low.h\"\n")
check(strays FAIL
  SAYS "lib/low/bad.cpp:3: #include \"lib/high/high.h\" points up: lib/high stands on lib/low"
       "lib/side/side.cpp:2: #include \"lib/high/high.h\" points sideways: lib/side does not stand on lib/high"
       "lib/low/deep/relative.cpp:1: #include \"../../high/high.h\" points up: lib/high stands on lib/low"
       "lib/stray/stray.cpp: lies in no room of the plan"
       "4 fault(s) against the plan"
  NOT_SAYS "high.cpp" "side.h" "inner.h")

tree(circle plan.txt "lib/low: lib/side\nlib/high: lib/low\nlib/side: lib/high\n" lib/low/low.h "")
check(circle FAIL SAYS "stands on itself")

tree(unknown plan.txt "lib/low:\nlib/high: lib/low lib/nowhere\n" lib/low/low.h "")
check(unknown FAIL SAYS "plan.txt:2: lib/high stands on lib/nowhere, which the plan does not hold")

set(outside "standard library only: lib/low\nQt Widgets: lib/high\n")
tree(outside ${good}
  plan.txt "${plan}${outside}"
  lib/low/standard.cpp "#include <vector>\n#include <cstdint>\n#include \"lib/low/low.h\"\n"
  lib/low/qt.cpp "#include <vector>\n#include <QString>\n"
  lib/high/window.cpp "#include <QLabel>\n#include <QtWidgets/QLabel>\n#include <QtWidgets>\n#include <QString>\n"
  lib/side/window.cpp "#include <QString>\n#include <string>\n#include <QtWidgets/QLabel>\n")
check(outside FAIL
  SAYS "lib/low/qt.cpp:2: #include <QString> is not the C++ standard library's, the only one lib/low uses"
       "lib/side/window.cpp:3: #include <QtWidgets/QLabel> is Qt Widgets', which only lib/high use"
       "2 fault(s) against the plan"
  NOT_SAYS "standard.cpp" "lib/high/window.cpp")

tree(misnamed plan.txt "lib/low:\nQt Widgets: lib/nowhere\n" lib/low/low.h "")
check(misnamed FAIL SAYS "plan.txt:2: names lib/nowhere, which the plan does not hold")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the layering check went wrong.")
endif()
