#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound libraries live in the sound module: the computing commands never load them, the commands
# that sound load the module from the build tree and from an installation, and without the module
# only those fail, each with one line saying so.
#   sound_module_test.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "sound_module_test: $*" >&2; exit 1; }
sound_libraries='libfluidsynth|libasound|libsndfile'

. "$(dirname "$0")/loadedlibraries.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for cli in "$build/cli/tonvista-cli" "$work/prefix/bin/tonvista-cli"; do
  for command in "--version" "--help" "chord Eb m7" "find C4 E4 G4" "parse C4,E4" "render C4"; do
    # shellcheck disable=SC2086 # the command's words
    if loaded "$cli" $command | grep -Eq "$sound_libraries"; then
      fail "$cli $command loads a sound library"
    fi
  done
  loaded "$cli" devices | grep -q 'libtonvista-sound' || fail "$cli devices does not load the sound module"
  "$cli" play --wav "$work/chord.wav" C4,E4,G4 || fail "$cli play --wav failed"
  [ -s "$work/chord.wav" ] || fail "$cli play --wav wrote no file"
  rm -f "$work/chord.wav"
done

# Without the module: what computes still works, what sounds fails with a line naming the module.
find "$work/prefix" -name libtonvista-sound.so -delete
cli=$work/prefix/bin/tonvista-cli
"$cli" chord Eb m7 | grep -q '"name": "Ebm7"' || fail "chord failed without the sound module"
for command in "play --wav $work/chord.wav C4" "play C4" "devices"; do
  # shellcheck disable=SC2086
  if "$cli" $command >"$work/out" 2>"$work/err"; then
    fail "$command succeeded without the sound module"
  fi
  [ "$(wc -l < "$work/err")" -eq 1 ] && grep -q '^tonvista-cli: the sound module .*libtonvista-sound.so is missing' "$work/err" \
    || fail "$command without the sound module said: $(cat "$work/err")"
done
[ ! -e "$work/chord.wav" ] || fail "play --wav wrote a file without the sound module"
echo "sound_module_test: passed"
