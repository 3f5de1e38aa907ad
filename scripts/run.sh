#!/usr/bin/env bash
# Builds the plug-in and zorvhost, and runs zorvhost. Without arguments it checks the valid example.
# usage: scripts/run.sh [zorvhost arguments]
source "$(dirname "$0")/common.sh"

# Standard output is zorvhost's alone, and so is the exit status 1.
trap 'exit 2' ERR
set -E
build release zorvhost >&2

(($#)) || set -- check "$root/examples/valid.xml"
exec "$root/build/release/bin/zorvhost" "$@"
