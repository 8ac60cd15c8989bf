# SPDX-FileCopyrightText: 2026 The Tonvista developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks of the window: a private X server (Xvfb) in DISPLAY with a runtime and a
# configuration folder of its own, and a copy of the window's program to run there. The caller sets
# `work` (a folder of its own, removed at the end) and `programs` (the build whose program runs).

# Starts Xvfb, stopped with the work folder's removal when the script ends.
start_private_display() {
  display=:$(( $$ % 500 + 100 ))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
  export DISPLAY="$display" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  tries=0
  until xdpyinfo >/dev/null 2>&1 || xwininfo -root >/dev/null 2>&1; do
    tries=$((tries + 1)); [ "$tries" -le 100 ] || { echo "$0: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
  done
}

# The program from a copy of its folder, $work/app/tonvista, so the colour file it writes goes there;
# the sound module where the build puts it, at the same place relative to the copy.
copy_window_program() {
  mkdir -p "$work/app"
  cp "$programs/app/tonvista" "$work/app/"
  module=$(cd "$programs" && find lib -name libtonvista-sound.so 2>/dev/null | head -n 1)
  if [ -n "$module" ]; then
    mkdir -p "$work/$(dirname "$module")"
    cp "$programs/$module" "$work/$module"
  fi
}
