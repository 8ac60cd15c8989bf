# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The programs' modules, libraries they load on first use so that what does not need them starts
# without them. They lie under the library folder as Qt's plugins do, and at the same place relative
# to the programs in the build tree (both programs sit one folder below the top of the build, as bin/
# below the prefix).
# On a multiarch system the folder is lib/<triplet>/tonvista, as Debian keeps a package's private
# libraries: one folder deeper than lib/, where the package needs no ldconfig call.
if(CMAKE_LIBRARY_ARCHITECTURE AND NOT CMAKE_INSTALL_LIBDIR MATCHES "/${CMAKE_LIBRARY_ARCHITECTURE}$")
  set(TONVISTA_MODULE_DIR "${CMAKE_INSTALL_LIBDIR}/${CMAKE_LIBRARY_ARCHITECTURE}/tonvista")
else()
  set(TONVISTA_MODULE_DIR "${CMAKE_INSTALL_LIBDIR}/tonvista")
endif()
file(RELATIVE_PATH TONVISTA_MODULE_DIR_FROM_PROGRAMS "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${TONVISTA_MODULE_DIR}")
cmake_path(SET TONVISTA_MODULE_BUILD_DIR NORMALIZE "${PROJECT_BINARY_DIR}/cli/${TONVISTA_MODULE_DIR_FROM_PROGRAMS}")

# tonvista_add_module(target sources...): the module lib<target>.so. Only its entry point and its
# version (process/moduleversion.cpp, which the loader checks) are seen from outside; its copies of
# our libraries stay its own.
function(tonvista_add_module target)
  add_library(${target} MODULE ${ARGN} "${PROJECT_SOURCE_DIR}/process/moduleversion.cpp")
  target_compile_definitions(${target} PRIVATE TONVISTA_MODULE_VERSION="${PROJECT_VERSION}")
  tonvista_own_headers(${target} PRIVATE)
  tonvista_set_warnings(${target})
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY "${TONVISTA_MODULE_BUILD_DIR}")
  target_link_options(${target} PRIVATE -Wl,--exclude-libs,ALL)
  install(TARGETS ${target} LIBRARY DESTINATION "${TONVISTA_MODULE_DIR}")
endfunction()
