#!/usr/bin/env bash
# The world map's prize wheel through the headless driver: ready to spin, turning, the prize
# popup, and the wheel waiting with its countdown; each at 1200x800 and 480x320. Seeded, so the
# same build always gives the same pictures.
#
#   tools/screenshots/wheel.sh OUT_DIR [COUNTER_RUSH_BINARY]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:?usage: wheel.sh OUT_DIR [COUNTER_RUSH_BINARY]}
bin=${2:-$root/build/debug/counter-rush}
[[ -x $bin ]] || { echo "wheel.sh: no game binary at $bin (build it first)" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

say() { printf '%s\n' "$1"; }
step() { say "{\"cmd\":\"step\",\"seconds\":$1}"; }
tap() { say "{\"cmd\":\"tap\",\"path\":\"$1\"}"; }
shot() {
    say "{\"cmd\":\"screenshot\",\"file\":\"$out/$1_1200x800.png\",\"width\":1200,\"height\":800}"
    say "{\"cmd\":\"screenshot\",\"file\":\"$out/$1_480x320.png\",\"width\":480,\"height\":320}"
}

wheel=SpinWheel/WheelLayer
session() {
    step 0.2
    shot wheel_map
    tap Canvas/SpinWheelButton
    step 0.5
    shot wheel_ready
    tap $wheel/Wheel/SpinButton
    step 1.5
    shot wheel_spinning
    step 16  # the longest spin and the rest after it
    shot wheel_prize
    tap $wheel/PrizePanel/ClaimButton
    step 2
    tap Canvas/SpinWheelButton
    step 3
    shot wheel_waiting
}

answers=$(session | "$bin" --headless --memory-store --seed 3 --scene WorldScene)
if grep -q '"ok":false' <<<"$answers"; then
    echo "wheel.sh: the driver refused a command:" >&2
    grep '"ok":false' <<<"$answers" >&2
    exit 1
fi
echo "wheel: $(grep -c '"file"' <<<"$answers") pictures in $out"
