#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A module that is cut short, not a module at all or of another version is refused before it is
# mapped: what needs it fails with one line naming it as damaged, no crash, and nothing is left
# beside a file it was to write. What only computes still works.
#   damaged_module_test.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "damaged_module_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
cli=$work/prefix/bin/tonvista-cli
sound=$(find "$work/prefix" -name libtonvista-sound.so)
sheet=$(find "$work/prefix" -name libtonvista-sheet.so)
cp "$sound" "$work/sound.so"
cp "$sheet" "$work/sheet.so"
size=$(wc -c < "$work/sound.so")
mkdir "$work/out"

# Damages the module at $1 (a fresh copy of $2) as $3 says.
damage() {
  cp "$2" "$1"
  case $3 in
    empty) : > "$1" ;;
    header) truncate -s 64 "$1" ;;
    # Within the segments the loader maps: before the check, a bus error on the first missing page.
    segments) truncate -s 40000 "$1" ;;
    half) truncate -s $(( $(wc -c < "$2") / 2 )) "$1" ;;
    last-byte) truncate -s $(( $(wc -c < "$2") - 1 )) "$1" ;;
    text) echo "not a module" > "$1" ;;
    # The same length, so only the version differs.
    version) perl -pi -e "s/tonvista module \Q$version\E\0/'tonvista module ' . ('9' x length('$version')) . \"\\0\"/e" "$1" ;;
  esac
  cmp -s "$1" "$2" && fail "$3 left the module as it was"
  return 0
}

for how in empty header segments half last-byte text version; do
  damage "$sound" "$work/sound.so" "$how"
  for command in "play --wav $work/out/piece.wav C4" "play --mid $work/out/piece.mid --wav $work/out/piece.wav C4" "play C4" "devices"; do
    status=0
    # shellcheck disable=SC2086 # the command's words
    "$cli" $command >"$work/stdout" 2>"$work/stderr" || status=$?
    [ "$status" -eq 1 ] || fail "$command with a module damaged by $how exited $status: $(cat "$work/stderr")"
    [ "$(wc -l < "$work/stderr")" -eq 1 ] \
      && grep -qx "tonvista-cli: the sound module .*libtonvista-sound.so is damaged: reinstall tonvista" "$work/stderr" \
      || fail "$command with a module damaged by $how said: $(cat "$work/stderr")"
    [ -z "$(ls -A "$work/out")" ] || fail "$command with a module damaged by $how left: $(ls -A "$work/out")"
  done
  "$cli" chord Eb m7 | grep -q '"name": "Ebm7"' || fail "chord failed with a module damaged by $how"
done
cp "$work/sound.so" "$sound"

damage "$sheet" "$work/sheet.so" half
status=0
"$cli" progression --pdf "$work/out/sheet.pdf" C >/dev/null 2>"$work/stderr" || status=$?
[ "$status" -eq 1 ] && grep -qx "tonvista-cli: the sheet module .*libtonvista-sheet.so is damaged: reinstall tonvista" "$work/stderr" \
  || fail "a damaged sheet module gave exit $status and said: $(cat "$work/stderr")"
[ -z "$(ls -A "$work/out")" ] || fail "a damaged sheet module left: $(ls -A "$work/out")"

# The whole modules still load.
cp "$work/sheet.so" "$sheet"
"$cli" play --wav "$work/out/piece.wav" C4 || fail "the whole sound module was refused"
"$cli" progression --pdf "$work/out/sheet.pdf" C >/dev/null || fail "the whole sheet module was refused"
[ "$size" -gt 0 ]
echo "damaged_module_test: passed"
