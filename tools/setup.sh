# What ./play, ./check and .ci/run share. Sourced, from the project's root.
# shellcheck shell=bash

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

step() {
    printf '\n== %s\n' "$*"
}

fail() {
    echo "$*" >&2
    exit 1
}

apt_install() {
    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Please install these packages as root: $*"
        as_root=(sudo)
    fi
    step "Installing $*"
    # One unreachable source fails the update, yet the packages may well come from another.
    "${as_root[@]}" apt-get update -qq || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends --no-remove -o DPkg::Lock::Timeout=300 "$@"
}

# install_packages GROUP...: installs what is missing of those groups of packages.txt.
install_packages() {
    local wanted missing
    wanted=$(awk -v groups=" $* " '
        /^\[/ { taken = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
        taken && /^[a-z]/ { print $1 }' packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: going on as if what packages.txt lists were installed." >&2
        return
    fi
    mapfile -t missing < <(grep -vxFf <(dpkg-query -Wf '${db:Status-Status} ${Package}\n' |
        sed -n 's/^installed //p') <<<"$wanted")
    if ((${#missing[@]})); then
        apt_install "${missing[@]}"
    fi
}

install_browser_driver() {
    # Node.js from outside Debian brings its own npm, and conflicts with Debian's.
    command -v npm >/dev/null || apt_install npm
    if ! npm ls --prefix tests/browser >/dev/null 2>&1; then
        step "Installing the browser driver"
        npm ci --prefix tests/browser --no-audit --no-fund
    fi
}

# build PRESET FOLDER [TARGET...]: configures when needed, then compiles and bakes.
build() {
    local preset=$1 folder=$2
    shift 2
    if [[ ! -f $folder/build.ninja || CMakePresets.json -nt $folder/build.ninja ]]; then
        step "Configuring $folder"
        cmake --preset "$preset"
    fi
    step "Building $folder"
    cmake --build "$folder" --parallel "$jobs" --target "${@:-all}"
}

# The web build takes its packs from the desktop's baker.
build_web() {
    build release build content "$@"
    build web build-web
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
    step "Testing $1"
    ctest --test-dir "$1" --parallel "$jobs" --output-on-failure --no-tests=error "${@:2}"
}
