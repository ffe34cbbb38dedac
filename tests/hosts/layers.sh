#!/usr/bin/env bash
# The build's layer check refuses each kind of wrong include, and nothing else.
# Usage: layers.sh BUILD_FOLDER
check=$(readlink -f "$(dirname "$0")/../../tools/check_layers.sh")
source "$(dirname "$0")/shell_test.sh"

while read -r verdict folder include; do
    rm -rf src
    mkdir -p "src/$folder"
    echo "#include $include" >"src/$folder/file.cpp"
    expect_equal "$include in $folder" "$("$check" 2>/dev/null && echo allowed || echo refused)" "$verdict"
done <<'CASES'
refused engine/ui "story/tower.h"
refused engine/ui "hosts/common/game_run.h"
refused engine/ui "../core/ref.h"
refused shell "hosts/common/game_run.h"
refused minigames/tasks <SDL2/SDL.h>
refused dressup <GLES2/gl2.h>
allowed story "engine/core/ref.h"
allowed hosts/desktop <SDL.h>
CASES
