# What the process tests share, sourced first: a work folder ($work, where the program writes
# its stderr to $work/log) removed at the end with any X server or window manager the test
# started, reporting a failed case with the program's stderr, waiting for the program to end
# by itself, and the closing count.

work=$(mktemp -d)
# The environment CTest gives every test, also when a script is run by hand.
unset QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
      QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_DEVICE_PIXEL_RATIO \
      QT_FONT_DPI QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_IM_MODULE XMODIFIERS QT_FATAL_WARNINGS \
      QT_LOGGING_RULES GTK_THEME GTK_IM_MODULE XDG_CURRENT_DESKTOP DESKTOP_SESSION \
      BROWSER DEFAULT_BROWSER MERROWBY_SEED MERROWBY_STEPS MERROWBY_TEST_QT_PLATFORM LANGUAGE WAYLAND_DISPLAY
export LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime" && mkdir -m 700 "$XDG_RUNTIME_DIR"
# Without a session bus of the caller's (or of dbus-run-session's), none at all: D-Bus would
# start one tied to the test's X display, which dies with it.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=$XDG_RUNTIME_DIR/no-session-bus}"
# On a session bus of the test's own (dbus-run-session), the services it starts (the
# accessibility bus, dconf) keep their sockets in this test's runtime folder: in the one CTest
# gives every test, two tests' accessibility buses would take each other's socket. Never on a
# desktop's own bus.
use_own_session_bus() {
    case "${DBUS_SESSION_BUS_ADDRESS:-}" in
    "" | *no-session-bus | "unix:path=/run/user/$(id -u)/bus"*) return 0 ;;
    esac
    dbus-update-activation-environment XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" HOME="$HOME" \
        ${XDG_CONFIG_HOME:+XDG_CONFIG_HOME="$XDG_CONFIG_HOME"} ${DISPLAY:+DISPLAY="$DISPLAY"}
}
xvfb=""
desktop_wm=""
failures=0
# How long a wait waits for what the program, the X server or the window manager do, on a
# loaded machine too.
patience=20
end_test() {
    [ -n "$desktop_wm" ] && kill "$desktop_wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap end_test EXIT

fail() {
    echo "FAIL $1"
    [ -s "$work/log" ] && sed 's/^/    /' "$work/log"
    failures=$((failures + 1))
}

# Waits for the program to end by itself, then checks its exit code (one of those given, as 0
# or 0|143) and that it reported nothing (no sanitizer report, no unhandled exception). 1 after
# a failure.
finish() {  # case pid expected-code
    local name="$1" pid="$2" expected="$3" code deadline=$((SECONDS + patience))
    while kill -0 "$pid" 2>/dev/null && [ $SECONDS -le $deadline ]; do
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        fail "$name: the program did not end within $patience s"
        return 1
    fi
    wait "$pid"
    code=$?
    [[ "|$expected|" == *"|$code|"* ]] || { fail "$name: exit code $code, not $expected"; return 1; }
    if grep -qE "LeakSanitizer|AddressSanitizer|runtime error:|unhandled" "$work/log"; then
        fail "$name: a report on stderr"
        return 1
    fi
    return 0
}

# Starts an X server of the test's own (Xvfb) with one screen of that size and points DISPLAY
# at it; further options go to Xvfb.
start_xvfb() {  # size, e.g. 1024x768; Xvfb's options
    local size="$1"
    shift
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    local deadline=$((SECONDS + patience))
    until grep -q '^[0-9][0-9]*$' "$work/display"; do
        if [ $SECONDS -gt $deadline ] || ! kill -0 "$xvfb" 2>/dev/null; then
            echo "Xvfb did not start within $patience s"
            cat "$work/xvfb.log"
            exit 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$work/display")"
}

stop_xvfb() {
    end_process "$xvfb" Xvfb
    xvfb=""
    unset DISPLAY
}

# Ends a helper the test started (an X server, a window manager) with SIGTERM, and where it has
# not ended within $patience s, with SIGKILL and a line that says so.
end_process() {  # pid name
    local deadline=$((SECONDS + patience))
    kill "$1" 2>/dev/null
    while kill -0 "$1" 2>/dev/null; do
        if [ $SECONDS -gt $deadline ]; then
            echo "note: $2 did not end within $patience s of SIGTERM, and was killed"
            kill -KILL "$1" 2>/dev/null
            break
        fi
        sleep 0.05
    done
    wait "$1" 2>/dev/null
    return 0
}

# The caller sets $tool (x_window_tool).
# An action of the tool that returns once the program has handled it (handled, pointer,
# click, key, keys): where the program or the window manager did not answer in time, the case
# fails, and 1.
act() {  # tool command and its arguments
    "$tool" "$@" && return 0
    fail "x_window_tool $*: no answer in time"
    return 1
}

# Waits until the window stands at x y; else the case fails with where it stands, and 1.
wait_for_position() {  # case window x y [words for the place]
    local at="" deadline=$((SECONDS + patience))
    while [ $SECONDS -le $deadline ]; do
        at=$("$tool" position "$2")
        [ "$at" = "$3 $4" ] && return 0
        sleep 0.1
    done
    fail "$1: after $patience s the window stands at $at, not at $3 $4${5:+, $5}"
    return 1
}

# Starts the tool's watch of the window (moves or sizes) and waits until it watches; else the
# case fails, and 1. $watcher is the watch, $work/watched what it prints.
start_watching() {  # case command window x y
    local name="$1" deadline=$((SECONDS + patience))
    shift
    "$tool" "$@" >"$work/watched" &
    watcher=$!
    until grep -q '^watching$' "$work/watched"; do
        if ! kill -0 "$watcher" 2>/dev/null || [ $SECONDS -gt $deadline ]; then
            kill "$watcher" 2>/dev/null
            wait "$watcher" 2>/dev/null
            fail "$name: x_window_tool $* did not start watching"
            return 1
        fi
        sleep 0.05
    done
}

# Waits, in the shell that started it, for the watch to end: 0 where the window got where it
# was watched for. $seen is what the watch saw, the changes comma-separated.
watched() {
    local code
    wait "$watcher"
    code=$?
    seen=$(grep -v '^watching$' "$work/watched" | paste -sd, -)
    return $code
}

# The action (a command and its arguments, which fails the case where it goes wrong) takes the
# window, as the X server moves or resizes it (the tool's moves or sizes), through the places or
# sizes given and no others, to the last, which it keeps once the program has handled all. Else
# the case fails with what the X server did, and 1.
goes_through() {  # case moves|sizes window "x y[,x y...]" action...
    local name="$1" watch="$2" window="$3" expected="$4" last="${4##*,}" now
    shift 4
    start_watching "$name" "$watch" "$window" $last || return 1
    if ! "$@"; then
        kill "$watcher" 2>/dev/null
        wait "$watcher" 2>/dev/null
        return 1
    fi
    if ! watched || [ "$seen" != "$expected" ]; then
        fail "$name: in $patience s the window's $watch were ${seen:-none}, not $expected"
        return 1
    fi
    act handled "$window" || return 1
    if [ "$watch" = moves ]; then now=$("$tool" position "$window"); else now=$("$tool" size "$window"); fi
    [ "$now" = "$last" ] && return 0
    fail "$name: the window came to $last, then went on to $now"
    return 1
}

# The action brings the window from where it stands to x y in one move.
comes_in_one_move() {  # case window "x y" action...
    goes_through "$1" moves "$2" "$3" "${@:4}" && echo "ok   $1, in one move"
}

# Waits until the program shows a menu other than the one given, and sets $menu to it: "ID x y
# width height"; else the case fails, and 1.
wait_for_menu() {  # case the-menu-shown-before-or-""
    local deadline=$((SECONDS + patience))
    while [ $SECONDS -le $deadline ]; do
        menu=$("$tool" popups "$pid" | grep -v "^$2 " | head -n 1)
        [ -n "$menu" ] && return 0
        sleep 0.1
    done
    fail "$1: no menu ${2:+other than $2 }shown after $patience s"
    return 1
}

# Waits until the program shows no menu; else the case fails, and 1.
wait_for_no_menu() {  # case
    local deadline=$((SECONDS + patience)) shown
    while [ $SECONDS -le $deadline ]; do
        shown=$("$tool" popups "$pid")
        [ -z "$shown" ] && return 0
        sleep 0.1
    done
    fail "$1: after $patience s the program still shows the menu $shown"
    return 1
}

# The program's shown top-level windows (menus aside), one a line: "ID title".
windows() { "$tool" windows "$pid"; }

# Waits until the program shows these windows, or that many of them (a number); else the case
# fails with the windows it shows, and 1.
wait_for_windows() {  # case expected
    local deadline=$((SECONDS + patience)) shown
    while [ $SECONDS -le $deadline ]; do
        shown=$(windows)
        if [[ "$2" =~ ^[0-9]+$ ]]; then
            [ "$(grep -c . <<<"$shown")" -eq "$2" ] && return 0
        else
            [ "$shown" = "$2" ] && return 0
        fi
        sleep 0.1
    done
    fail "$1: after $patience s the program's windows are: $(paste -sd ';' <<<"$shown")"
    return 1
}

# Opens the About page of the program's window as the user does: the Help menu, the last on the
# bar (the first menu opened with a click, then Left), and its last item, About. Without the
# About page the case fails, and 1.
open_about_page() {  # case
    local height help help_height
    read -r _ height < <("$tool" size "$window")
    act click "$window" 20 $(((height - 306) / 2)) && wait_for_menu "$1: the first menu" "" &&
        act keys Left && wait_for_menu "$1: the Help menu" "${menu%% *}" &&
        read -r help _ _ _ help_height <<<"$menu" && act click "$help" 20 $((help_height - 10)) &&
        wait_for_windows "$1: the About page" "$window About Merrowby"
}

# Clicks the About page's link, which stands in the middle of the page, 105 pixels below the
# menu bar.
click_about_link() {
    local height
    read -r _ height < <("$tool" size "$window")
    act click "$window" 255 $((height - 306 + 105))
}

# Starts the program, with these variables set (as env takes them), and waits for its window:
# sets $pid and $window. Without a window the case fails, the program is killed, and 1.
start_with_window() {  # case [NAME=VALUE...]
    local name="$1"
    shift
    env "$@" "$program" 2>"$work/log" &
    pid=$!
    window=$("$tool" find "$pid")
    [ -n "$window" ] && return 0
    fail "$name: no window of the program on the screen"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    return 1
}

# The closing line: every case as expected (or the given words), else the count of failures.
report() {  # [words for success]
    [ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
    echo "${1:-every case as expected}"
}
