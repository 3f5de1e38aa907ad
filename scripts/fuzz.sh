#!/usr/bin/env bash
# Runs the fuzzers side by side, each for so many seconds (600 by default).
# A fuzzer keeps its corpus, its log and any input that showed a fault in build/fuzz/run/NAME.
# usage: scripts/fuzz.sh [SECONDS [declaration|result|format|reference]...]
source "$(dirname "$0")/common.sh"

seconds=${1:-600}
names=("${@:2}")
((${#names[@]})) || names=(declaration result format reference)
build fuzz "${names[@]/%/_fuzzer}"

# seed NAME: puts the first inputs into the folder "corpus".
seed() {
    local seeds=$root/tests/fuzz/seeds
    case $1 in
        declaration) cp "$root"/examples/*.xml "$seeds"/{external,internal,doctype}.xml corpus ;;
        result) cp "$seeds/result.xml" corpus ;;
        *) split --lines=1 --filter='tr -d "\n" >"$FILE"' "$seeds/$1.txt" corpus/seed- ;;
    esac
}

# fuzz NAME: runs that fuzzer and says how it ended.
fuzz() {
    mkdir -p "$root/build/fuzz/run/$1/corpus"
    cd "$root/build/fuzz/run/$1"
    seed "$1"
    if "$root/build/fuzz/test/$1_fuzzer" corpus -dict="$root/tests/fuzz/dictionary.txt" \
        -max_total_time="$seconds" -timeout=10 -len_control=10 >log 2>&1; then
        echo "$1: $(grep '^Done ' log)"
    else
        echo "$1: FAULT, see $PWD/log"
        return 1
    fi
}

running=()
for name in "${names[@]}"; do
    fuzz "$name" &
    running+=($!)
done
status=0
for process in "${running[@]}"; do wait "$process" || status=1; done
exit $status
