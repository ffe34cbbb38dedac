# What the tests written as shell scripts share. Sourcing it moves into a scratch folder.
# shellcheck shell=bash
set -euo pipefail

# shellcheck disable=SC2034
build=$(readlink -f "$1")
scratch=$(mktemp -d)
# A job may end between being listed and being killed; under set -e that failed kill would end the trap
# early, leave the scratch folder, and fail a test that had passed.
trap '{ jobs -p | xargs -r kill 2>/dev/null; } || true; rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# expect_equal WHAT ACTUAL EXPECTED
expect_equal() {
    [[ $2 == "$3" ]] || fail "$1 is '$2', not '$3'"
}
