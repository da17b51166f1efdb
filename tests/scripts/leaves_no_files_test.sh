#!/usr/bin/env bash
# The check that a test run leaves no file behind, run on planted suites in a scratch git checkout.
set -uo pipefail
check=$(cd "${QN_SOURCE_DIR:-$(dirname "$0")/../..}" && pwd)/scripts/leaves_no_files.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tree=$scratch/tree
work=$tree/build/work
failures=0

git init -q "$tree"
printf 'build/\n' >"$tree/.gitignore"
printf 'kept\n' >"$tree/kept.txt"
printf 'edited\n' >"$tree/edited.txt"
git -C "$tree" add -A
git -C "$tree" -c user.name=t -c user.email=t@t commit -qm start
printf 'edited before the run\n' >"$tree/edited.txt"  # a change of the developer's own
mkdir -p "$work/ui"

# expect NAME STATUS COMMAND...: the check's exit status over the planted suite.
expect() {
    local name=$1 want=$2
    shift 2
    (cd "$tree" && bash "$check" "$tree" "$work" "$@") >"$scratch/out" 2>&1
    local got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL $name: exit $got, expected $want" >&2
        sed 's/^/    /' "$scratch/out" >&2
        failures=$((failures + 1))
    fi
    git -C "$tree" checkout -q -- kept.txt
    git -C "$tree" clean -qfd -e build
    printf 'edited before the run\n' >"$tree/edited.txt"
}

expect "a suite writing only in a temporary folder of its own passes" 0 \
    sh -c 'd=$(mktemp -d) && cd build/work/ui && echo 0 >"$d/notice_read.txt" && rm -r "$d"'
expect "a file left in the suite's working folder fails" 1 sh -c 'cd build/work/ui && echo 0 >notice_read.txt'
expect "a folder left in the suite's working folder fails" 1 sh -c 'mkdir -p build/work/ui/savedata'
expect "a new file in the source tree fails" 1 sh -c 'echo x >notice_check.txt'
expect "a changed tracked file fails" 1 sh -c 'echo y >>kept.txt'
expect "a removed tracked file fails" 1 sh -c 'rm kept.txt'
expect "a file changed before the run passes" 0 true
expect "a file changed before the run and again by it fails" 1 sh -c 'echo z >>edited.txt'
expect "files under ignored build folders pass" 0 sh -c 'echo x >build/notice_patch.txt'
expect "a failing suite keeps its exit status" 3 sh -c 'exit 3'
echo stale >"$work/ui/stale.txt"
expect "what an earlier run left is cleared first" 0 true
[ -e "$work/ui/stale.txt" ] && { echo "FAIL the stale file is still there" >&2; failures=$((failures + 1)); }

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed" >&2
    exit 1
fi
echo "all cases passed"
