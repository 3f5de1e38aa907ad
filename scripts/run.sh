#!/usr/bin/env bash
# Builds the plug-in and zorvhost, and runs zorvhost. Without arguments it checks and prints the valid example.
# usage: scripts/run.sh [zorvhost arguments]
source "$(dirname "$0")/common.sh"

# Standard output is zorvhost's alone, and so is the exit status 1.
trap 'exit 2' ERR
set -E
build release zorvhost >&2

zorvhost=$root/build/release/bin/zorvhost
(($# == 0)) || exec "$zorvhost" "$@"

pdf=$root/build/valid.pdf
"$zorvhost" check "$root/examples/valid.xml" --pdf "$pdf" || exit
echo "The printout is $pdf"
