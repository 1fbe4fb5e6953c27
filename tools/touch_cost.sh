#!/bin/sh
# What touching one header costs: the objects the build recompiles and the wall time of the
# rebuild at a fixed -j, without the compiler cache. Run from the repository root on a built tree.
#   tools/touch_cost.sh level/Table_Manager.h [preset] [jobs]
header=$1 preset=${2:-debug} jobs=${3:-6}
touch "$header"
start=$(date +%s.%N)
CCACHE_DISABLE=1 cmake --build --preset "$preset" -j"$jobs" -- VERBOSE=1 2>&1 |
    grep -o -- '-o [^ ]*\.o' | sed 's/^-o //' | sort > /tmp/touch_cost.$$
end=$(date +%s.%N)
echo "objects recompiled: $(wc -l < /tmp/touch_cost.$$)"
echo "  of the game (not tests, bench, fuzz or the bot): $(grep -v -e -tests.dir -e bench -e fuzz -e bot /tmp/touch_cost.$$ | wc -l)"
echo "wall seconds at -j$jobs: $(echo "$end - $start" | bc)"
sed 's/^/  /' /tmp/touch_cost.$$
rm -f /tmp/touch_cost.$$
