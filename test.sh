#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings as errors under CI), and runs the tests.
source "$(dirname "$0")/scripts/common.sh"
ensure_packages
preset=default
[[ "${CI:-}" == "true" ]] && preset=ci
build "$preset"
ctest --preset "$preset" "$@"

# A short libFuzzer run of each fuzz target, in a clang build of its own (build-fuzz).
fuzz_briefly() {
  if ! command -v clang++ >/dev/null; then
    echo "clang++ not found: fuzz targets not run" >&2
    return 0
  fi
  local dir="$ROOT/build-fuzz" targets=() src t
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_FUZZ=ON \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  for src in "$ROOT"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
  cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}"
  for t in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$t"
    [[ -d "$ROOT/fuzz/corpus/$t" ]] && cp -rn "$ROOT/fuzz/corpus/$t/." "$dir/corpus/$t/"
    "$dir/fuzz/$t" -max_total_time="${FUZZ_SECONDS:-25}" -rss_limit_mb=2048 -artifact_prefix="$dir/$t-" "$dir/corpus/$t"
  done
}
fuzz_briefly

# The tests of the code that uses threads (the device's UI thread and its queues, the save
# writer), again under ThreadSanitizer in a build of their own (build-tsan). Under CI, or
# when asked.
thread_sanitizer() {
  cmake --preset tsan -S "$ROOT" >/dev/null
  cmake --build --preset tsan --target tests_threads tests_platform
  TSAN_OPTIONS=halt_on_error=1 ctest --preset tsan -R "AlertAndShareQueues|UiThread|AlertDialog|DeviceEvents|JavaBridge|FileProvider|SaveFileWriter"
}
if [[ "${CI:-}" == "true" || "${GAME_TSAN:-}" == "1" ]]; then thread_sanitizer; fi
