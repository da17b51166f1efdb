#!/usr/bin/env bash
# Prints the CPU-seconds (user+sys) and wall time of a clean `make test` on a fresh copy of a commit,
# and apart from it the release-check that CI runs after it.
# Usage: scripts/build_cost.sh [commit] (default HEAD); JOBS sets the parallelism (default: all cores).
# ccache is switched off so every run pays the full compile, whatever the cache holds.
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repo" rev-parse --short "${1:-HEAD}")
jobs=${JOBS:-$(nproc)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git -C "$repo" archive "$commit" | tar -x -C "$work"
log=$repo/build/build_cost.log
mkdir -p "$(dirname "$log")"
: >"$log"
export CCACHE_DISABLE=1

# Runs one make goal in the copy, timed; prints "wall user sys".
timed() {
    /usr/bin/time -f '%e %U %S' -o "$work/.time" make -C "$work" "$@" JOBS="$jobs" >>"$log" 2>&1
    echo "$? $(cat "$work/.time" | tail -1)"
}

# The build alone first (older trees name it `debug`), then the rest of `make test` on top of it.
goal=debug
make -C "$work" -n test-build >/dev/null 2>&1 && goal=test-build
read -r build_rc build_wall build_user build_sys <<<"$(timed "$goal")"
read -r test_rc test_wall test_user test_sys <<<"$(timed test)"
check_rc=skipped check_wall=0 check_user=0 check_sys=0
make -C "$work" -n release-check >/dev/null 2>&1 &&
    read -r check_rc check_wall check_user check_sys <<<"$(timed release-check)"

awk -v c="$commit" -v n="$(nproc)" -v j="$jobs" -v g="$goal" \
    -v bw="$build_wall" -v bu="$build_user" -v bs="$build_sys" -v brc="$build_rc" \
    -v tw="$test_wall" -v tu="$test_user" -v ts="$test_sys" -v trc="$test_rc" \
    -v cw="$check_wall" -v cu="$check_user" -v cs="$check_sys" -v crc="$check_rc" 'BEGIN {
    printf "commit %s, %d cores, -j%d\n", c, n, j
    printf "build (make %s): %8.0f CPU-s  %6.0f s wall  (exit %d)\n", g, bu + bs, bw, brc
    printf "rest of make test: %8.0f CPU-s  %6.0f s wall  (exit %d)\n", tu + ts, tw, trc
    printf "clean make test:   %8.0f CPU-s  %6.0f s wall\n", bu + bs + tu + ts, bw + tw
    printf "release-check:     %8.0f CPU-s  %6.0f s wall  (exit %s)\n", cu + cs, cw, crc
}'
echo "log: $log"
