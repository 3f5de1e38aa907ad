#!/usr/bin/env bash
# Builds and runs the tests.
# usage: scripts/test.sh [release|asan|tsan] [ctest arguments]
source "$(dirname "$0")/common.sh"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
    preset=$1
    shift
fi

build "$preset"
cd "$root"
ctest --preset "$preset" --parallel "$(nproc)" --progress "$@"
