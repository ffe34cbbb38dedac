#!/usr/bin/env bash
# `cmake --install`, staged into a folder as a package would be, and the game played from there.
# Usage: installed_game.sh BUILD_FOLDER
source "$(dirname "$0")/shell_test.sh"

unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$PWD/data SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

# Staged, the programs lie elsewhere than where they were installed for, so their content must be found
# from where they are.
prefix=/opt/wenla
DESTDIR=$PWD/stage cmake --install "$build" --prefix $prefix >/dev/null
DESTDIR=$PWD/stage cmake --install "$build" --prefix $prefix --component drive >/dev/null
installed=$PWD/stage$prefix
test -s "$installed/share/wenla/content/catalogue.index" || fail "the content was not installed"
test -s "$installed/share/icons/hicolor/scalable/apps/wenla.svg" || fail "the icon was not installed"
entry=$installed/share/applications/wenla.desktop
desktop-file-validate "$entry" || fail "the menu entry is not valid"
expect_equal "the entry's program" "$(sed -n 's/^Exec=//p' "$entry")" $prefix/bin/wenla
expect_equal "the entry's icon" "$(sed -n 's/^Icon=//p' "$entry")" wenla
[[ $(ls "$installed/share/wenla/content") == $(ls "$build/content") ]] || fail "the content differs from the build's"
! readelf -S "$installed/bin/wenla" | grep -q '[.]debug_' || fail "the program was installed with its debugging information"

# Played from somewhere unrelated, with no hint of where the content is.
mkdir elsewhere
cd elsewhere
printf '%s\n' 'until scene MainMenu within 20' 'expect log "Boot complete with statusSucceeded"' >menu.play
"$installed/bin/wenla-drive" --size 270x480 menu.play >answers || fail "the installed game did not reach the menu: $(cat answers)"

# The installed desktop game, in a window.
Xvfb -displayfd 3 -screen 0 600x1000x24 -nolisten tcp -noreset 3>display 2>/dev/null &
for ((i = 0; i < 100; i++)); do
    [[ -s display ]] && break
    sleep 0.1
done
DISPLAY=:$(cat display) "$installed/bin/wenla" --size 270x480 2>log &
game=$!
deadline=$((SECONDS + 60))
until grep -q 'Scene manager on load' log; do
    kill -0 $game 2>/dev/null || fail "the installed game ended: $(cat log)"
    ((SECONDS < deadline)) || fail "the installed game never got past its boot: $(cat log)"
    sleep 0.2
done
kill -TERM $game
wait $game || fail "the installed game ended badly: $(cat log)"
! grep -i '^error' log || fail "the installed game logged errors"
