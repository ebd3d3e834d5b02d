#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the arguments given.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
    cd "$root"
    source scripts/setup.sh
    build release emberdelve baked >&2
)
exec "$root/build/release/emberdelve" "$@"
