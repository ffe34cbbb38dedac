#!/usr/bin/env bash
# Every key of a save in turn holding garbage, and then a value of the wrong type. The game must reach the
# menu with every other key as it is when nothing was spoilt; and on a second launch it must continue the
# story to the map (or begin it, when the story's own key is spoilt), with no error in its log, and with the
# other keys as they are then without the spoiling, unless it had to begin the story anew.
# Usage: stored_keys.sh BUILD_FOLDER [all]; STORED_KEYS=all does the same. Without it only the first key
# of each kind is spoilt: of the keys that differ only in an item's, a place's or a number's name, one. With
# it every key of three saves is spoilt: two chapters in, after the last show, and at the story's end, where
# only the keys that the two before did not hold are spoilt, and the game also opens the prize hall's album.
parts=$(readlink -f "$(dirname "$0")/../parts")
source "$(dirname "$0")/../../hosts/shell_test.sh"
which=${2:-${STORED_KEYS:-kinds}}

drive() {
    "$build/wenla-drive" --data "$1" "${@:2}" >"$1.answers" 2>"$1.log"
}

# make_save CHAPTER...: a save in the folder base, of the story played from a first launch through those
# chapters.
make_save() {
    rm -rf base base.* control.*
    {
        printf '%s\n' 'until scene MainMenu' "include $parts/take_daily_reward.steps"
        for chapter in "$@"; do
            # The jewellery's chapter begins at home, where the barber's left her.
            [[ $chapter != jewelry ]] || echo "include $parts/kills/to_map.steps"
            echo "include $parts/story/$chapter.steps"
        done
    } >save.play
    drive base save.play || fail "no save was made: $(tail -3 base.log)"
}

printf '%s\n' 'until scene MainMenu' 'wait 3' >menu.play
printf 'include %s\n' "$parts/kills/play_a_little.steps" >little.play

dump() {
    sqlite3 "$1/settings.db" "SELECT key || ' = ' || quote(value) FROM settings WHERE key != '${2:-}' ORDER BY key"
}

progress() {
    sqlite3 "$1/settings.db" "SELECT value FROM settings WHERE key = 'StoryProgress'"
}

# The keys that the game rebuilds from a spoilt one: from the data's version, it migrates again; from the
# week's gifts, it offers a new week, whose first gift is taken; from the first-run gift's flag, it pays that
# gift again.
declare -A rebuilt=([DataVersion]='DayQuest' [DailyReward.Orders.Data]='CountGold|Sticker_1' [StartGoldGain]='CountGold')

# The keys that may differ with KEY spoilt, as a pattern. A category that the story opened, and whose opening
# the room has still to show, stays closed once that flag is lost: nothing else says that it was opened.
rebuilt_from() {
    case $1 in
    *GroupNeedOpen) printf '%s' "${1%NeedOpen}Open" ;;
    *) printf '%s' "${rebuilt[$1]:-none}" ;;
    esac
}

# The kind of a key: its names of items, places and numbers left out.
kind() {
    sed -E 's/^(Location|Sticker_|Backg|DollBody|CompText_|pexi)[A-Za-z0-9_]*/\1*/; s/^[a-z][a-z_0-9]*(numberUnlocking|Locking|Inapp|Salon|CountRewardNeed|StoryLocking)$/*\1/; s/^[A-Z][A-Za-z]*(GroupOpen|GroupNeedOpen)$/*\1/; s/[0-9]+/#/g' <<<"$1"
}

# spoil NAME KEY VALUE: plays on a copy of the save with KEY holding VALUE. Without a story to continue, the
# game only has to reach the menu.
spoil() {
    local save=$1 key=$2 value=$3 script=little
    cp -r base "$save"
    sqlite3 "$save/settings.db" "UPDATE settings SET value = $value WHERE key = '$key'"
    [[ $key != StoryProgress ]] || script=menu
    drive "$save" $script.play ||
        fail "with $key = $value the game does not play on: $(grep -h '"ok":false' "$save.answers")"
    local others
    others=$(rebuilt_from "$key")
    diff <(dump "control.$script" "$key" | grep -Ev "^($others) = ") \
        <(dump "$save" "$key" | grep -Ev "^($others) = ") >"$save.difference" ||
        fail "with $key = $value other keys changed:"$'\n'"$(cat "$save.difference")"
    rm -rf "$save" "$save".*
}

tried=0
# Spoils every key of the save in base in turn, or the first of each kind that has not been spoilt yet;
# with new, only the keys that no save before it held.
spoil_each_key() {
    local only_new=${1:-}
    for script in menu little; do
        cp -r base "control.$script"
        drive "control.$script" $script.play ||
            fail "the unspoilt save does not play: $(tail -3 control.$script.log)"
    done
    while IFS='|' read -r key type; do
        if [[ -n $only_new ]]; then
            [[ -z ${held[$key]:-} ]] || continue
        fi
        held[$key]=1
        if [[ $which != all ]]; then
            [[ -z ${seen[$(kind "$key")]:-} ]] || continue
            seen[$(kind "$key")]=1
        fi
        # Garbage, and a value of the other kind: a number for a text, a text for an integer, and an integer
        # for a float.
        case $type in
        text) wrong=12345 ;;
        integer) wrong="'7'" ;;
        *) wrong=3 ;;
        esac
        for value in "'}{ not [ a value'" "$wrong"; do
            ((++tried))
            while (($(jobs -rp | wc -l) >= 4)); do
                wait -n || exit 1
            done
            spoil "spoilt$tried" "$key" "$value" &
        done
    done < <(sqlite3 base/settings.db "SELECT key || '|' || typeof(value) FROM settings ORDER BY key")
    while (($(jobs -rp | wc -l) > 0)); do
        wait -n || exit 1
    done
}

declare -A seen held
# A save of two chapters, with coins, outfits, opened places and categories, quests and a daily gift.
make_save first_day home_spa
spoil_each_key
# Many keys are first stored later in the story: by the shows, and by the salons' categories.
if [[ $which == all ]]; then
    make_save first_day home_spa new_clothes spa ear dentist optics feet first_show beauty eyes lips barber jewelry \
        sewing second_show college gifts final_show
    spoil_each_key
    # The story's end stores the rest: the trophies, the album's stickers, and the rating window's dates.
    make_save first_day home_spa new_clothes spa ear dentist optics feet first_show beauty eyes lips barber jewelry \
        sewing second_show college gifts final_show cafe finale prize_hall first_trophy trophies stickers
    # Where they are shown: the prize hall, and its album.
    printf '%s\n' 'tap @ButtonRewardRoom until scene RewardRoom within 15' 'wait 2' 'tap @StickerPanel.ShowPanel' \
        'wait 2' >>little.play
    spoil_each_key new
fi
echo "$tried spoilt saves played on"
