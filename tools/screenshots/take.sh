#!/usr/bin/env bash
# The kitchens' screenshot set, through the headless driver: each kitchen at the start of a new
# player's first level, mid-level with customers waiting and items cooking, with burnt items on
# the stoves, and with the level-complete and level-failed panels; each at 1200x800 and
# 2400x1600. Runs are seeded, so the same build always gives the same pictures.
#
#   tools/screenshots/take.sh OUT_DIR [COUNTER_RUSH_BINARY]
#
# The binary defaults to build/debug/counter-rush (build it first). The result runs shorten the
# level (one customer, a small target) through the driver's "set", so a panel shows within
# seconds; everything else is played as a player would, with taps and game time.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:?usage: take.sh OUT_DIR [COUNTER_RUSH_BINARY]}
bin=${2:-$root/build/debug/counter-rush}
[[ -x $bin ]] || { echo "take.sh: no game binary at $bin (build it first)" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

# Every station and item of both kitchens, opened and upgraded to the top.
stems="bPlate hPlate chickenStove friesStove hotStove burgerStove coffeeMachine bBraed bPatty
cheese salad hBraed hPatty mustard sause fries coffee chicken cake steamer t2Fish t2BBQ t2BBQSause
t2BBQSalad t2Steak t2SteakSause t2SteakSalad t2IceCream T2Juice t2FishPlate t2BBQPlate
t2SteakPlate t2FishStove t2BBQStove t2SteakStove T2JuiceMachine t2IceCreamMachine"
# Tutorial steps such a player has long finished.
tutorials="bBreadtut bPattytutTap bPattytutDrag orderServeTut coffeeTut cakeTut hBreadtut
hPattytutTap hPattytutDrag friesTut chickenTut sauseTut mustardTut saladTut cheeseTut binTut
t2Fishtut t2BBQtutTap t2BBQtutDrag t2SteaktutTap t2SteaktutDrag t2BBQSaladtut t2BBQSausetut
t2SteakSaladtut t2SteakSausetut T2Juicetut t2Icecreamtut t2orderServeTut"

say() { printf '%s\n' "$1"; }
step() { say "{\"cmd\":\"step\",\"seconds\":$1}"; }
tap() { say "{\"cmd\":\"tap\",\"path\":\"$1\"}"; }
set_field() { say "{\"cmd\":\"set\",\"path\":\"$1\",\"component\":\"$2\",\"field\":\"$3\",\"value\":$4}"; }
load() { say "{\"cmd\":\"load\",\"scene\":\"$1\",\"level\":$2}"; }
shot() {
    say "{\"cmd\":\"screenshot\",\"file\":\"$out/$1_1200x800.png\",\"width\":1200,\"height\":800}"
    say "{\"cmd\":\"screenshot\",\"file\":\"$out/$1_2400x1600.png\",\"width\":2400,\"height\":1600}"
}
veteran() {
    local s t
    for s in $stems; do
        say "{\"cmd\":\"pref_set\",\"key\":\"${s}Lock\",\"value\":1}"
        say "{\"cmd\":\"pref_set\",\"key\":\"${s}update\",\"value\":2}"
    done
    for t in $tutorials; do say "{\"cmd\":\"pref_set\",\"key\":\"$t\",\"value\":2}"; done
    say '{"cmd":"pref_set","key":"Level_Locking","value":40}'
    say '{"cmd":"pref_set","key":"t2Level_Locking","value":40}'
}
# One customer and a small target, so the level is decided as soon as that customer has gone.
short_level() {
    set_field Table_Manager Table_Manager Total_Customers 1
    set_field Table_Manager Table_Manager TargetCoins "$1"
    set_field HUD Target targetCoins "$1"
}

# Feeds one scenario to a fresh driver; any refused command fails the whole set.
play() {
    local name=$1 answers
    answers=$("$2" | "$bin" --headless --memory-store --seed 7)
    if grep -q '"ok":false' <<<"$answers"; then
        echo "take.sh: $name: the driver refused a command:" >&2
        grep '"ok":false' <<<"$answers" >&2
        exit 1
    fi
    echo "$name: $(grep -c '"file"' <<<"$answers") pictures"
}

# --- first kitchen ---
foodtruck_start() { load FoodTruck 1; step 0.5; shot foodtruck_start; }
foodtruck_busy() {
    veteran
    load FoodTruck 6
    step 31  # three customers waiting, nobody walking in or out
    tap Kitchen/BurgerPatty; tap Kitchen/BurgerPatty; tap Kitchen/BurgerBread
    tap Kitchen/HotPatty; tap Kitchen/HotPatty; tap Kitchen/HotBread
    tap Kitchen/FriesMaker; tap Kitchen/ChickenTray
    step 1.5
    shot foodtruck_mid
    step 13.5  # the patties and sausages left on the stoves burn
    shot foodtruck_burnt
}
foodtruck_win() {
    veteran
    load FoodTruck 2
    step 9.5  # the first customer, who wants a coffee, is waiting and the cup is full
    tap Kitchen/CoffeeManager/CoffeeMachine0/CoffeeCup
    short_level 5
    step 8.5
    shot foodtruck_win
}
foodtruck_loss() {
    veteran
    load FoodTruck 2
    step 0.1  # the level has read its file
    short_level 5
    step 32  # the customer runs out of patience; the result follows 4 s later
    shot foodtruck_loss
}

# --- second kitchen ---
table2_start() { load Table2New 1; step 0.5; shot table2_start; }
table2_busy() {
    veteran
    load Table2New 6
    step 31
    tap Kitchen/T2Steak; tap Kitchen/T2Steak; tap Kitchen/T2BBQ; tap Kitchen/T2BBQ
    tap Kitchen/FishTray
    step 1.5
    shot table2_mid
    step 13.5
    shot table2_burnt
}
table2_win() {
    veteran
    load Table2New 2
    step 6  # the first customer, who wants a steak, is waiting
    tap Kitchen/T2Steak
    step 4
    tap Kitchen/SteakStove1/T2Steak
    step 0.5
    tap Kitchen/SteakPlate1
    short_level 5
    step 8.5
    shot table2_win
}
table2_loss() {
    veteran
    load Table2New 2
    step 0.1
    short_level 5
    step 32
    shot table2_loss
}

for scenario in foodtruck_start foodtruck_busy foodtruck_win foodtruck_loss \
                table2_start table2_busy table2_win table2_loss; do
    play "$scenario" "$scenario"
done
echo "screenshots in $out"
