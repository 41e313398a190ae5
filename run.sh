#!/usr/bin/env bash
# Installs what is missing, builds, and runs the game; arguments go to the game.
source "$(dirname "$0")/scripts/common.sh"
ensure_packages
build default
cd "$CALLER_PWD"
exec "$ROOT/build/app/game" "$@"
