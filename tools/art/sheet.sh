#!/bin/sh
# Renders pictures through SDL2_image (the game's own SVG reader) and lays them out as a
# labelled contact sheet:  tools/art/sheet.sh out.png px_per_world_unit name [name ...]
# Needs the helper binary: gcc -O2 -o /tmp/svg_render tools/art/svg_render.c \
#   $(pkg-config --cflags --libs sdl2 SDL2_image)
set -e
out=$1; scale=$2; shift 2
dir=$(cd "$(dirname "$0")/../../data/art" && pwd)
tmp=$(mktemp -d)
args=""
for n in "$@"; do
  wh=$(python3 -c "import json,sys;m=json.load(open('$dir/manifest.json'))['$n'];print(round(m['w']*$scale),round(m['h']*$scale))")
  set -- $wh
  /tmp/svg_render "$dir/$n.svg" "$1" "$2" "$tmp/$n.png"
  args="$args $tmp/$n.png"
done
montage -label '%t' -font DejaVu-Sans -pointsize 11 -background '#b8c4cc' -geometry '220x220>+8+8' -tile 6x $args "$out"
rm -rf "$tmp"
