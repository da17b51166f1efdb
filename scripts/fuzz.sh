#!/usr/bin/env bash
# make fuzz: builds the fuzz targets with clang++ and libFuzzer in build/fuzz and runs each for
# FUZZ_SECONDS (default 180) under a memory limit, FUZZ_PARALLEL at a time (default 3). Crashes go
# to build/fuzz/crashes/<target>/ with the command that reproduces them. FUZZ_TARGETS="a b" picks
# targets; the grown corpora stay in build/fuzz/corpus/<target>/ for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute: the targets work in a game folder of their own.
BUILD=$PWD/build/fuzz
SRC=$PWD
SECONDS_EACH=${FUZZ_SECONDS:-180}
PARALLEL=${FUZZ_PARALLEL:-3}
# Far above what any of our small inputs may honestly make us hold: a size field claiming
# gigabytes runs into it.
RSS_MB=${FUZZ_RSS_MB:-2048}
MALLOC_MB=${FUZZ_MALLOC_MB:-512}

# Optimised a little: the sanitizers find the same faults, several times faster.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DQN_FUZZ=ON >/dev/null
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}" --target fuzz_all

targets=${FUZZ_TARGETS:-$(cd tests/fuzz && ls *.cpp | sed -e 's/\.cpp$//' | grep -vx -e replay_main -e fuzz_support)}

run_one() {
  local t=$1 dict="" regressions=""
  local crashes="$BUILD/crashes/$t" corpus="$BUILD/corpus/$t"
  mkdir -p "$crashes" "$corpus"
  [ -f "$SRC/tests/fuzz/dict/$t.dict" ] && dict="-dict=$SRC/tests/fuzz/dict/$t.dict"
  [ -d "$SRC/tests/fuzz/regressions/$t" ] && regressions="$SRC/tests/fuzz/regressions/$t"
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen XDG_CONFIG_HOME="$BUILD/home/$t" \
    "$BUILD/fuzz_$t" -max_total_time="$SECONDS_EACH" -rss_limit_mb="$RSS_MB" -malloc_limit_mb="$MALLOC_MB" \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$crashes/" $dict \
    "$corpus" "$BUILD/fuzz_seeds/$t" $regressions >"$BUILD/logs/$t.log" 2>&1 || true
  local stats
  # libFuzzer's closing lines: coverage, then the executions.
  stats=$(grep -E '^(#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs)' "$BUILD/logs/$t.log" | tail -2 | paste -sd '|')
  echo "$t: ${stats:-no final line, see $BUILD/logs/$t.log}"
  # Only what this run found; earlier crashes stay beside them.
  find "$crashes" -type f -newer "$BUILD/logs/.started" | while read -r c; do
    echo "  $t CRASH: SDL_AUDIODRIVER=dummy $BUILD/fuzz_$t $c"
  done
  return 0
}

mkdir -p "$BUILD/logs"
touch "$BUILD/logs/.started"
export -f run_one
export BUILD SRC SECONDS_EACH RSS_MB MALLOC_MB
printf '%s\n' $targets | xargs -P "$PARALLEL" -I{} bash -c 'run_one {}'
