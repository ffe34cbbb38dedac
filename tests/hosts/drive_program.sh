#!/usr/bin/env bash
# The drive host as a process: its answers, its exit status, and what it leaves behind.
# Usage: drive_program.sh BUILD_FOLDER
source "$(dirname "$0")/shell_test.sh"

drive() {
    "$build/wenla-drive" --fixture hosts --size 270x480 "$@"
}

# A script stops at its first failure, with a screenshot.
printf '%s\n' 'wait 0.1  # settle' '' 'expect visible Light' 'setting Reached 1' >false.play
status=0
drive --data save false.play >answers || status=$?
expect_equal "the status of a false expect" $status 1
expect_equal "its answers" "$(cut -d, -f1 answers | tr '\n' ' ')" '{"ok":true {"ok":false '
grep -q 'false.play:3' answers || fail "the failure does not name its line"
grep -q PNG false.failure.png || fail "no screenshot was left"

# A script's shots are written beside the game, and are all there however it ends, with no drafts left over.
printf '%s\n' 'shot shots/a.png' 'shot shots/a.png' 'shot shots/b.png' 'relaunch after kill' 'shot shots/c.png' \
    'shot shots/d.png' kill >shots.play
drive --data shots shots.play >/dev/null
expect_equal "the shots" "$(ls shots | tr '\n' ' ')" 'a.png b.png c.png d.png '
for shot in shots/*; do
    grep -q PNG "$shot" || fail "$shot is no picture"
done

# Standard input goes on after a failure, answers an include once, and ends at a kill.
printf '%s\n' 'setting Coins 7' 'wait 0.1' >seed.steps
printf '%s\n' 'tap Nothing' 'include seed.steps' 'setting Reached' kill 'setting Coins 8' |
    drive --data save >answers
expect_equal "the answers" "$(cut -d, -f1 answers | tr '\n' ' ')" '{"ok":false {"ok":true {"ok":true {"ok":true '
expect_equal "the save" "$(sqlite3 save/settings.db 'SELECT key, value, typeof(value) FROM settings')" 'Coins|7|integer'

# A second instance on one folder is refused.
coproc first { drive --data save; }
echo 'setting Coins' >&"${first[1]}"
read -r _ <&"${first[0]}"
drive --data save </dev/null 2>refusal && fail "a second instance ran"
grep -q 'already running' refusal || fail "the refusal is not clear: $(cat refusal)"
echo quit >&"${first[1]}"
wait

# A temporary data folder goes, however the run ends.
mkdir tmp
printf '%s\n' 'relaunch after kill' 'wait 0.1' kill | TMPDIR=$PWD/tmp drive >/dev/null
TMPDIR=$PWD/tmp drive </dev/null
expect_equal "what is left in the temporary folder" "$(ls tmp)" ''

# A crash armed for the next command comes in its middle, and the script goes on after it; one that does not
# come fails the command.
printf '%s\n' 'wait 0.1' 'setting Step 0' 'wait 0.5' 'setting Step 1' >slow.steps
printf '%s\n' 'relaunch after kill in 0.3' 'include slow.steps' 'setting Step' 'relaunch after kill when setting Step 0' \
    'wait 0.1' 'relaunch after kill in 5' 'wait 0.1' 'setting Step' | drive --data crashes >answers
expect_equal "the answers to crashes" "$(cut -c1-28 answers | tr '\n' ' ')" \
    '{"ok":true,"value":null} {"ok":true,"value":"killed"} {"ok":true,"value":0} {"ok":true,"value":null} {"ok":true,"value":"killed"} {"ok":true,"value":null} {"ok":false,"error":"the com {"ok":true,"value":0} '

# A save that cannot be opened is left as it is, and so is a good copy that cannot be read: the game reaches the
# menu from the copy when it can, in memory, and says once, in the log and in a window, that nothing is kept
# until the folder is mended.
game() {
    "$build/wenla-drive" --size 270x480 "$@"
}
# As a user whom rights bind.
bound() {
    if ((EUID == 0)); then
        chmod a+x .
        chown -R nobody: "$1"
        shift
        setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    else
        shift
        "$@"
    fi
}
printf '%s\n' 'until scene MainMenu' relaunch 'until scene MainMenu' quit | game --data kept >/dev/null
coins=$(sqlite3 kept/settings.good.db "SELECT value FROM settings WHERE key = 'CountGold'")
printf '%s\n' 'until scene MainMenu' 'until visible UnkeptSave/Panel within 2' 'text UnkeptSave/Panel/Message' \
    'setting CountGold' 'tap UnkeptSave/Panel/Yes until not visible UnkeptSave/Panel within 2' 'setting CountGold 5' \
    'load MainMenu' 'wait 0.5' 'expect not visible UnkeptSave/Panel' quit >unkept.play
# The save's files, each with its kind, size, time and bytes.
saves() {
    find "$1" -name 'settings*' -printf '%P %y %s %T@ ' -exec sh -c 'test -f "$0" && md5sum <"$0" || echo' {} \;
}
# play_unkept FOLDER COINS: plays unkept.play there, and checks what it was told and what it left.
play_unkept() {
    local before
    before=$(saves "$1")
    bound "$1" "$build/wenla-drive" --size 270x480 --data "$1" unkept.play >answers 2>log ||
        fail "the game did not play on: $(cat log)"
    expect_equal "the coins in memory" "$(sed -n 4p answers)" "{\"ok\":true,\"value\":$2}"
    grep -qF "$PWD/$1" <(sed -n 3p answers) || fail "the window does not name the folder: $(sed -n 3p answers)"
    expect_equal "the lines that say so" "$(grep -c "Progress cannot be kept until the folder $PWD/$1 is mended" log)" 1
    expect_equal "what is left of the save in $1" "$(saves "$1")" "$before"
}
cp -r kept unopened
rm unopened/settings.db
mkdir unopened/settings.db
play_unkept unopened "$coins"
cp -r kept unread
echo garbage >unread/settings.db
chmod 000 unread/settings.good.db
play_unkept unread 1000 # a new game
play_unkept unread 1000 # a new game
chmod 600 unread/settings.good.db
printf '%s\n' 'setting CountGold' quit | bound unread "$build/wenla-drive" --data unread >answers 2>/dev/null
expect_equal "the coins once the copy can be read" "$(head -1 answers)" "{\"ok\":true,\"value\":$coins}"

# A save that stops reaching the disk in the middle of play (made read-only here, as a full disk would) is told
# where she plays, and the first commit that works again carries all that was played meanwhile.
cp -r kept stopping
coproc stopping { bound stopping "$build/wenla-drive" --size 270x480 --data stopping 2>/dev/null; }
ask() {
    echo "$1" >&"${stopping[1]}"
    read -r answer <&"${stopping[0]}"
}
ask 'until scene MainMenu'
ask 'load RoadMap'
ask 'until scene RoadMap'
chmod 555 stopping
chmod 444 stopping/settings.db
ask 'setting CountGold 7'
ask 'until visible UnkeptSave/Panel within 5'
expect_equal "the window on the map" "${answer:0:10}" '{"ok":true'
chmod 755 stopping
chmod 644 stopping/settings.db
ask 'setting StoryProgress later'
ask 'wait 2'
echo quit >&"${stopping[1]}"
wait
expect_equal "what the save holds" \
    "$(sqlite3 stopping/settings.db "SELECT value FROM settings WHERE key IN ('CountGold', 'StoryProgress') ORDER BY key")" \
    "$(printf '7\nlater')"

# A script is read a line at a time, so one that never ends takes no more memory than its longest line: read
# whole, /dev/zero took all there was and then ran as an empty script. A line too long to be a command fails,
# and on standard input what follows it goes on.
status=0
(
    # Bounded, so that a reader that keeps all it reads fails here rather than on the computer; the sanitizers
    # reserve far more than this.
    [[ $(basename "$build") == *sanitize* ]] || ulimit -v $((4 << 20))
    timeout 60 "$build/wenla-drive" --fixture hosts /dev/zero
) >answers 2>/dev/null || status=$?
expect_equal "the status of an endless line" $status 1
grep -q 'longer than' answers || fail "the endless line was not named: $(head -c 200 answers)"
{
    head -c 100000 /dev/zero | tr '\0' x
    printf '\n%s\n' 'setting Coins 3' 'setting Coins'
} | drive >answers
expect_equal "the answers after a long line" "$(cut -c1-26 answers | tr '\n' ' ')" \
    '{"ok":false,"error":"the l {"ok":true,"value":null} {"ok":true,"value":3} '
