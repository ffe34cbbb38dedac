#!/usr/bin/env bash
# The desktop host in a real window, under Xvfb and driven by xdotool.
# Usage: desktop_window.sh BUILD_FOLDER
source "$(dirname "$0")/shell_test.sh"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$PWD/data SDL_AUDIODRIVER=dummy
# D-Bus and the GL driver leave a few blocks at exit. The game's own leaks show in every other test.
export ASAN_OPTIONS=detect_leaks=0

# eventually COMMAND...: tries for a minute.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "it never came true that: $*"
        sleep 0.1
    done
}

# has_colour X Y RRGGBB, in pixels of the window. Xvfb keeps its screen in a file: a header, then BGRX rows.
has_colour() {
    local screen=Xvfb_screen0 left top blue green red
    read -r left top < <(xdotool getwindowgeometry --shell "$window" | sed -n 's/^[XY]=//p' | xargs)
    local start=$(($(stat -c %s $screen) - 1200 * 1000 * 4))
    read -r blue green red < <(od -An -tx1 -N3 -j $((start + ((top + $2) * 1200 + left + $1) * 4)) $screen)
    [[ ${red^^}${green^^}${blue^^} == "$3" ]]
}

start_game() {
    "$build/wenla" --content "$build/fixtures/$1" --size 450x800 2>log &
    game=$!
    eventually xdotool search --onlyvisible --name '^Wenla$' >window
    window=$(tail -1 window)
    xdotool windowmove "$window" 0 0
}

stop_game() {
    kill -TERM $game
    wait $game || fail "the game ended badly: $(cat log)"
    ! grep -i '^error' log || fail "the game logged errors"
}

processor_ticks() {
    awk '{ print $14 + $15 }' /proc/$game/stat
}

# The main thread goes to sleep once a frame.
sleeps() {
    awk '/^voluntary_ctxt/ { print $2 }' /proc/$game/status
}

"$build/wenla" --help | grep -- --data >/dev/null || fail "--help does not help"
status=0
"$build/wenla" 2>refusal || status=$?
expect_equal "the status with no display" $status 1
grep -q 'needs a display' refusal || fail "the refusal is not clear: $(cat refusal)"

Xvfb -displayfd 3 -screen 0 1200x1000x24 -fbdir . -nolisten tcp -noreset 3>display 2>/dev/null &
eventually test -s display
DISPLAY=:$(cat display)
export DISPLAY

start_game hosts
eventually has_colour 225 108 FF0000
xdotool mousemove --window "$window" 112 245 click 1
eventually has_colour 225 108 00FF00
xdotool mousemove --window "$window" 50 400 mousedown 1 mousemove --window "$window" 150 400 \
    mousemove --window "$window" 270 400 mouseup 1
eventually has_colour 250 400 FF00FF
has_colour 290 400 CCCCCC || fail "the slider went too far"
test -s data/wenla/device-id || fail "nothing is kept under XDG_DATA_HOME"

# A wide window gets side bars, and presses still land where they look.
xdotool windowsize "$window" 1000 800
eventually has_colour 100 400 3A214A
xdotool mousemove --window "$window" 660 400 click 1
eventually has_colour 640 400 FF00FF

# A still picture costs little, and a hidden window nothing.
sleep 1
before=$(processor_ticks)
sleep 2
(($(processor_ticks) - before < 60)) || fail "it works hard to show a still picture"
xdotool windowunmap --sync "$window"
sleep 1
before=$(sleeps)
sleep 1
(($(sleeps) - before < 10)) || fail "it runs frames while hidden"
xdotool windowmap --sync "$window"
eventually has_colour 500 108 00FF00
stop_game

start_game drawing
eventually has_colour 392 54 3A1A28 # The turned card.
stop_game
start_game interface
eventually has_colour 36 492 7FE6D4 # The button to drag.
stop_game

# A save that cannot be opened, or a damaged one whose good copy cannot be, keeps no one from playing: the game
# opens its window, plays on in memory, says why, and leaves the files as they were.
save=data/wenla
play_unkept() {
    local before
    before=$(ls -l --time-style=+%s.%N $save/settings* | md5sum)
    start_game hosts
    eventually has_colour 225 108 FF0000
    stop_game
    expect_equal "the lines that say so" "$(grep -c "Progress cannot be kept until the folder $PWD/$save is mended" log)" 1
    expect_equal "what is left of the save" "$(ls -l --time-style=+%s.%N $save/settings* | md5sum)" "$before"
}
sqlite3 $save/settings.good.db "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES('CountGold', 1350)"
mkdir $save/settings.db
play_unkept
rmdir $save/settings.db
echo garbage >$save/settings.db
rm $save/settings.good.db
mkdir $save/settings.good.db
play_unkept
