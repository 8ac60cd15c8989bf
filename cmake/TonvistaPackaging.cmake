# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built with CPack (`make deb`). Included at the end of the
# top-level CMakeLists.txt, after every folder has named the Debian packages
# it needs at run time with tonvista_runtime_depends().

get_property(runtime_depends GLOBAL PROPERTY TONVISTA_RUNTIME_DEPENDS)
list(REMOVE_DUPLICATES runtime_depends)
list(JOIN runtime_depends ", " runtime_depends)

set(CPACK_PACKAGE_NAME "tonvista")
set(CPACK_PACKAGE_VENDOR "The Tonvista developers")
set(CPACK_PACKAGE_CONTACT "The Tonvista developers <tonvista@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chord reference for keyboard players")
# One string: CPack indents each line of it for the control file, where
# Debian wants the lines of the long description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Tonvista names a chord, spells its tones, lights them on a two-octave
keyboard, steps through its inversions and plays it, struck or as an
arpeggio, through a built-in synthesizer or any MIDI output. tonvista-cli
scripts the same engine.")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_SECTION "sound")
# Shared libraries are found by dpkg-shlibdeps; what is loaded at run time
# (plugins, the SoundFont, fonts) is named by the folders.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${runtime_depends}")
# The programs go into the package stripped; the build tree keeps them with
# their debug information. (CPack's own -dbgsym package is not used: CMake
# 3.25 writes its md5sums with the build tree's paths, which dpkg and
# lintian reject.)
set(CPACK_STRIP_FILES ON)
include(CPack)
