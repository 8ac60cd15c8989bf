# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes tonvista-cli(1) with help2man from the tool's own --help texts, one
# section per command, so the page always describes every command and option.
# cmake -DCLI=path/to/tonvista-cli -DHELP2MAN=path/to/help2man -DOUTPUT=tonvista-cli.1 -DWORK=dir
#       -P TonvistaManPage.cmake

execute_process(COMMAND "${CLI}" --help OUTPUT_VARIABLE overview RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${CLI} --help failed")
endif()

set(include_text "[COMMANDS]\n")
string(REGEX MATCHALL "\n  [a-z]+ " command_lines "${overview}")
foreach(line IN LISTS command_lines)
  string(STRIP "${line}" command)
  execute_process(COMMAND "${CLI}" ${command} --help OUTPUT_VARIABLE help)
  string(REPLACE "\\" "\\\\" help "${help}")
  string(APPEND include_text ".SS ${command}\n.nf\n${help}.fi\n")
endforeach()
file(WRITE "${WORK}/tonvista-cli.h2m" "${include_text}")

execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=1 --source=Tonvista "--manual=User Commands"
          "--name=command-line front of the Tonvista chord engine and tone generator"
          --include=${WORK}/tonvista-cli.h2m --output=${OUTPUT} "${CLI}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "help2man failed for ${CLI}")
endif()
