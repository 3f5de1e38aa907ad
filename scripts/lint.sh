#!/usr/bin/env bash
# Checks the format, the literals and the order of the layers. With --tidy it also runs clang-tidy.
# usage: scripts/lint.sh [--tidy]
source "$(dirname "$0")/common.sh"
install_packages
cd "$root"

# sources FOLDER...: the C++ files below the folders.
sources() {
    find . -path ./build -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\n' |
        grep -E "^($(IFS='|' && echo "$*"))/" | sort
}

sources src host tests bench examples | xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror
sources src | xargs perl scripts/check-literals.pl
sources src host | xargs perl scripts/check-layers.pl

if [[ ${1:-} == --tidy ]]; then
    configure release
    sources src host | grep '\.cpp$' |
        xargs -P "$(nproc)" -n 1 clang-tidy -p build/release --quiet --extra-arg=-Wno-unknown-warning-option \
            --extra-arg=-Wno-error --extra-arg=-fno-caret-diagnostics
fi
echo "lint: clean"
