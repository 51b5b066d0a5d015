#!/usr/bin/env bash
# The real program where no browser can be started (an empty PATH: no xdg-open to find), on
# an X display of its own (Xvfb): the user opens the About page from the Help menu and clicks
# its link; a message window of the program appears over the About page, and goes when the
# user presses Escape, leaving the About page as it was.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/common.sh"

start_xvfb 1024x768
if start_with_window "no browser" PATH=; then
    about="$window About Merrowby"
    if open_about_page "the About page"; then
        name="the link without a browser shows a message window"
        if click_about_link && wait_for_windows "$name" 2; then
            echo "ok   $name"
            # A click on the page under the message leaves the keyboard on the message (the
            # click returns once the program has handled it, and the keyboard has gone where it
            # sent it).
            name="Escape closes the message and leaves the About page"
            act click "$window" 20 250 && act keys Escape && wait_for_windows "$name" "$about" &&
                echo "ok   $name"
        fi
    fi
    kill -TERM "$pid"
    finish "SIGTERM" "$pid" 0
fi
stop_xvfb

report
