#!/usr/bin/env bash
# Lets the monkey play every scene, and from a first launch, each in a process of its own.
# Usage: tools/monkey.sh [--drive PROGRAM] [--seconds SECONDS] [--seed SEED] [--jobs N] FOLDER
# SECONDS (1800 unless told) is split into 30 s plays, each from a relaunch and a load of the scene, and
# into long plays from the first launch and from saves at later chapters of the story. Each scene's or
# chapter's script, answers, log and any failure picture are left in FOLDER/NAME/. The status is 1 if any
# failed.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

drive=$PWD/build/wenla-drive
seconds=1800
seed=1
jobs=4
while [[ $# -gt 1 ]]; do
    case $1 in
    --drive) drive=$(readlink -f "$2") ;;
    --seconds) seconds=$2 ;;
    --seed) seed=$2 ;;
    --jobs) jobs=$2 ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
    esac
    shift 2
done
out=$(mkdir -p "${1:?a folder for the results}" && readlink -f "$1")

scenes=(MainMenu RoadMap HouseYonnaGameDressUp Cafe RewardRoom ModelShow)
for salon in content/salons/*/*.scene.yaml; do
    scenes+=("$(sed -n 's/^address: //p' "$salon")")
done
# Saves from which the story goes on, with the show's progress that the chapter expects.
chapters=(spa:-1 feet:-1 eyes:0 jewelry:0 second_show:0 gifts:1 final_show:1)
per_scene=$((seconds / (${#scenes[@]} + ${#chapters[@]} + 1)))
plays=$(((per_scene + 29) / 30))

mkdir -p "$out/FirstLaunch"
echo "monkey $per_scene" >"$out/FirstLaunch/run.play"
# Those begin as a player who comes back does: today's gift taken, and the story continued from the menu to
# the map, where the chapter begins. She wears what she would have worn out, or the room keeps her in.
outfit='{"dollID":"Wenla","equippedItems":[{"group":"Hair","itemName":"hair_waves"},'\
'{"group":"Tops","itemName":"top_rainbow_tee"},{"group":"Skirts","itemName":"skirt_denim"}]}'
for chapter in "${chapters[@]}"; do
    mkdir -p "$out/Chapter_${chapter%:*}"
    {
        printf "setting StoryProgress '{\"currentChapterID\":\"%s\",\"modelShowProgress\":%s}'\n" \
            "${chapter%:*}" "${chapter#*:}"
        echo "setting Doll_Story_Wenla '$outfit'"
        grep -v '^#' tests/play/parts/take_daily_reward.steps
        echo 'tap @MainMenu.ContinueStory until scene HouseYonnaGameDressUp within 20'
        echo 'tap @GameDressUp.PressButtonGoCity until scene RoadMap'
        echo "monkey $per_scene"
    } >"$out/Chapter_${chapter%:*}/run.play"
done
for scene in "${scenes[@]}"; do
    mkdir -p "$out/$scene"
    for ((play = 1; play <= plays; ++play)); do
        printf 'load %s\nmonkey 30\n' "$scene"
        # Now and then the way a crash ends it.
        if ((play < plays)); then
            ((play % 3 == 0)) && echo 'relaunch after kill' || echo relaunch
        fi
    done >"$out/$scene/run.play"
done

export drive seed out
printf '%s\n' FirstLaunch "${chapters[@]/#/Chapter_}" "${scenes[@]}" | sed 's/:.*//' | xargs -P "$jobs" -I{} bash -c '
    cd "$out/{}" && "$drive" --size 540x960 --seed "$seed" run.play >answers.json 2>log.txt &&
        echo "{}: played" || { echo "{}: FAILED"; grep "\"ok\":false" answers.json; }' | tee "$out/summary.txt"
! grep -q FAILED "$out/summary.txt"
