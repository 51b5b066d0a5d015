#!/usr/bin/env bash
# The real program under two window managers, on a desktop of two monitors: from the moment
# its window is shown it stands in the middle of the main monitor, where its first paint puts
# it, and never anywhere else; resized by another X client (fluxbox lets one do it, whatever
# the window's size hints say), it takes its own size back.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/desktop.sh"
export HOME="$work"  # where fluxbox writes its settings

# The window is 511 x 306 under its menu bar; the middle of the main 1280 x 1024 monitor, on
# the right of the other, is 1664 359 from the desktop's corner: the window's corner stands
# there, inside the frame the window manager draws.
middle="1664 359"
# Each window manager, with whether it lets another client resize the window: openbox refuses,
# as the window's size hints ask, so there is no resize for the program to take back, and that
# case runs under fluxbox only.
while read -r resize manager; do
    start_xvfb 2560x1024 -noreset
    { xrandr --setmonitor other "1280/338x1024/270+0+0" screen &&
        xrandr --setmonitor '*main' "1280/338x1024/270+1280+0" none; } >/dev/null ||
        { echo "xrandr could not set the monitors"; exit 1; }
    start_window_manager $manager
    name="${manager%% *}"
    "$program" 2>"$work/log" &
    pid=$!
    # Watched until the program has painted the window, and the window manager has done what
    # the paint asked of it.
    "$tool" placements "$pid" >"$work/placements"
    answered=$?
    read -r x y _ < <(tail -n 1 "$work/placements")
    at="$x $y"
    if [ ! -s "$work/placements" ]; then
        fail "$name: no window of the program on the screen"
    elif [ "$answered" -ne 0 ]; then
        fail "$name: the program or the window manager did not answer in time; the window stood at (window, frame): $(paste -s -d ';' "$work/placements")"
    elif [ "$(sort -u "$work/placements" | wc -l)" -ne 1 ]; then
        fail "$name: the window stood at (window, frame): $(paste -s -d ';' "$work/placements")"
    elif [ "$at" != "$middle" ]; then
        fail "$name: the window stands at $at, not in the middle of the main monitor ($middle)"
    else
        echo "ok   $name: the window stands in the middle from the moment it is shown"
    fi
    resized="$name: resized to 400 x 600 by another client, the window takes its own size back"
    if [ "$resize" = lets-resize ] && [ -s "$work/placements" ] && window=$("$tool" find "$pid"); then
        size=$("$tool" size "$window")
        # The window has that size, as the X server gives it, then its own again.
        goes_through "$resized" sizes "$window" "400 600,$size" "$tool" resize "$window" 400 600 &&
            echo "ok   $resized ($size)"
    fi
    kill -TERM "$pid"
    finish "$name: SIGTERM" "$pid" 0
    stop_window_manager
    stop_xvfb
done <<'EOF_MANAGERS'
refuses openbox --sm-disable
lets-resize fluxbox
EOF_MANAGERS

report
