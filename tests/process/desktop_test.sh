#!/usr/bin/env bash
# The real program on a desktop as users have it: under a window manager (openbox) and the
# GTK platform theme. A window the user moved stays where it was put while the pointer rests
# on a button and while a menu is open; choosing a category, which paints the window, puts it
# back in the middle, in one move.
set -u
program="$1"
tool="$2"
. "$(dirname "$0")/common.sh"
. "$(dirname "$0")/desktop.sh"
export XDG_CURRENT_DESKTOP=GNOME

# The content area's size, and "Pass" in it (the lower right, left of "Okay").
content_height=306
pass_x=398
pass_y=283

moved="100 120"
# The window's corner in the middle of the 1280 x 1024 screen, its content area 511 x 306.
middle="384 359"

# Opens the first menu, "Statistical Data", by a click on its title in the menu bar, and waits
# until it is shown; else the case fails, and 1.
open_menu() {  # case window
    local height
    read -r _ height < <("$tool" size "$2")
    act click "$2" 40 $(( (height - content_height) / 2 )) && wait_for_menu "$1: the menu opened" ""
}

choose_first_category() {  # case window
    open_menu "$1" "$2" && act keys Down Return
}

start_desktop 1280x1024
start_with_window "on the desktop" || report
stays=""
if wait_for_position "the first paint" "$window" $middle "the middle" &&
    choose_first_category "the first category" "$window" && wait_for_no_menu "the first category chosen"; then
    # The user drags the window away once the program has painted the category's question (the
    # tool's keys return once the program has taken them, and painted what they brought).
    "$tool" move "$window" $moved
    if wait_for_position "moved by the user" "$window" $moved && act handled "$window"; then
        at=$("$tool" position "$window")  # once the program has taken the move
        if [ "$at" = "$moved" ]; then
            echo "ok   the window stays at $moved, where the user moved it"
            stays=1
        else
            fail "the window did not stay at $moved, where the user moved it: it stands at $at"
        fi
    fi
fi
if [ -n "$stays" ]; then
    read -r _ height < <("$tool" size "$window")
    pass_top=$((height - content_height + pass_y))
    # The pointer returns once the program has taken its arrival, painted the hover, and the
    # window manager has done what the paint asked.
    if act pointer "$window" "$pass_x" "$pass_top"; then
        at=$("$tool" position "$window")
        if [ "$at" = "$moved" ]; then
            echo "ok   the pointer resting on Pass leaves the window where the user put it"
        else
            fail "with the pointer on Pass, the window moved from $moved to $at"
        fi
    fi

    name="an open menu leaves the window where the user put it"
    if act pointer "$window" 250 "$((height / 2))" && open_menu "$name" "$window" && act handled "$window"; then
        at=$("$tool" position "$window")
        if [ "$at" = "$moved" ]; then
            echo "ok   $name"
        else
            fail "with a menu open, the window moved from $moved to $at"
        fi
    fi
    act keys Escape && wait_for_no_menu "the menu closed with Escape" &&
        comes_in_one_move "choosing a category puts the window back in the middle" "$window" "$middle" \
            choose_first_category "the category chosen again" "$window"
fi

kill -TERM "$pid"
finish "SIGTERM on the desktop" "$pid" 0

report
