#!/usr/bin/env bash
# The story, crashed at random frames. After each crash the game relaunches and continues, and must be
# consistent:
#  - coins: at the menu the balance is the stored balance plus the pending credit plus the compensating entry
#    at the crash, and the buffer is empty; so the coins of the unfinished flow are undone, and what was final
#    at the crash stays hers, and the continue changes nothing of it;
#  - chapter: the saved chapter is the one being played, or the next if the crash came as it ended, or none
#    if it came before the story began; and the continue starts it again at home;
#  - outfit: after the continue she wears the outfit saved as the backup at the chapter's start;
#  - a way on: the chapter plays again from its start to its end, paying again all that it pays, and changes
#    the balance by as much as it does without a crash.
# A chapter's change of the balance is known from the first time it plays through without a crash, in this
# playthrough or an earlier one; the shows' and the trophies' chapters are left out of that check, since what
# a show pays hangs on the judges' draws, which a crash or another seed changes. Each playthrough starts
# afresh and runs to the last trophy (the album's chapter sets the clock, so it is left out), or to the end of
# the chapter of the last crash.
# Usage: random.sh BUILD_FOLDER [CRASHES [SEED]]; STORY_CRASHES and STORY_CRASH_SEED do the same.
parts=$(readlink -f "$(dirname "$0")/../parts")
source "$(dirname "$0")/../../hosts/shell_test.sh"
crashes=${2:-${STORY_CRASHES:-3}}
RANDOM=${3:-${STORY_CRASH_SEED:-1}}

# The chapters in order, each with the way from the end of the one before, and from home after a continue.
chapters=(first_day home_spa new_clothes spa ear dentist optics feet first_show beauty eyes lips barber jewelry
    sewing second_show college gifts final_show cafe finale prize_hall trophy_0 trophy_1 trophy_2 trophy_3
    trophy_4 trophy_5 trophy_6 trophy_7)

# The script of CHAPTER, from where the one before left her.
script_of() {
    case $1 in
    jewelry)
        printf 'include %s\n' "$parts/kills/to_map.steps" "$parts/story/jewelry.steps" >jewelry.steps
        echo "$PWD/jewelry.steps"
        ;;
    first_day) $continued && echo "$parts/kills/first_day_again.steps" || echo "$parts/story/first_day.steps" ;;
    trophy_0)
        if ! $continued; then
            echo "$parts/story/first_trophy.steps"
            return
        fi
        # As the first trophy's script, from the map after a continue. A crash may have come after the show
        # earned the trophy, and before she took it from the prize hall.
        cat >trophy_0_show.steps <<STEPS
tap Towers/prize_1 until scene HouseYonnaGameDressUp
include $parts/story/change_dress.steps
tap Safe/Show until scene ModelShow
include $parts/show/watch.steps
include $parts/show/claim.steps
until scene RoadMap
until visible Ready/Rays
STEPS
        cat >trophy_0.steps <<STEPS
tap @CutSceneDialogPanel until field Story StoryModController.step trophy_0_gain
wait 4
include $PWD/trophy_0_show.steps unless visible Ready/Rays
tap Towers/prize_1 until scene RewardRoom
until visible Presentation/Ribbon
tap Presentation/Shade until not visible Presentation/Prize
STEPS
        echo "$PWD/trophy_0.steps"
        ;;
    trophy_*)
        # One block of the trophies' script, for the trophy that this chapter is about. A crash may have come
        # after the last show earned it, and before she took it from the prize hall. She leaves the hall by
        # the way it offers, back where she came from; after a continue she is at home already.
        local id=${1#trophy_}
        echo 'tap @RewardRoom.GoToCity until not scene RewardRoom' >leave_for_city.steps
        echo 'tap @RewardRoom.GoToHome until not scene RewardRoom' >leave_for_home.steps
        cat >"$1.steps" <<STEPS
include $PWD/leave_for_city.steps unless not visible @RewardRoom.GoToCity
include $PWD/leave_for_home.steps unless not visible @RewardRoom.GoToHome
include $parts/kills/to_map.steps
tap @CutSceneDialogPanel until field Story StoryModController.step trophy_${id}_gain
wait 4
include $parts/story/earn_trophy.steps unless visible Ready/Rays
tap Towers/prize_$((id + 1)) until scene RewardRoom
until visible Presentation/Ribbon
tap Presentation/Shade until not visible Presentation/Prize
STEPS
        echo "$PWD/$1.steps"
        ;;
    *) echo "$parts/story/$1.steps" ;;
    esac
}

# From home after a continue to where CHAPTER's script begins.
resume_chapter() {
    case $1 in
    first_day | college | trophy_[1-7]) true ;;
    *) ask "include $parts/kills/back_to_map.steps" ;;
    esac
}

# ask COMMAND: sends it and leaves its answer in $answer; fails unless it succeeded.
ask() {
    printf '%s\n' "$1" >&"${drive[1]}"
    IFS= read -r answer <&"${drive[0]}" || fail "the drive host ended at: $1"
    [[ $answer == '{"ok":true'* ]]
}

# The value of an answer that is a number, or the text of one that is a text.
value() {
    local rest=${answer#*\"value\":}
    rest=${rest%\}}
    if [[ $rest == \"*\" ]]; then
        rest=${rest#\"}
        rest=${rest%\"}
    fi
    printf '%s' "$rest"
}

setting() {
    ask "setting $1" || fail "setting $1: $answer"
    value
}

saved_chapter() {
    local progress
    progress=$(setting StoryProgress)
    [[ $progress =~ currentChapterID[^:]*:[^a-z_]*([a-z_0-9]+) ]] && printf '%s' "${BASH_REMATCH[1]}"
}

# The items of a saved outfit (its LIST: equippedItems, itemsToEquip or itemsToRemove), one a line.
items() {
    local record=${1//\\/}
    if [[ $2 == equippedItems ]]; then
        grep -o '"itemName":"[^"]*"' <<<"$record" | cut -d'"' -f4 | sort -u
    else
        grep -o "\"$2\":\\[[^]]*\\]" <<<"$record" | grep -o '"[^"]*"' | tail -n +2 | tr -d '"' | sort -u
    fi
}

# check_outfit WHAT WORN SAVED: she wears only what the saved outfit has or books, and all that it books. (A
# booked item may take the place of others: a dress, of a top and a skirt.)
check_outfit() {
    local strange missing
    strange=$(comm -23 <(items "$2" equippedItems) <(sort -u <(items "$3" equippedItems) <(items "$3" itemsToEquip)))
    missing=$(comm -13 <(items "$2" equippedItems) <(comm -23 <(items "$3" itemsToEquip) <(items "$3" itemsToRemove)))
    [[ -z $strange && -z $missing ]] || fail "$1: she wears '$strange', which was not saved, and not '$missing'"
}

declare -A change length
done_crashes=0 playthrough=0

# The checks after a crash in chapter number $1; leaves the number of the chapter to go on with in $index.
after_crash() {
    local index=$1 before balance debet rollback backup saved
    balance=$(setting CountGold) debet=$(setting GoldDebet) rollback=$(setting GoldRollBack)
    backup=$(setting DollBackup_Story_Wenla)
    saved=$(saved_chapter) || true
    local next=${chapters[index + 1]:-stickers}
    # Nothing is saved when the crash came before the story began.
    [[ $saved == "${chapters[index]}" || $saved == "$next" || (-z $saved && $index == 0) ]] ||
        fail "crash $done_crashes in ${chapters[index]}: the saved chapter is '$saved'"
    [[ $saved == "$next" ]] && ((++index))
    ask "until scene MainMenu" || fail "crash $done_crashes: no menu: $answer"
    local settled=$((balance + debet + rollback))
    expect_equal "crash $done_crashes in ${chapters[index]:-$next}: the balance at the menu" \
        "$(setting CountGold)" $settled
    expect_equal "crash $done_crashes: the pending credit" "$(setting GoldDebet)" 0
    expect_equal "crash $done_crashes: the compensating entry" "$(setting GoldRollBack)" 0
    # The crash came as the last trophy was taken: this playthrough is over.
    resumed=$index again=true
    ((index < ${#chapters[@]})) || return 0
    # Or before the story began: it begins afresh, from the menu.
    if [[ -z $saved ]]; then
        again=false
        return 0
    fi
    ask "tap @MainMenu.ContinueStory until scene HouseYonnaGameDressUp" ||
        fail "crash $done_crashes in ${chapters[index]}: the continue leads nowhere: $answer"
    expect_equal "crash $done_crashes: the chapter after the continue" "$(saved_chapter)" "${chapters[index]}"
    expect_equal "crash $done_crashes in ${chapters[index]}: the balance after the continue" \
        "$(setting CountGold)" $settled
    if ((index > 0)) && [[ -n $backup ]]; then
        check_outfit "crash $done_crashes in ${chapters[index]}" "$(setting Doll_Story_Wenla)" "$backup"
    fi
    resume_chapter "${chapters[index]}" || fail "crash $done_crashes: back to ${chapters[index]}: $answer"
}

while ((done_crashes < crashes)); do
    ((++playthrough))
    rm -rf save
    # Small, since the salons take pictures as they go.
    coproc drive { "$build/wenla-drive" --data save --size 540x960 --seed "$playthrough" 2>>drive.log; }
    ask "until scene MainMenu" && ask "include $parts/take_daily_reward.steps" || fail "no menu: $answer"
    index=0 continued=false
    while ((index < ${#chapters[@]})); do
        chapter=${chapters[index]}
        start=$(setting CountGold)
        ask stats
        armed=false
        # Half of the chapters are crashed in, once their length is known.
        if ((done_crashes < crashes && RANDOM % 2 == 0)); then
            frames=$((1 + (RANDOM * 32768 + RANDOM) % ${length[$chapter]:-1800}))
            ask "relaunch after kill in $(printf '%d.%04d' $((frames / 60)) $((frames % 60 * 10000 / 60)))"
            armed=true
        fi
        ask "include $(script_of "$chapter")" || true
        if [[ $answer == *'"value":"killed"'* ]]; then
            ((++done_crashes))
            echo "crash $done_crashes: $chapter, frame $frames of ${length[$chapter]:-?}"
            after_crash "$index"
            index=$resumed continued=$again
            continue
        elif [[ $answer == *'"ok":false'* && ! ($armed == true && $answer == *'ended before the crash'*) ]]; then
            fail "$chapter: $answer"
        fi
        # The crash was armed for a moment after the chapter's end, or for none: it played through.
        ask stats
        [[ $answer =~ \"frames\":([0-9]+) ]] && length[$chapter]=${BASH_REMATCH[1]}
        gained=$(($(setting CountGold) - start))
        if [[ -n ${change[$chapter]:-} && $chapter != trophy_* && $chapter != *_show ]]; then
            expect_equal "the coins that $chapter paid" "$gained" "${change[$chapter]}"
        fi
        change[$chapter]=${change[$chapter]:-$gained}
        ((++index))
        continued=false
        ((done_crashes < crashes)) || break
    done
    ask quit
    wait "$drive_PID" || true
done
echo "$done_crashes crashes in $playthrough playthroughs, all consistent"
