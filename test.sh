#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Arguments go to ctest: ./test.sh -L hero
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/setup.sh
build release all tests
ctest --test-dir build/release --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
