#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings as errors under CI), and runs the tests.
source "$(dirname "$0")/scripts/common.sh"
ensure_packages
preset=default
[[ "${CI:-}" == "true" ]] && preset=ci
build "$preset"
ctest --preset "$preset" "$@"
