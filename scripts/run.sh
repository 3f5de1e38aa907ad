#!/usr/bin/env bash
# Builds the project.
source "$(dirname "$0")/common.sh"

build release
