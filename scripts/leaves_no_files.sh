#!/usr/bin/env bash
# Runs a command (the test suites) and fails when it leaves a file behind: a new or changed file in
# the source tree, where that is a git checkout, or anything in the folders the suites run in.
#   leaves_no_files.sh TREE WORK COMMAND [ARG...]
# WORK holds one empty folder per suite; whatever an earlier run left there is cleared first.
set -uo pipefail
tree=$1 work=$2
shift 2

# Every path git reports as new or changed, with a hash of what it holds now: a file the tree had
# changed already passes unless the command changes it again.
tree_state() {
    git -C "$tree" rev-parse --is-inside-work-tree >/dev/null 2>&1 || return 0
    git -C "$tree" status --porcelain=v1 -z --untracked-files=all | while IFS= read -r -d '' entry; do
        local path=${entry:3}
        case ${entry:0:1} in R | C) IFS= read -r -d '' _ ;; esac
        local hash=gone
        [ -f "$tree/$path" ] && hash=$(git hash-object -- "$tree/$path")
        printf '%s %s\n' "$hash" "$path"
    done | LC_ALL=C sort
}

mkdir -p "$work"
find "$work" -mindepth 2 -delete
before=$(tree_state)
"$@"
status=$?
after=$(tree_state)

left=0
changed=$(LC_ALL=C comm -13 <(printf '%s\n' "$before") <(printf '%s\n' "$after") | sed '/^$/d')
if [ -n "$changed" ]; then
    echo "leaves_no_files: the run wrote into the source tree:" >&2
    printf '%s\n' "$changed" | cut -d' ' -f2- | sed 's/^/  /' >&2
    left=1
fi
stray=$(find "$work" -mindepth 2 | LC_ALL=C sort)
if [ -n "$stray" ]; then
    echo "leaves_no_files: the run left files in the folders the suites run in:" >&2
    printf '%s\n' "$stray" | sed 's/^/  /' >&2
    left=1
fi
[ "$status" -ne 0 ] && exit "$status"
exit "$left"
