#!/usr/bin/env bash
# The real program and its X display: without one it says so and exits with code 1; on a
# virtual X display (Xvfb) the window carries the program's icon, a window moved by another
# client comes back to the middle at the next paint in one move, a screen smaller than the
# window keeps its top left corner on the screen, and a window destroyed from outside ends the
# program as a close does. A display that goes away under it, or a force-quit that closes its
# connection, ends it with exit code 1 and a line that says so, also under the GTK theme.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/common.sh"
use_own_session_bus
. "$(dirname "$0")/desktop.sh"

# Without a display, or with one that cannot be reached: an X display, or a Wayland one that
# Qt tries before X.
unused=$((500 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X$unused" ] || [ -e "/tmp/.X$unused-lock" ] ||
    xdpyinfo -display ":$unused" >/dev/null 2>&1; do unused=$((unused + 1)); done
for setting in "-u DISPLAY" "DISPLAY=:$unused" "-u DISPLAY WAYLAND_DISPLAY=no-compositor"; do
    name="started with env $setting"
    # shellcheck disable=SC2086  # the setting is env's words
    env $setting "$program" >"$work/log" 2>&1 &
    finish "$name" $! 1 || continue
    if ! grep -q "needs a display" "$work/log" || ! grep -q "set DISPLAY" "$work/log" ||
        ! grep -qF "xvfb-run $program" "$work/log"; then
        fail "$name: no word of the display, of DISPLAY and of xvfb-run"
    elif grep -qE "Reinstalling|make run" "$work/log"; then
        fail "$name: Qt's advice to reinstall, or the source tree's make run"
    else
        echo "ok   $name: exit code 1 and the advice"
    fi
done

# A platform plugin that is not installed is named, and the display is not blamed.
name="started with QT_QPA_PLATFORM=nonexistent"
QT_QPA_PLATFORM=nonexistent "$program" >"$work/log" 2>&1 &
if finish "$name" $! 1; then
    if ! grep -q 'plugin "nonexistent" is not installed' "$work/log"; then
        fail "$name: the missing plugin is not named"
    elif grep -qE "needs a display|cannot be reached" "$work/log"; then
        fail "$name: blames the display"
    else
        echo "ok   $name: exit code 1 and the plugin named"
    fi
fi

# A platform asked for by name whose display cannot be reached: the message names the
# setting, and does not advise xvfb-run, which would run into the same setting.
name="started with QT_QPA_PLATFORM=wayland and no compositor"
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland DISPLAY=":$unused" "$program" >"$work/log" 2>&1 &
if finish "$name" $! 1; then
    if ! grep -qF "QT_QPA_PLATFORM=wayland" "$work/log"; then
        fail "$name: the setting is not named: $(cat "$work/log")"
    elif grep -q "xvfb-run" "$work/log"; then
        fail "$name: advises xvfb-run, which keeps the setting"
    else
        echo "ok   $name: exit code 1 and the setting named"
    fi
fi

# A screen larger than the window.
start_xvfb 1024x768
if start_with_window "a screen larger than the window"; then
    middle="$(( (1024 - 511) / 2 )) $(( (768 - 306) / 2 ))"
    wait_for_position "the first paint" "$window" $middle "the middle"
    "$tool" move "$window" 10 20
    # A key repaints the window.
    wait_for_position "moved by the user" "$window" 10 20 &&
        comes_in_one_move "moved to 10 20, the window is back in the middle after a paint" "$window" "$middle" \
            act key "$window"

    # The icon's images, and two pixels of the largest: the blue frame of the program's
    # picture and the white card inside its tallest bar.
    icon=$("$tool" icon "$window" 3 64)
    centre=$("$tool" icon "$window" 64 64 | tail -n 1)
    if [ "$(echo "$icon" | tail -n 1) $centre" = "#1521cc #fefeff" ]; then
        echo "ok   the window carries the program's icon ($(echo "$icon" | head -n 1))"
    else
        fail "the window's icon (_NET_WM_ICON) is not the program's: '$(echo $icon)', centre '$centre'"
    fi

    "$tool" destroy "$window"
    finish "the window destroyed from outside" "$pid" 0 && echo "ok   the window destroyed from outside ends the program"
fi
stop_xvfb

# A screen smaller than the window.
start_xvfb 400x300
if start_with_window "a screen smaller than the window"; then
    wait_for_position "on a 400 x 300 screen" "$window" 0 0 "its top left corner" &&
        echo "ok   on a 400 x 300 screen the window stands at its top left corner"
    kill -TERM "$pid"
    finish "SIGTERM on the small screen" "$pid" 0
fi
stop_xvfb

# The display lost under the running program: its X server ends, or a force-quit (xkill)
# closes the connection of the window's client; under the GTK theme, on a desktop with a window
# manager, GTK's own connection may notice the loss first; with the accessibility bridge on and
# a screen reader reading the tree, the program's windows are still exposed on the bus when the
# display goes. Each ends with exit code 1 and the program's one line, and nothing else: no
# signal, no abort, no other program's text. In a sanitizer build the leak check unwinds
# fontconfig's allocations fully, so that the one suppression of what Qt still holds names the
# fontconfig call (desktop.sh sees to it).
reader_words="with a screen reader reading the tree"

# Waits until the screen reader has read the program's shown window; else the case fails, and 1.
reader_has_read() {  # case
    local deadline=$((SECONDS + patience))
    until grep -q "read the program's window" "$work/reader"; do
        if ! kill -0 "$reader" 2>/dev/null; then
            fail "$1: the screen reader ended before it read the program's window: $(tail -n 5 "$work/reader.log")"
            return 1
        elif [ $SECONDS -gt $deadline ]; then
            fail "$1: the screen reader did not read the program's window within $patience s"
            return 1
        fi
        sleep 0.05
    done
}

for loss in "the X server ends" "xkill closes its connection" "the X server ends under the GTK theme" \
    "the X server ends $reader_words" "xkill closes its connection $reader_words"; do
    settings=()
    reader=""
    case "$loss" in
    *"under the GTK theme")
        start_desktop 1024x768
        settings=(XDG_CURRENT_DESKTOP=GNOME) ;;
    *"$reader_words")
        start_xvfb 1024x768
        settings=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
        "$(dirname "$0")/accessibility_reader.py" >"$work/reader" 2>"$work/reader.log" &
        reader=$! ;;
    *)
        start_xvfb 1024x768 ;;
    esac
    if start_with_window "$loss" "${settings[@]}"; then
        if [ -n "$reader" ] && ! reader_has_read "$loss"; then
            kill -KILL "$pid"
            wait "$pid" 2>/dev/null
        else
            case "$loss" in
            "xkill closes its connection"*) "$tool" kill "$window" ;;
            *) stop_xvfb ;;
            esac
            if finish "$loss" "$pid" 1; then
                if [ "$(grep -c "lost its connection to the display" "$work/log")" != 1 ]; then
                    fail "$loss: not one line that the display was lost: $(cat "$work/log")"
                elif [ "$(grep -cv '^$' "$work/log")" != 1 ]; then
                    fail "$loss: more than the program's line: $(cat "$work/log")"
                elif [ -n "$reader" ] && ! kill -0 "$reader" 2>/dev/null; then
                    fail "$loss: the screen reader no longer ran when the program had ended: $(tail -n 5 "$work/reader.log")"
                else
                    echo "ok   $loss: exit code 1 and the program's one line"
                fi
            fi
        fi
    fi
    [ -n "$reader" ] && { kill "$reader" 2>/dev/null; wait "$reader" 2>/dev/null; }
    [ -n "$xvfb" ] && stop_xvfb
    [ -n "$desktop_wm" ] && stop_window_manager
done

report
