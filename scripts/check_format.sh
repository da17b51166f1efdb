#!/usr/bin/env bash
# Fails when a source file differs from what clang-format makes of it (.clang-format at the root).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! find src tests tools bench -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run -Werror; then
    echo "format: the files above differ from clang-format's layout (clang-format -i fixes them)" >&2
    exit 1
fi
