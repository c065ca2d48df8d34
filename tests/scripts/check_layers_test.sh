#!/usr/bin/env bash
# The layer check passes on a tree whose includes point down and names the file and line of one
# that points up.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
printf 'low\nlow/inner\nhigh\n' > "$tree/layers.txt"
mkdir -p "$tree/low/inner" "$tree/high"
printf '#include "low/a.h"\n' > "$tree/high/b.cpp"
printf '#include "low/a.h"\n' > "$tree/low/inner/c.cpp"
printf '#pragma once\n' > "$tree/low/a.h"
"$check" "$tree" > /dev/null
printf '#pragma once\n\n#include "low/inner/c.h"\n' > "$tree/low/a.h"
if out="$("$check" "$tree" 2>&1)"; then
    echo "an include from low up into low/inner passed the check" >&2
    exit 1
fi
grep -q '^low/a.h:3: includes low/inner/c.h of layer low/inner, above its own layer low$' <<< "$out"
