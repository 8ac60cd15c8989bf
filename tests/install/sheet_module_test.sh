#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# QtGui and QtSvg live in the sheet module: the commands that draw no sheet never load them, a chord
# sheet loads the module from the build tree and from an installation, and without the module only
# the sheet options fail, each with one line saying so.
#   sheet_module_test.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "sheet_module_test: $*" >&2; exit 1; }
gui_libraries='libQt6Gui|libQt6Svg|libQt6DBus'
# A desktop session's runtime folder, so Qt's off-screen platform has nothing to warn about.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

. "$(dirname "$0")/loadedlibraries.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for cli in "$build/cli/tonvista-cli" "$work/prefix/bin/tonvista-cli"; do
  for command in "--version" "chord Eb m7" "find C4 E4 G4" "parse C4,E4" "progression C G" "progression --help"; do
    # shellcheck disable=SC2086 # the command's words
    if loaded "$cli" $command | grep -Eq "$gui_libraries"; then
      fail "$cli $command loads QtGui or QtSvg"
    fi
  done
  loaded "$cli" progression --svg "$work/sheet.svg" C G | grep -q 'libtonvista-sheet' \
    || fail "$cli progression --svg does not load the sheet module"
  grep -q '<svg' "$work/sheet.svg" || fail "$cli progression --svg wrote no SVG"
  rm -f "$work/sheet.svg"
done

# Without the module: what draws no sheet still works, a sheet fails with a line naming the module.
find "$work/prefix" -name libtonvista-sheet.so -delete
cli=$work/prefix/bin/tonvista-cli
"$cli" progression C G | grep -q '"symbol": "C"' || fail "progression failed without the sheet module"
for option in pdf svg png; do
  if "$cli" progression "--$option" "$work/sheet.$option" C G >"$work/out" 2>"$work/err"; then
    fail "--$option succeeded without the sheet module"
  fi
  [ "$(wc -l < "$work/err")" -eq 1 ] && grep -q '^tonvista-cli: the sheet module .*libtonvista-sheet.so is missing' "$work/err" \
    || fail "--$option without the sheet module said: $(cat "$work/err")"
  [ ! -e "$work/sheet.$option" ] || fail "--$option wrote a file without the sheet module"
done
echo "sheet_module_test: passed"
