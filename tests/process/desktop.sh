# A desktop for the process tests: a virtual X display (Xvfb) with a reparenting window
# manager (openbox), as users have it rather than a bare X server. Sourced after common.sh.

# GTK's libraries keep no frame pointers: in a sanitizer build the leak check then records
# their allocations with the slow unwinder, so that a suppression can name the library call.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0"

start_desktop() {  # screen size, e.g. 1280x1024
    start_xvfb "$1" -noreset
    start_window_manager openbox --sm-disable
}

# Starts a window manager on the display that DISPLAY names.
start_window_manager() {  # command and its options, e.g. openbox --sm-disable
    # On a loaded machine it may need another try.
    for _ in 1 2 3; do
        "$@" >"$work/wm.log" 2>&1 &
        desktop_wm=$!
        frames_a_window && return 0
        end_process "$desktop_wm" "$1"
    done
    echo "$1 did not start on $DISPLAY: it framed no window within $patience s"
    cat "$work/wm.log" "$work/xvfb.log"
    exit 1
}

# The window manager is up once it frames the window another client shows: openbox claims the
# screen before it takes other clients' requests, and leaves one that came in meanwhile in its
# queue until the next event wakes it, which a change of a property of the root window brings.
frames_a_window() {
    local probe parent="" deadline=$((SECONDS + patience))
    xmessage -title merrowby-probe probe 2>/dev/null &
    probe=$!
    until [ -n "$parent" ] && [[ "$parent" != *"(the root window)"* ]]; do
        if [ $SECONDS -gt $deadline ] || ! kill -0 "$desktop_wm" 2>/dev/null; then
            end_process "$probe" xmessage
            return 1
        fi
        xprop -root -f _MERROWBY_PROBE 8s -set _MERROWBY_PROBE waiting
        sleep 0.1
        parent=$(xwininfo -name merrowby-probe -children 2>/dev/null | grep "Parent window id")
    done
    end_process "$probe" xmessage
}

stop_window_manager() {
    end_process "$desktop_wm" "the window manager"
    desktop_wm=""
}
