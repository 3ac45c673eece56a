#!/bin/sh
# What the main job shows on the sample page, given the zelattr binary.
set -eu
ZELATTR="$1"
PAGE="examples/sample.html"
OUT="${TMPDIR:-/tmp}/zelattr-example.html"
echo "== elements of $PAGE"
"$ZELATTR" elements "$PAGE"
echo
echo "== round trip of $PAGE (no edit: the same bytes)"
"$ZELATTR" roundtrip "$PAGE" | cmp - "$PAGE" && echo "identical"
echo
echo "== the attribute dialog of the image"
"$ZELATTR" show "$PAGE" --select img
echo
echo "== the line book at the strong text in the table"
"$ZELATTR" show "$PAGE" --select 'td strong' --line
echo
echo "== change the first link's target through the link page, save to $OUT"
"$ZELATTR" edit "$PAGE" --select 'p a' --choose IDC_LINK_TARGET='ウィンドウ全体 (_top)' --ok -o "$OUT"
diff "$PAGE" "$OUT" || true
