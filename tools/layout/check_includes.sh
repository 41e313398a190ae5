#!/bin/sh
# The include rule of docs/architecture.md ("Layers and their include rules"), checked:
# each folder includes only the folders at or below its layer. Prints every crossing
# and fails when there is one. Usage: check_includes.sh [source-dir]
cd "${1:-$(dirname "$0")/../..}" || exit 2

subsystems='run|presentation|ui|progression|social|services'
status=0

# forbid <folder> <regex of folders it must not include>
forbid() {
  found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]+\"($2)/" "$1" --include='*.h' --include='*.cpp')
  if [ -n "$found" ]; then
    echo "$1/ includes a folder above it:"
    echo "$found"
    status=1
  fi
}

forbid engine "platform|core|gameflow|$subsystems|app"
forbid platform "core|gameflow|$subsystems|app"
forbid core "gameflow|$subsystems|app"
for folder in run presentation ui progression social services gameflow; do
  forbid "$folder" app
done
exit $status
