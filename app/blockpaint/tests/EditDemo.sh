#!/usr/bin/env bash
# Runs the README's edit of the demo scene's block file and checks what it
# prints, that both pictures are PNG files and that the painted file is one
# the game's planner reads.
set -euo pipefail
tool="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# The tool's data root, so the run leaves nothing in the user's.
export ZT_DATA_ROOT="$work/data-root"

"$tool" demo demo.block >/dev/null
"$tool" edit load demo.block png demo-before.png 2 \
    rect 100,100 120,140 1 fill 8,8 1 rect 30,30 31,60 2 \
    save demo-painted.block png demo-painted.png 2 >edit.out

expected=(
    "blockpaint: demo.block read, 256 rows of 256 columns, layer 0: 45196 free, 6400 blocked, 13940 air wall"
    "blockpaint: layer 0 picture 512 x 512 written to demo-before.png"
    "blockpaint: rect painted 861 cells 1 on layer 0: 44545 free, 7201 blocked, 13790 air wall"
    "blockpaint: fill from 8,8 with 1 on layer 0: 41549 free, 10197 blocked, 13790 air wall"
    "blockpaint: rect painted 62 cells 2 on layer 0: 41545 free, 10170 blocked, 13821 air wall"
    "blockpaint: demo-painted.block written"
    "blockpaint: layer 0 picture 512 x 512 written to demo-painted.png"
)
status=0
for line in "${expected[@]}"; do
    if ! grep -Fxq -- "$line" edit.out; then
        echo "missing: $line" >&2
        status=1
    fi
done
for picture in demo-before.png demo-painted.png; do
    if [ "$(head -c 8 "$picture" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
        echo "not a PNG file: $picture" >&2
        status=1
    fi
done
if ! cmp -s demo.block demo-painted.block && [ "$(stat -c %s demo.block)" = "$(stat -c %s demo-painted.block)" ]; then
    "$tool" path demo-painted.block 100,200 200,200 path.png 2 >path.out || { echo "no path over the painted file" >&2; status=1; }
else
    echo "the painted file is unchanged or of another size" >&2
    status=1
fi
[ "$status" = 0 ] || cat edit.out >&2
exit "$status"
