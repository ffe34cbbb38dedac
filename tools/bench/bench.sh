#!/usr/bin/env bash
# How fast and light the game is, with software drawing at 540x960. Prints each figure beside its limit, and
# marks those that miss; it fails only when something cannot be measured. docs/performance.md explains it.
# Times on the wall clock are the best of a few tries, since a busy computer only ever makes them longer.
# Usage: tools/bench/bench.sh BUILD_FOLDER [WEB_BUILD_FOLDER]
set -euo pipefail

root=$(readlink -f "$(dirname "$0")/../..")
build=$(readlink -f "$1")
web_build=${2:+$(readlink -f "$2")}
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2>/dev/null; rm -rf "$scratch"' EXIT
cd "$scratch"

size=540x960
first_picture_runs=5
load_tries=3
menu_settle_seconds=6
busy_seconds=5
trips=50
trips_warm_up=5

# Limits, as the figures are printed.
limit_first_picture=0.15
limit_load=0.15
limit_frame_p99=2.0
limit_draw_calls=60
limit_menu_memory=50
limit_any_memory=150
limit_growth=2
limit_cores=1.0
limit_story=90
limit_size=40

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

misses=0

# figure NAME VALUE LIMIT: a line of the report; the value must be at most the limit.
figure() {
    local mark=""
    if awk -v value="$2" -v limit="$3" 'BEGIN { exit !(value > limit) }'; then
        mark="  MISSES"
        misses=$((misses + 1))
    fi
    printf '  %-58s %10s %8s%s\n' "$1" "$2" "$3" "$mark"
}

heading() {
    printf '\n%s\n  %-58s %10s %8s\n' "$1" "" "measured" "limit"
}

fail() {
    echo "bench: $*" >&2
    exit 1
}

mib_of() { # PID: the resident memory, in MiB
    awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}

ticks_of() { # PID: processor time of all its threads, in clock ticks
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

least() {
    sort -g | head -1
}

difference() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a - b }'
}

# --- The window: its first picture, and the menu's memory and processor time.

# launch NAME PROGRAM ARGUMENT...: starts it with the probe; sets `pid` and `started`.
launch() {
    local name=$1
    shift
    rm -f "$name.first"
    started=$EPOCHREALTIME
    WENLA_FIRST_PICTURE=$PWD/$name.first WENLA_SWAPS=$PWD/$name.swaps LD_PRELOAD=$build/wenla-swap-probe.so \
        "$@" 2>"$name.log" &
    pid=$!
}

# until_first_picture NAME: the seconds from the launch to the first swap.
until_first_picture() {
    local deadline=$((SECONDS + 60))
    until [[ -s $1.first ]]; do
        kill -0 "$pid" 2>/dev/null || fail "$1 ended before it showed anything: $(tail -3 "$1.log")"
        ((SECONDS < deadline)) || fail "$1 showed nothing for a minute"
        sleep 0.005
    done
    difference "$(cat "$1.first")" "$started"
}

stop() {
    kill -TERM "$pid"
    wait "$pid" || true
}

# window NAME PROGRAM ARGUMENT...: sets `first` to the earliest first picture, and `menu_mib`, `cores` and
# `frames` (drawn a second) to what the last run holds and uses once it has settled.
window() {
    local name=$1 run times=()
    shift
    for ((run = 1; run <= first_picture_runs; ++run)); do
        rm -rf data
        launch "$name" "$@"
        times+=("$(until_first_picture "$name")")
        ((run == first_picture_runs)) || stop
    done
    first=$(printf '%s\n' "${times[@]}" | least)
    sleep "$menu_settle_seconds"
    menu_mib=$(mib_of "$pid")
    local before swaps_before
    before=$(ticks_of "$pid")
    swaps_before=$(cat "$name.swaps")
    sleep "$busy_seconds"
    cores=$(awk -v ticks=$(($(ticks_of "$pid") - before)) -v hz="$(getconf CLK_TCK)" -v seconds="$busy_seconds" \
        'BEGIN { printf "%.2f", ticks / hz / seconds }')
    frames=$(awk -v swaps=$(($(cat "$name.swaps") - swaps_before)) -v seconds="$busy_seconds" \
        'BEGIN { printf "%.1f", swaps / seconds }')
    stop
}

window bare "$build/wenla-bare-window"
bare_first=$first bare_mib=$menu_mib
window game "$build/wenla" --data data --size "$size"
game_first=$first game_mib=$menu_mib game_cores=$cores game_frames=$frames

heading "The window (SDL_VIDEODRIVER=offscreen, $size, the best of $first_picture_runs launches)"
printf '  %-58s %10s\n' "first picture of a bare GL window (s)" "$bare_first"
printf '  %-58s %10s\n' "first picture of the game (s)" "$game_first"
figure "the game's first picture, later than the bare window's (s)" "$(difference "$game_first" "$bare_first")" \
    $limit_first_picture
printf '  %-58s %10s\n' "memory of the bare window (MiB)" "$bare_mib"
printf '  %-58s %10s\n' "memory of the game at the menu (MiB)" "$game_mib"
figure "the menu's memory above the bare window's (MiB)" "$(difference "$game_mib" "$bare_mib")" \
    $limit_menu_memory
figure "cores busy at the menu" "$game_cores" $limit_cores

# The same menu in headless Chromium, as a phone: the frames drawn a second may be no more than the window's.
if [[ -n $web_build ]]; then
    browser_frames=$(WENLA_WEB_BUILD=$web_build node "$root/tools/bench/idle_menu.mjs" "$menu_settle_seconds" \
        "$busy_seconds") || fail "the browser's menu could not be measured"
fi
printf '  %-58s %10s\n' "frames drawn a second at the menu left alone, the window" "$game_frames"
if [[ -n $web_build ]]; then
    figure "the same in headless Chromium, as a 412x915 phone" "$browser_frames" "$game_frames"
fi

# --- The game's logic, in the drive host.

coproc DRIVE { exec "$build/wenla-drive" --size "$size" --list-frames 2>drive.log; }
# shellcheck disable=SC2153 # coproc sets it.
drive_pid=$DRIVE_PID

# ask COMMAND...: sets `reply` to the value of the drive host's answer.
ask() {
    local line
    echo "$*" >&"${DRIVE[1]}"
    IFS= read -r line <&"${DRIVE[0]}" || fail "the drive host ended at '$*': $(tail -3 drive.log)"
    [[ $line == '{"ok":true'* ]] || fail "'$*' failed: $line"
    reply=${line#*\"value\":}
}

# stat_of KEY: a number from the last `stats` reply.
stat_of() {
    grep -o "\"$1\":[0-9.]*" <<<"$reply" | head -1 | cut -d: -f2
}

# A scene has loaded when its pictures are decoded, which only drawing asks for, so its first picture counts
# too: the load is the one span from the command to that picture, taken as it is (an estimate of the shot's
# own cost, taken off, could give a figure that never happened). Sets `load_seconds`.
timed_load() { # SCENE
    local start try tries=()
    for ((try = 1; try <= load_tries; ++try)); do
        # Another scene in between lets the first one's assets go, so that each try starts cold.
        ((try == 1)) || ask load Main
        start=$EPOCHREALTIME
        ask load "$1"
        ask shot picture.png
        tries+=("$(difference "$EPOCHREALTIME" "$start")")
    done
    load_seconds=$(printf '%s\n' "${tries[@]}" | least)
}

ask until scene MainMenu
ask shot picture.png # The context costs the same as the window's.
drive_menu_mib=$(mib_of "$drive_pid")

scenes=(MainMenu:wait HouseYonnaGameDressUp:wait RoadMap:wait)
for salon in barber beauty dentist ear eyes feet gifts home_spa jewelry lips optics sewing spa; do
    address=Salon$(sed -E 's/(^|_)([a-z])/\U\2/g' <<<"$salon")
    scenes+=("$address:$root/tests/play/parts/salon_$salon.play")
done
scenes+=("ModelShow:$root/tests/play/parts/show/watch.steps" RewardRoom:wait Cafe:wait)

heading "Each scene (the drive host, $size; a salon is played through, mask and all)"
worst_mib=$drive_menu_mib
for entry in "${scenes[@]}"; do
    scene=${entry%%:*} steps=${entry#*:}
    timed_load "$scene"
    ask stats
    if [[ $steps == wait ]]; then
        ask wait 5
    else
        ask include "$steps"
    fi
    ask shot picture.png
    ask stats
    figure "$scene: loads in (s)" "$load_seconds" $limit_load
    figure "$scene: frame time, 99th percentile (ms)" "$(stat_of p99)" $limit_frame_p99
    figure "$scene: most draw calls in a frame" "$(stat_of mostDrawCalls)" $limit_draw_calls
    mib=$(mib_of "$drive_pid")
    worst_mib=$(awk -v a="$mib" -v b="$worst_mib" 'BEGIN { print (a > b ? a : b) }')
done

# The drive host has no window, so what a scene adds over the menu there is added to the window's menu.
heading "Memory (MiB)"
printf '  %-58s %10s\n' "the drive host at the menu" "$drive_menu_mib"
printf '  %-58s %10s\n' "the drive host at its fullest scene" "$worst_mib"
figure "the fullest scene above the bare window" \
    "$(awk -v game="$game_mib" -v worst="$worst_mib" -v menu="$drive_menu_mib" -v bare="$bare_mib" \
        'BEGIN { printf "%.1f", game + worst - menu - bare }')" $limit_any_memory

for ((trip = 1; trip <= trips; ++trip)); do
    ask load RoadMap
    ask shot picture.png
    ask load SalonSpa
    ask shot picture.png
    if ((trip == trips_warm_up)); then
        warm_mib=$(mib_of "$drive_pid")
        ask stats
        warm_objects=$(stat_of objects) warm_assets=$(stat_of assets)
    fi
done
ask stats
printf '  %-58s %10s\n' "objects, assets after trip $trips_warm_up" "$warm_objects, $warm_assets"
printf '  %-58s %10s\n' "objects, assets after trip $trips" "$(stat_of objects), $(stat_of assets)"
figure "growth from trip $trips_warm_up to $trips between the map and the spa" \
    "$(difference "$(mib_of "$drive_pid")" "$warm_mib")" $limit_growth
ask quit
wait "$drive_pid" || true

# --- The story, and the size of what is installed.

heading "The whole story (tests/play/story.play, as its test runs it)"
TIMEFORMAT='%R %U'
{ time "$build/wenla-drive" "$root/tests/play/story.play" >story.out 2>story.log; } 2>story.time ||
    fail "the story failed: $(tail -3 story.log)"
read -r story_seconds story_processor <story.time
figure "played in (s)" "$story_seconds" $limit_story
printf '  %-58s %10s\n' "of which the processor worked, on the main thread and others (s)" "$story_processor"

heading "Size (MiB)"
strip -o wenla.stripped "$build/wenla"
program_bytes=$(stat -c %s wenla.stripped)
content_bytes=$(du -sb "$build/content" | cut -f1)
printf '  %-58s %10s\n' "the program, stripped" "$(awk -v b="$program_bytes" 'BEGIN { printf "%.1f", b / 1048576 }')"
printf '  %-58s %10s\n' "the content" "$(awk -v b="$content_bytes" 'BEGIN { printf "%.1f", b / 1048576 }')"
figure "together" "$(awk -v b=$((program_bytes + content_bytes)) 'BEGIN { printf "%.1f", b / 1048576 }')" $limit_size

printf '\n%s figures miss their limits.\n' "$misses"
