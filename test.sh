#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests. What runs when:
#   ./test.sh            the whole suite (preset default); arguments go to this ctest
#                        (./test.sh -R Nrbf, ./test.sh -L flows, ./test.sh -LE render)
#   CI=true ./test.sh    the whole suite built with warnings as errors (preset ci), then a
#                        short run of each fuzzer, the tests labelled threads under
#                        ThreadSanitizer (preset tsan) and the whole suite under
#                        AddressSanitizer and UndefinedBehaviorSanitizer (preset asan)
#   GAME_FUZZ=1, GAME_TSAN=1, GAME_ASAN=1   one of those extra runs outside CI
# The sanitizer options (halt on the first report) are in the test presets.
source "$(dirname "$0")/scripts/common.sh"
ensure_packages
ci=false
[[ "${CI:-}" == "true" ]] && ci=true
preset=default
$ci && preset=ci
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
  # AddressSanitizer keeps freed blocks in a quarantine (256 MB by default) and never gives
  # its pool back: a target that allocates a little per input grows to several hundred MB
  # that way (the sponsor override's live heap stays under 25 MB, nearly all libFuzzer's
  # own). A smaller quarantine still catches a use after free within one input.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=32}"
  for t in "${targets[@]}"; do
    mkdir -p "$dir/corpus/$t"
    [[ -d "$ROOT/fuzz/corpus/$t" ]] && cp -rn "$ROOT/fuzz/corpus/$t/." "$dir/corpus/$t/"
    "$dir/fuzz/$t" -max_total_time="${FUZZ_SECONDS:-25}" -rss_limit_mb=2048 -artifact_prefix="$dir/$t-" "$dir/corpus/$t"
  done
}
if $ci || [[ "${GAME_FUZZ:-}" == "1" ]]; then fuzz_briefly; fi

# The tests of the code that runs threads of its own (label threads: the device's UI
# thread and its queues, the save writer), again under ThreadSanitizer (build-tsan). The
# build preset builds only the test programs that hold them.
thread_sanitizer() {
  cmake --preset tsan -S "$ROOT" >/dev/null
  cmake --build --preset tsan -j"$(nproc)"
  ctest --preset tsan -L threads
}
if $ci || [[ "${GAME_TSAN:-}" == "1" ]]; then thread_sanitizer; fi

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan).
# Mesa's software GL driver is loaded for each GL context and unloaded after it; once
# unloaded, LeakSanitizer no longer sees the driver's globals and reports the blocks they
# still hold as leaked. Preloaded, the driver stays mapped and nothing is reported.
address_sanitizer() {
  cmake --preset asan -S "$ROOT" >/dev/null
  cmake --build --preset asan -j"$(nproc)"
  local driver
  driver=$(find /usr/lib -path '*/dri/swrast_dri.so' -print -quit 2>/dev/null)
  LD_PRELOAD="$driver" ctest --preset asan
}
if $ci || [[ "${GAME_ASAN:-}" == "1" ]]; then address_sanitizer; fi
