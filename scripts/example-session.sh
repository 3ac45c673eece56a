#!/bin/sh
# What the main job shows on the sample page, given the zelattr binary.
set -eu
ZELATTR="$1"
PAGE="examples/sample.html"
echo "== elements of $PAGE"
"$ZELATTR" elements "$PAGE"
echo "== round trip of $PAGE (no edit: the same bytes)"
"$ZELATTR" roundtrip "$PAGE" | cmp - "$PAGE" && echo "identical"
