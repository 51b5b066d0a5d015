#!/usr/bin/env bash
# The real program on a desktop as users have it (openbox, the GTK theme), where a browser
# starts: the user opens the About page and clicks its link, and the browser (a stand-in that
# writes down its arguments and its environment) starts with the program's environment as the
# caller gave it. The program keeps GTK's accessibility bridge to itself: a browser started
# from it has the caller's NO_AT_BRIDGE, none where the caller had none, so that a screen
# reader reads the browser too. The program changes that variable only while it has one
# thread, where no other thread's getenv can race it (environment_watch writes the changes
# down).
set -u
program="$1"
tool="$2"
watch="$3"
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/desktop.sh"
export XDG_CURRENT_DESKTOP=GNOME
# The watch is loaded first, before a sanitizer's runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"

# The stand-ins: the desktop's xdg-open, and a browser that BROWSER names.
mkdir "$work/bin" "$work/browser"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
/usr/bin/env >"$work/started.env"
printf '%s\n' "\$@" >"$work/started.args"
/bin/mv "$work/started.env" "$work/browser.env"
EOF
chmod +x "$work/bin/xdg-open"
cp "$work/bin/xdg-open" "$work/browser/browser"

# Waits at most 10 s for the stand-in to have started.
wait_for_browser() {
    for _ in $(seq 1 100); do
        [ -e "$work/browser.env" ] && return 0
        sleep 0.1
    done
    return 1
}

start_desktop 1280x1024
# Each case: how the browser is found, the caller's NO_AT_BRIDGE (or none), the variables.
while read -r how bridge variables <&3; do
    name="$how, the caller's NO_AT_BRIDGE $bridge"
    rm -f "$work/browser.env" "$work/started.args" "$work/environment.log"
    if [ "$bridge" = none ]; then bridge_setting=(-u NO_AT_BRIDGE); else bridge_setting=(NO_AT_BRIDGE="$bridge"); fi
    # shellcheck disable=SC2086 # the case's variables, one word each
    start_with_window "$name" "${bridge_setting[@]}" CALLERS_OWN=kept $variables \
        LD_PRELOAD="$watch" MERROWBY_ENVIRONMENT_LOG="$work/environment.log" || continue
    if open_about_page "$name"; then
        click_about_link
        if ! wait_for_browser; then
            fail "$name: the link started no browser"
        else
            given=$(grep '^NO_AT_BRIDGE=' "$work/browser.env" | cut -d= -f2-)
            [ -n "$given" ] || given=none
            if [ "$given" != "$bridge" ]; then
                fail "$name: the browser started with NO_AT_BRIDGE $given"
            elif ! grep -qx 'CALLERS_OWN=kept' "$work/browser.env" || ! grep -qx "DISPLAY=$DISPLAY" "$work/browser.env"; then
                fail "$name: the browser did not get the program's environment: $(paste -sd' ' "$work/browser.env")"
            elif ! grep -qE '^https?://[^ ]+$' "$work/started.args" || [ "$(wc -l <"$work/started.args")" -ne 1 ]; then
                fail "$name: the browser was not given one web address: $(paste -sd' ' "$work/started.args")"
            else
                echo "ok   $name: the browser has it as the caller had it"
            fi
        fi
    fi
    kill -TERM "$pid"
    if finish "$name" "$pid" 0; then
        changes=$(grep '^NO_AT_BRIDGE ' "$work/environment.log" 2>/dev/null | paste -sd, -)
        if [ -z "$changes" ]; then
            fail "$name: the program never set NO_AT_BRIDGE, or the watch saw nothing"
        elif grep '^NO_AT_BRIDGE ' "$work/environment.log" | grep -qv ' 1$'; then
            fail "$name: the program changed NO_AT_BRIDGE while other threads ran (name, threads): $changes"
        else
            echo "ok   $name: the program changed NO_AT_BRIDGE only while it had one thread"
        fi
    fi
done 3<<EOF
xdg-open none PATH=$work/bin
xdg-open 0 PATH=$work/bin
BROWSER none PATH= BROWSER=$work/browser/browser
EOF
stop_window_manager
stop_xvfb

report
