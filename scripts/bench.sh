#!/usr/bin/env bash
# Builds and runs the benchmarks, which takes a minute or two, and ends with a table of ratios.
# usage: scripts/bench.sh [Google Benchmark options, such as --benchmark_filter=print]
source "$(dirname "$0")/common.sh"
build release zorvbench >&2

# Interleaved, a busy spell of the machine hits the yardstick and the plug-in alike.
exec "$root/build/release/bin/zorvbench" --benchmark_repetitions=6 --benchmark_min_time=0.2 \
    --benchmark_enable_random_interleaving=true "$@"
