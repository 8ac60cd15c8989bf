#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and uses the installed programs
# from there, with a clean environment and the build tree out of their way.
#   install_test.sh BUILD_DIR
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix=$work/prefix
for file in bin/tonvista bin/tonvista-cli \
    share/applications/org.tonvista.Tonvista.desktop \
    share/metainfo/org.tonvista.Tonvista.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.tonvista.Tonvista.svg \
    share/icons/hicolor/16x16/apps/org.tonvista.Tonvista.png \
    share/icons/hicolor/256x256/apps/org.tonvista.Tonvista.png \
    share/man/man1/tonvista.1.gz share/man/man1/tonvista-cli.1.gz \
    share/doc/tonvista/copyright share/doc/tonvista/changelog.gz; do
  [ -s "$prefix/$file" ] || fail "$file is not installed"
done
for file in share/man/man1/tonvista.1.gz share/man/man1/tonvista-cli.1.gz share/doc/tonvista/changelog.gz; do
  gzip -t "$prefix/$file" || fail "$file is not gzip-compressed"
done

# Nothing installed may point back into the build tree.
for program in "$prefix/bin/tonvista" "$prefix/bin/tonvista-cli"; do
  if readelf -d "$program" | grep -E 'R(UN)?PATH' | grep -q "$(cd "$build" && pwd)"; then
    fail "$program has a run path into the build tree"
  fi
done

home=$work/home
mkdir -p "$home"
# Runs a program with a clean environment in place of the subshell it is called in: $(clean ...),
# clean ... | ..., or clean ... &, where $! is then the program's own process id.
clean() { cd / && exec env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }

[ "$(clean "$prefix/bin/tonvista-cli" --version)" = "2.0" ] || fail "tonvista-cli --version"
clean "$prefix/bin/tonvista-cli" chord Eb m7 | grep -q '"name": "Ebm7"' || fail "tonvista-cli chord"

# The installed program keeps its colours in the XDG config folder, written
# when it closes (here at SIGTERM, which closes the window the normal way).
config=$work/xdg
clean XDG_CONFIG_HOME="$config" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$prefix/bin/tonvista" &
pid=$!
# A SIGTERM before the program catches it would end it at once: wait until SigCgt has the signal's
# bit (15, so 0x4000), for a minute at most.
catches_term() {
  status=$(cat "/proc/$pid/status" 2>/dev/null) || fail "tonvista ended before it caught SIGTERM"
  ! printf '%s\n' "$status" | grep -q '^State:[[:space:]]*Z' || fail "tonvista ended before it caught SIGTERM"
  caught=$(printf '%s\n' "$status" | sed -n 's/^SigCgt:[[:space:]]*//p')
  [ $((0x${caught#"${caught%????}"} & 0x4000)) -ne 0 ]
}
tries=0
until catches_term; do
  tries=$((tries + 1))
  [ "$tries" -le 600 ] || fail "tonvista did not catch SIGTERM within a minute"
  sleep 0.1
done
kill -TERM "$pid"
wait "$pid" || fail "tonvista did not end cleanly after SIGTERM"
[ -f "$config/tonvista/tonvista.config" ] || fail "no colour file in the XDG config folder"
[ "$(wc -c < "$config/tonvista/tonvista.config")" -eq 20 ] || fail "the colour file is not the 20-byte default"
[ ! -e "$prefix/bin/tonvista.config" ] || fail "the colour file went beside the installed program"
echo "install_test: passed"
