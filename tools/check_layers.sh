#!/usr/bin/env bash
# Fails when an include points the wrong way. The arrows are hosts -> game -> engine, and only hosts
# touch the operating system. Run from the folder that holds src/; every build does.
set -uo pipefail

game='game|frame|shell|dressup|story|minigames|ads'
system='SDL|GL/|GLES|EGL/|AL/|emscripten|curl/|sqlite3|zip\.h|unistd\.h|sys/|filesystem>|fstream>'
status=0

# refuse RULE PATTERN FOLDER...
refuse() {
    local found
    found=$(grep -rsnE --include='*.h' --include='*.cpp' "^\s*#\s*include\s*($2)" "${@:3}")
    if [[ -n $found ]]; then
        sed -E "s|^([^:]+:[0-9]+):|\1: error: $1: |" <<<"$found" >&2
        status=1
    fi
}

game_folders=()
for folder in ${game//|/ }; do
    game_folders+=("src/$folder")
done

refuse 'includes start from src' '["<]\.\./' src
refuse 'the engine knows no game, host or baker' "[\"<]($game|hosts|bake)/" src/engine
refuse 'the game knows no host or baker' '["<](hosts|bake)/' "${game_folders[@]}"
refuse 'only hosts touch the system' "[\"<]($system)" src/engine "${game_folders[@]}"
exit $status
