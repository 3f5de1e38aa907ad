#!/usr/bin/env bash
# Runs eight threads through the plug-in under the data-race checker, building no more than that takes.
source "$(dirname "$0")/common.sh"

build tsan reliability_test
"$root/build/tsan/test/reliability_test" --gtest_filter='Threads.*' --gtest_brief=1
