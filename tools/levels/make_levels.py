#!/usr/bin/env python3
"""Builds the level file of both restaurants, the rules it obeys and the curve notes.

Run from anywhere: python3 tools/levels/make_levels.py  (--check: only say whether they are current)
Writes data/JasonTesting.json, data/level-rules.json and data/levels.md. The output depends only
on the tables below and the fixed seeds, so a rerun reproduces the committed files byte for byte.

Every level is also played in a small model of the kitchen (seats, arrivals, patience bars,
stoves and machines by upgrade step, a player who does one tap at a time). A level is drawn
again until the model keeps the promises of the curve (`keeps_promises`); levels.md lists what
the model found. `--report` prints it for every level.

The model is only a model: data/balance-findings.json, written by `counter-rush-bot report`,
holds what the player bot earned on every level in campaigns from a fresh store. Where a new
player could not reach a target within three attempts, or a tidy one could not earn three stars,
the target comes down to what they did reach (`apply_findings`). Only targets and countdowns
move, never the guests, so what the bot measured still describes the level.
"""

import json
import math
import random
import re
import sys
from pathlib import Path

LEVEL_COUNT = 40
MIN_ORDERS, MAX_ORDERS = 1, 3
TIP_PER_ORDER = 3

# Coins an ingredient adds to a served dish at upgrade step 0 (default), 1 and 2.
ITEM_PRICES = {
    1: {
        "bread": (3, 5, 8), "patty": (5, 8, 11), "cheese": (3, 4, 5), "salad": (3, 4, 5),
        "hbread": (3, 5, 8), "sausage": (5, 8, 11), "sauce": (3, 4, 5), "mustard": (3, 4, 5),
        "chicken": (6, 8, 10), "fries": (6, 8, 10), "cake": (5, 7, 9), "coffee": (5, 7, 9),
    },
    2: {
        "steak": (7, 11, 15), "steaksauce": (4, 6, 8), "steaksalad": (5, 8, 11),
        "bbq": (7, 11, 15), "bbqsauce": (4, 6, 8), "bbqsalad": (5, 8, 11),
        "fish": (7, 11, 15), "icecream": (7, 11, 15), "juice": (8, 12, 16),
    },
}

# Order id -> (dish, priced ingredients, kitchen station, first level it may be ordered,
# weight among the dishes of its station). The first level is the one from which the level
# select has opened every lock key the dish needs. The plain dish of a station comes first.
MENU = {
    1: {
        "T1_A1": ("burger", ("bread", "patty"), "burger", 1, 3.0),
        "T1_A2": ("burger with salad", ("bread", "patty", "salad"), "burger", 11, 2.0),
        "T1_A3": ("burger with cheese", ("bread", "patty", "cheese"), "burger", 12, 2.0),
        "T1_A4": ("burger with cheese and salad", ("bread", "patty", "cheese", "salad"),
                  "burger", 12, 1.6),
        "T1_B1": ("hot dog", ("hbread", "sausage"), "hotdog", 4, 3.0),
        "T1_B2": ("hot dog with sauce", ("hbread", "sausage", "sauce"), "hotdog", 8, 2.0),
        "T1_B3": ("hot dog with mustard", ("hbread", "sausage", "mustard"), "hotdog", 16, 2.0),
        "T1_C1": ("coffee", ("coffee",), "coffee", 1, 2.4),
        "T1_D1": ("chicken", ("chicken",), "chicken", 18, 2.0),
        "T1_E1": ("desserts", ("cake",), "desserts", 20, 1.6),
        "T1_F1": ("fries", ("fries",), "fries", 22, 2.0),
    },
    2: {
        "T2_A1": ("steak", ("steak",), "steak", 1, 3.0),
        "T2_A2": ("steak with sauce", ("steak", "steaksauce"), "steak", 12, 2.0),
        "T2_A3": ("steak with salad", ("steak", "steaksalad"), "steak", 10, 2.0),
        "T2_A4": ("steak with salad and sauce", ("steak", "steaksalad", "steaksauce"),
                  "steak", 12, 1.6),
        "T2_B1": ("BBQ", ("bbq",), "bbq", 4, 3.0),
        "T2_B2": ("BBQ with sauce", ("bbq", "bbqsauce"), "bbq", 7, 2.0),
        "T2_B3": ("BBQ with salad", ("bbq", "bbqsalad"), "bbq", 15, 2.0),
        "T2_B4": ("BBQ with salad and sauce", ("bbq", "bbqsalad", "bbqsauce"), "bbq", 15, 1.6),
        "T2_F1": ("fish", ("fish",), "fish", 19, 2.0),
        "T2_I1": ("ice cream", ("icecream",), "icecream", 17, 2.0),
        "T2_J1": ("juice", ("juice",), "juice", 1, 2.4),
    },
}

# How a station works. "line": stove plus plate, the player starts it when the order shows;
# "ready": machines, fryers and the dessert tray, whose next item can wait ready before anyone
# orders it and whose unit is free again once its item is served.
STATIONS = {
    "burger": "line", "hotdog": "line", "steak": "line", "bbq": "line",
    "coffee": "ready", "juice": "ready", "icecream": "ready",
    "chicken": "ready", "fries": "ready", "fish": "ready", "desserts": "tray",
}
COOK_TIME = (7.0, 5.0, 3.0)      # stoves, fryers and drink machines by upgrade step
LINE_HANDLING = 2.0              # a dish keeps its plate this long beyond the cooking
ADDON_HANDLING = 0.7             # and this much more per salad, cheese or sauce
# Players of the model: seconds per tap, and how long before a guest shows up they put the
# next patty (steak, BBQ) on. A new player looks for each item and reacts to orders only.
PLAYERS = {"new": (1.1, 0.0), "tidy": (0.7, 5.0)}
WAVE = 4                         # seats filled by the opening wave
WAVE_STEP = 9.0
SEND_DELAY = 4.0                 # request -> customer handed to the counter
WALK_IN = 1.5
FLIGHT = 0.2
LEAVE_DELAY, COLLECT_DELAY = 0.6, 1.2
DECISION_DELAY = 5.0             # countdown end (Time + 1 s) plus the 4 s wait before the result

# How much of a level's orders each station gets, before new ones are boosted.
STATION_WEIGHT = {
    1: {"burger": 3.0, "hotdog": 2.6, "coffee": 2.0, "chicken": 1.8, "desserts": 1.4,
        "fries": 1.8},
    2: {"steak": 3.0, "bbq": 2.6, "juice": 2.0, "icecream": 1.8, "fish": 1.8},
}

MAX_STATION_SHARE = 0.45

SEEDS = {1: 20240611, 2: 20240917}


def order_price(table, order, step=0):
    return sum(ITEM_PRICES[table][item][step] for item in MENU[table][order][1])


def taps(table, order):
    """Taps one order costs the player: start, finish and serve it."""
    _, items, station, _, _ = MENU[table][order]
    kind = STATIONS[station]
    if kind == "line":
        # first restaurant: bread, patty, cooked patty, serve; second: steak, cooked, serve
        return (4 + len(items) - 2) if table == 1 else (3 + len(items) - 1)
    return 2 if station in ("chicken", "fries", "fish") else 1


def patience(customer_time, orders):
    return customer_time * {1: 1 / 3, 2: 1 / 1.5, 3: 1.0}[orders]


# --- the kitchen model -------------------------------------------------------------------------

class Kitchen:
    """Stations of one restaurant at one upgrade step; hands out the time each order is ready."""

    def __init__(self, table, step, player):
        self.table, self.step = table, step
        self.tap, self.lookahead = PLAYERS[player]
        units = step + 1
        self.free = {s: [0.0] * units for s in set(m[2] for m in MENU[table].values())}
        self.hands = 0.0     # the player does one thing at a time

    def cook(self, order, shown):
        """Returns when one order of a customer shown at `shown` can be served."""
        _, items, station, _, _ = MENU[self.table][order]
        kind = STATIONS[station]
        units = self.free[station]
        i = min(range(len(units)), key=units.__getitem__)
        self.hands = max(self.hands, shown) + self.tap * taps(self.table, order)
        if kind == "line":
            addons = len(items) - 2 if self.table == 1 else len(items) - 1
            start = max(units[i], shown - self.lookahead)
            ready = start + COOK_TIME[self.step] + LINE_HANDLING + ADDON_HANDLING * addons
            units[i] = ready
        else:
            made = COOK_TIME[self.step] if kind == "ready" else 0.5
            ready = units[i] + made
            # The unit makes its next item once this one has been served.
            units[i] = max(ready, shown) + 2 * FLIGHT
        return max(ready, self.hands, shown)


def play(table, level, step, player, time_limit=math.inf, seats=WAVE):
    """Plays one level; returns the coins banked before the result, tips included, and when
    the last guest was done with."""
    kitchen = Kitchen(table, step, player)
    requests = [WAVE_STEP * k for k in range(min(seats, len(level["Customers"])))]
    coins = 0
    last_done = 0.0
    for orders in level["Customers"]:
        requests.sort()
        shown = requests.pop(0) + SEND_DELAY + WALK_IN
        bar_time = patience(level["Customer Time"], len(orders))
        cooked = sorted((kitchen.cook(order, shown) + FLIGHT, order) for order in orders)
        height, clock, earned, done = 1.0, shown, 0, 0
        for k, (at, order) in enumerate(cooked):
            height -= (at - clock) / bar_time
            if height <= 0:
                clock += (height + (at - clock) / bar_time) * bar_time
                height = 0
                break
            clock = at
            earned += order_price(table, order, step)
            done += 1
            if k < len(cooked) - 1 and height < 0.9:
                height += 0.1
        if done == len(orders):
            tip = TIP_PER_ORDER * len(orders) if height >= 0.3 else 0
            paid = clock + LEAVE_DELAY + COLLECT_DELAY
            earned += tip
            next_request = paid
        else:
            paid = clock + COLLECT_DELAY
            next_request = paid if done else clock
        if paid <= time_limit + DECISION_DELAY:
            coins += earned
        last_done = max(last_done, paid)
        requests.append(next_request)
    return coins, last_done


# --- the design curves -------------------------------------------------------------------------

def progress(n):
    return (n - 1) / (LEVEL_COUNT - 1)


# The first restaurant's last levels pay for the second restaurant's door: a few more guests,
# with the time to serve them, so a new player reaches its price with few replays.
LATE_PAY = {"table": 1, "from": 31, "guests": 3, "seconds": 15}


def late_pay(table, n):
    return table == LATE_PAY["table"] and n >= LATE_PAY["from"]


def customer_count(table, n):
    # From level 2 on, enough guests that serving all of them well leaves room for three stars.
    if n == 1:
        return 3
    return round(5.5 + 11.5 * progress(n)) + (LATE_PAY["guests"] if late_pay(table, n) else 0)


# Base patience (that of a guest with three orders; one order waits a third of it) from level 2
# to level 40. Early on a one-order guest outlasts cooking, four slow taps and a ten-second
# lapse of a beginner; it tightens along the curve.
PATIENCE = {1: (84, 66), 2: (76, 64)}
# Levels the population found harder for a new player than the curve asks of the middle one,
# mended with more patience (seconds of base patience added), not with a lower target.
PATIENCE_MENDS = {}


def customer_time(table, n):
    # Level 1 is the serving tutorial: a new player reads each hint while the bar runs.
    if n == 1:
        return 120
    first, last = PATIENCE[table]
    return round(first + (last - first) * progress(n)) + PATIENCE_MENDS.get((table, n), 0)


def target_share(n):
    """Coin target as a share of what the level pays at default prices without tips."""
    return 0.55 + 0.42 * progress(n) ** 1.2


def countdown(table, n):
    """Countdown in seconds. Roomy at first, where a plain kitchen serves everyone in well
    under a minute; later long enough for a new player, who cooks for one guest at a time in a
    kitchen upgraded a step or two, to serve most of the queue."""
    if n == 1:
        return 90
    return round_to(80 + 40 * progress(n), 5) + (LATE_PAY["seconds"] if late_pay(table, n) else 0)


def round_to(value, step):
    return int(round(value / step) * step)


# --- drawing customers -------------------------------------------------------------------------

def first_orderable(table, order):
    start = MENU[table][order][3]
    # Level 1 teaches the main dish alone, so drinks are first met on level 2.
    return 2 if start == 1 and MENU[table][order][2] not in ("burger", "steak") else start


def new_orders(table, n):
    return [o for o in MENU[table] if first_orderable(table, o) == n]


def order_weights(table, n):
    """Chance of each orderable dish: first how busy each station is, then how its variants
    share it. A station or variant that is new gets a boost for three levels; plain burgers,
    hot dogs, steaks and BBQ make room for their variants later on."""
    stations = {}
    for order in MENU[table]:
        if first_orderable(table, order) <= n:
            station = MENU[table][order][2]
            stations.setdefault(station, []).append(order)
    weights = {}
    for station, orders in stations.items():
        opened = min(first_orderable(table, o) for o in orders)
        station_weight = STATION_WEIGHT[table][station] * (1.6 if n - opened < 3 else 1.0)
        variant = {}
        for o in orders:
            w = MENU[table][o][4]
            if n - first_orderable(table, o) < 3 and first_orderable(table, o) > opened:
                w *= 2.0
            if o == orders[0] and len(orders) > 2 and n >= 15:
                w *= 0.5
            variant[o] = w
        total = sum(variant.values())
        for o, w in variant.items():
            weights[o] = station_weight * w / total
    return weights


def fits(table, orders):
    """One stove cannot feed three plates of the same dish for one impatient guest."""
    stations = [MENU[table][o][2] for o in orders]
    return MIN_ORDERS <= len(orders) <= MAX_ORDERS and \
        max(stations.count(s) for s in stations) <= 2


def order_counts(rng, n, customers):
    """Orders of each guest: the level's total follows the curve, who orders how much is drawn."""
    w = progress(n)
    total = round(customers * (1.15 + 1.0 * w))
    threes = 0 if n < 3 else round(customers * (0.05 + 0.30 * w))
    twos = total - customers - 2 * threes
    while twos < 0:
        threes, twos = threes - 1, twos + 2
    while twos + threes > customers:
        threes, twos = threes + 1, twos - 2
    counts = [3] * threes + [2] * twos + [1] * (customers - threes - twos)
    rng.shuffle(counts)
    return counts


def draw_customer(rng, table, count, weights):
    while True:
        orders = rng.choices(list(weights), list(weights.values()), k=count)
        if fits(table, orders):
            return orders


def introduce(table, customers, introduced):
    """A dish new on this level is asked for by one of the first guests and by one more."""
    for k, order in enumerate(introduced):
        seen = 0
        for pos, c in enumerate(customers[k:], start=k):
            if seen >= 2:
                break
            if order in c:
                seen += 1
                continue
            if seen and pos % 2 == k % 2:
                continue      # the second guest comes a little later
            neighbours = [sorted(x) for x in customers[max(pos - 1, 0):pos + 2] if x is not c]
            for i in range(len(c)):
                trial = c[:i] + [order] + c[i + 1:]
                if fits(table, trial) and c[i] not in introduced[:k] \
                        and sorted(trial) not in neighbours:
                    c[:] = trial
                    seen += 1
                    break


def balanced(table, customers):
    """No station gets much more than its share, so no level is a coffee rush."""
    stations = [MENU[table][o][2] for c in customers for o in c]
    return max(stations.count(s) for s in stations) <= MAX_STATION_SHARE * len(stations)


def same_guests(a, b):
    return sorted(map(sorted, a)) == sorted(map(sorted, b))


FIRST_DRINK = {1: "T1_C1", 2: "T2_J1"}


def draw_level(rng, table, n, earlier=()):
    main = "T1_A1" if table == 1 else "T2_A1"
    second = "T1_B1" if table == 1 else "T2_B1"
    if n == 1:
        # The drink guest's first order is what shows the drink machine's hint.
        return [[main], [main], [FIRST_DRINK[table]], [main, main]]
    # The hot dog (BBQ) tutorial holds level 4 until the first one is on a plate: its first
    # two guests ask for exactly that, then the menu mixes again.
    lead = [[second], [second]] if n == 4 else []
    weights = order_weights(table, n)
    while True:
        customers = [list(c) for c in lead]
        for count in order_counts(rng, n, customer_count(table, n) - len(lead)):
            c = draw_customer(rng, table, count, weights)
            while customers and sorted(c) == sorted(customers[-1]):
                c = draw_customer(rng, table, count, weights)
            customers.append(c)
        if not lead:
            introduce(table, customers, new_orders(table, n))
        if (n < 5 or balanced(table, customers)) and \
                not any(same_guests(customers, e) for e in earlier):
            return customers


# --- building a restaurant ---------------------------------------------------------------------

def keeps_promises(n, reach):
    """The promises of the curve, in the model: a new player wins the first ten levels with
    half the target to spare, and one step of upgrades makes every level comfortable."""
    return (n > 10 or reach["new plain"] >= 1.5) and reach["new step 1"] >= 1.2


def differ_from(previous, level, no_tip):
    """No two neighbouring levels share countdown, target and guest count: a level that would
    look like the one before asks a little more, or gives a little more time when the target
    is already all the level pays."""
    if not previous or (previous["Time"], previous["Coins"], len(previous["Customers"])) != \
            (level["Time"], level["Coins"], len(level["Customers"])):
        return
    step = 1 if level["Coins"] < 50 else 5
    if level["Coins"] + step <= no_tip:
        level["Coins"] += step
    else:
        level["Time"] += 5


STAR_SPARE = 0.1


def orders_of(customers):
    return sum(len(c) for c in customers)


def design_level(rng, table, n, earlier, last_target, previous=None):
    """Draws guests until the level keeps the promises of the curve."""
    seats = 1 if n == 1 else WAVE
    for _ in range(100):
        customers = draw_level(rng, table, n, earlier)
        no_tip = sum(order_price(table, o) for c in customers for o in c)
        exact = target_share(n) * no_tip
        target = round_to(exact, 1) if exact < 50 else min(round_to(exact, 5), no_tip)
        # Keep the target from dropping below the last level's, unless this level pays
        # noticeably less.
        if target < last_target <= (target_share(n) + 0.08) * no_tip:
            target = last_target
        # Three stars ask 40 coins over the target: serving everyone with tips must pay that
        # with a little to spare (the first restaurant's first levels give three stars anyway).
        if n > ALWAYS_THREE_STARS[table]:
            with_tips = no_tip + TIP_PER_ORDER * orders_of(customers)
            target = max(1, min(target, int(with_tips * (1 - STAR_SPARE)) - THREE_STAR_GAP))
        level = {"Time": countdown(table, n), "Customer Time": customer_time(table, n), "Coins": target,
                 "Customers": customers}
        differ_from(previous, level, no_tip)
        target, time = level["Coins"], level["Time"]
        reach = {
            "new plain": play(table, level, 0, "new", time, seats)[0] / target,
            "new step 1": play(table, level, 1, "new", time, seats)[0] / target,
            "tidy plain": play(table, level, 0, "tidy", time, seats)[0] / target,
        }
        if keeps_promises(n, reach):
            break
    else:
        raise SystemExit("restaurant %d level %d misses the curve: %s" % (table, n, reach))
    orders = sum(len(c) for c in customers)
    note = {
        "level": n, "time": time, "patience": level["Customer Time"],
        "customers": len(customers), "orders": orders, "target": target,
        "no_tip": no_tip, "with_tips": no_tip + TIP_PER_ORDER * orders,
        "upgraded": sum(order_price(table, o, 2) for c in customers for o in c)
        + TIP_PER_ORDER * orders,
        "reach": reach,
        "serve_all": [play(table, level, step, "tidy", seats=seats)[1] for step in (0, 1)],
    }
    return level, note


# --- the designed curve -------------------------------------------------------------------------

# A few warm-up levels nearly nobody loses, then episodes of four to six levels. Each opens with
# something new (a dish or station; in the first restaurant's last episodes, where every station
# is open, a busier mix of guests), eases off a little, ramps up and closes with a harder level.
# The middle player's share of first-try wins is the curve: about 90 % early, 60-70 % late, the
# second restaurant starting a little above where the first ends.
WARM_UP = {1: (100, 98, 96), 2: (98, 94, 90)}
EPISODES = {
    1: [(4, 7, "hot dog"), (8, 11, "hot dog with sauce, burger with salad"),
        (12, 15, "cheese on burgers"), (16, 21, "mustard, chicken, desserts"), (22, 26, "fries"),
        (27, 31, "more guests with three orders"), (32, 35, "longer queues"),
        (36, 40, "the full menu at its busiest")],
    2: [(4, 9, "BBQ, BBQ with sauce"), (10, 14, "steak with salad and sauce"),
        (15, 18, "BBQ with salad, ice cream"), (19, 23, "fish"), (24, 27, "more guests with three orders"),
        (28, 31, "longer queues"), (32, 35, "every station busy"), (36, 40, "the full menu at its busiest")],
}
# The episodes' middle level of first-try wins, first and last episode of each restaurant.
EPISODE_BASE = {1: (90, 71), 2: (76, 68)}
OPENER_EASE, RAMP_FROM, RAMP_TO, CLOSER_DROP = 4, 2, -3, 10


def designed_first_try(table):
    """Percent of middle players who should win each level at the first try."""
    curve = list(WARM_UP[table])
    first, last = EPISODE_BASE[table]
    episodes = EPISODES[table]
    for e, (start, end, _) in enumerate(episodes):
        base = first + (last - first) * e / (len(episodes) - 1)
        length = end - start + 1
        for k in range(length):
            if k == 0:
                offset = OPENER_EASE
            elif k == length - 1:
                offset = -CLOSER_DROP
            else:
                offset = RAMP_FROM + (RAMP_TO - RAMP_FROM) * (k - 1) / max(length - 3, 1)
            curve.append(round(base + offset))
    assert len(curve) == LEVEL_COUNT, "the episodes must cover every level"
    return curve


# --- what the population of players found -------------------------------------------------------

THREE_STAR_GAP = 40         # three stars ask this many coins over the target
ALWAYS_THREE_STARS = {1: 3, 2: 0}   # the first restaurant's first levels give three stars anyway
# The target sits this far under the least a new player earned at the first try, and under the
# least a tidy one earned less the three-star gap: the held-out campaigns hold players the
# tuning ones did not, and the new player has three tries. First tries only: how often a
# player replays depends on the target itself, and a measure that moved with it would never
# settle.
NEW_PLAYER_MARGIN = 0.95
TIDY_MARGIN = 0.95
TUTORIALS = (1,)            # levels kept as they are: the lessons
UNMEASURED_SHARE = 0.6      # of the model's target, for a level the findings did not measure
# Levels whose measured target swung between two values from one round of campaigns to the
# next (a target there decides whether some players replay, which changes what they earn
# later), and the second restaurant's levels after the first of them (27, held at the lowest
# of its swing), whose findings that swing moves: held at the values the population last gave.
PINNED_TARGETS = {(1, 21): 110,
                  (2, 27): 140, (2, 28): 160, (2, 29): 165, (2, 30): 145, (2, 31): 195,
                  (2, 32): 150, (2, 33): 165, (2, 34): 245, (2, 35): 180, (2, 36): 200,
                  (2, 37): 195, (2, 38): 175, (2, 39): 205, (2, 40): 240}


def quantile(values, share):
    """The value below which `share` of the values lie, between neighbours."""
    ordered = sorted(values)
    at = share * (len(ordered) - 1)
    low = math.floor(at)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (at - low)


def round_target(value):
    return max(1, int(value)) if value < 50 else int(value // 5 * 5)


def population_target(findings, table, n, level, first_try):
    """The target the population's campaigns ask for a level, with what it rests on; None when
    the level was never measured as it stands (guests, countdown and patience)."""
    entry = findings.get("restaurants", {}).get(str(table), {}).get(str(n))
    if not entry or (entry.get("customers"), entry.get("time"), entry.get("patience")) != \
            (level["Customers"], level["Time"], level["Customer Time"]):
        return None
    middle = [a[0] for a in entry.get("middle", []) if a]
    new = [a[0] for a in entry.get("new", []) if a]
    tidy = [a[0] for a in entry.get("tidy", []) if a]
    if not middle or not new:
        return None
    # The middle player's first tries: the target that the designed share of them reach.
    curve = quantile(middle, 1 - first_try / 100)
    caps = {"curve": curve, "new": min(new) * NEW_PLAYER_MARGIN}
    if tidy and n > ALWAYS_THREE_STARS[table]:
        caps["tidy"] = min(tidy) * TIDY_MARGIN - THREE_STAR_GAP
    bound = min(caps, key=caps.get)
    # Halfway from the target the level was measured with: a target changes how often players
    # replay and so what they earn later, and a full step each round can swing between two
    # targets for ever; half steps settle.
    measured_with = entry.get("target")
    value = caps[bound] if measured_with is None else (caps[bound] + measured_with) / 2
    return {"target": round_target(value), "cap": round(caps[bound]), "bound": bound, "curve": round(curve),
            "new_least": min(new), "middle_p20": round(quantile(middle, 0.2))}


# With --curve-targets a target rests on the middle player's curve alone (and the tidy player's
# three stars); a level where a tuning campaign's new player did not win within three tries is
# mended with more countdown and patience, never with a lower target. A mend stays once made, so
# mends only grow; a target moves halfway to the population's figure, and stays while the figure
# is within the dead band of it, so the noise of ten campaigns does not move it.
DEAD_BAND = 0.08
COUNTDOWN_MEND, PATIENCE_MEND, MOST_MENDS = 10, 5, 4


def mends_of(entry, level):
    """Mends the level was measured with: its countdown over the one the tables give it."""
    return max(0, round((entry["time"] - level["Time"]) / COUNTDOWN_MEND))


def new_players_short(entry):
    """Whether a new player's campaign did not win within three tries at the target measured."""
    target = entry.get("target")
    return target is not None and any(not any(c >= target for c in tries[:3])
                                      for tries in entry.get("new", []))


def mend(level, mends):
    level["Time"] += COUNTDOWN_MEND * mends
    level["Customer Time"] += PATIENCE_MEND * mends


def curve_target(findings, table, n, level, first_try):
    """The target of a level on the middle player's curve, after the mends its new players
    need; None when the level's guests were never measured."""
    entry = findings.get("restaurants", {}).get(str(table), {}).get(str(n))
    if not entry or entry.get("customers") != level["Customers"]:
        return None
    mends = mends_of(entry, level)
    mend(level, mends)
    if (entry.get("time"), entry.get("patience")) != (level["Time"], level["Customer Time"]):
        return None
    middle = [a[0] for a in entry.get("middle", []) if a]
    tidy = [a[0] for a in entry.get("tidy", []) if a]
    if not middle:
        return None
    curve = quantile(middle, 1 - first_try / 100)
    caps = {"curve": curve}
    if tidy and n > ALWAYS_THREE_STARS[table]:
        caps["tidy"] = min(tidy) * TIDY_MARGIN - THREE_STAR_GAP
    bound = min(caps, key=caps.get)
    measured_with = entry.get("target")
    if measured_with is None:
        value = caps[bound]
    elif abs(caps[bound] - measured_with) <= DEAD_BAND * measured_with:
        value = measured_with   # as it stands: rounding it again could move it a step
    else:
        value = (caps[bound] + measured_with) / 2
    if new_players_short(entry) and mends < MOST_MENDS:
        mend(level, 1)
        bound += ", mended"
    new = [a[0] for a in entry.get("new", []) if a] or [0]
    return {"target": value if value == measured_with else round_target(value),
            "cap": round(caps[bound.split(",")[0]]), "bound": bound,
            "curve": round(curve), "new_least": min(new), "middle_p20": round(quantile(middle, 0.2))}


def apply_findings(table, levels, notes, findings, on_curve=False):
    """Sets each measured level's target from what the population reached, up or down; a level
    that would then look like the one before gets five more seconds rather than another target."""
    curve = designed_first_try(table)
    for n, (level, note) in enumerate(zip(levels, notes), start=1):
        note["first_try"] = curve[n - 1]
        if n in TUTORIALS:
            continue
        if on_curve:
            found = curve_target(findings, table, n, level, curve[n - 1])
        else:
            found = population_target(findings, table, n, level, curve[n - 1])
        if found:
            found["model"] = level["Coins"]
            if (table, n) in PINNED_TARGETS and not on_curve:
                found["target"], found["bound"] = PINNED_TARGETS[(table, n)], "pinned"
            level["Coins"] = min(found["target"], note["no_tip"])
            note["found"] = found
        else:
            # Not measured as it stands: a target low enough for the campaigns to get past it
            # and measure the levels after it.
            level["Coins"] = round_target(UNMEASURED_SHARE * level["Coins"])
    for previous, level, note in zip(levels, levels[1:], notes[1:]):
        if (previous["Time"], previous["Coins"], len(previous["Customers"])) == \
                (level["Time"], level["Coins"], len(level["Customers"])):
            level["Coins"] = max(1, level["Coins"] - (1 if level["Coins"] < 50 else 5))
        note["time"], note["target"] = level["Time"], level["Coins"]
        note["patience"] = level["Customer Time"]


def level_file_digest(path):
    """The digest the bot writes into its findings: FNV-1a over the level file's bytes."""
    if not path.exists():
        return "missing"
    h = 1469598103934665603
    for byte in path.read_bytes():
        h = ((h ^ byte) * 1099511628211) % (1 << 64)
    return "%016x" % h


def read_findings(path, level_file):
    if not path.exists():
        return {}
    try:
        findings = json.loads(path.read_text())
    except json.JSONDecodeError as e:
        raise SystemExit("%s is not readable JSON (%s): run counter-rush-bot report again" % (path, e))
    made_on, current = findings.get("levels_digest"), level_file_digest(level_file)
    if made_on != current:
        raise SystemExit("%s was made on another level file (levels_digest %s, %s is %s): run "
                         "counter-rush-bot report on the current one" % (path, made_on, level_file, current))
    return findings


def build_restaurant(table):
    rng = random.Random(SEEDS[table])
    levels, notes = [], []
    for n in range(1, LEVEL_COUNT + 1):
        last_target = levels[-1]["Coins"] if levels else 0
        level, note = design_level(rng, table, n, [lv["Customers"] for lv in levels],
                                   last_target, levels[-1] if levels else None)
        levels.append(level)
        notes.append(note)
    return levels, notes


# --- writing -----------------------------------------------------------------------------------

def level_file_text(tables):
    def level_text(level):
        customers = ", ".join(json.dumps(c) for c in level["Customers"])
        return ('    {"Time": %d, "Customer Time": %d, "Coins": %d,\n     "Customers": [%s]}'
                % (level["Time"], level["Customer Time"], level["Coins"], customers))
    parts = ["  []"]
    for levels in tables:
        parts.append("  [\n" + ",\n".join(level_text(lv) for lv in levels) + "\n  ]")
    return "[\n" + ",\n".join(parts) + "\n]\n"


def rules():
    main = {1: "T1_A1", 2: "T2_A1"}
    second = {1: "T1_B1", 2: "T2_B1"}
    return {
        "level_count": LEVEL_COUNT,
        "orders_per_customer": {"min": MIN_ORDERS, "max": MAX_ORDERS},
        "restaurants": {
            str(t): {
                "orders": {o: {"from_level": MENU[t][o][3], "price": order_price(t, o)}
                           for o in MENU[t]},
                "tutorial": {"level_1_only": [main[t], FIRST_DRINK[t]],
                             "level_4_first": second[t]},
                "episodes": [{"first": a, "last": b, "opens": what} for a, b, what in EPISODES[t]],
                "middle_first_try": designed_first_try(t),
            }
            for t in MENU
        },
    }


def rules_text():
    """The rules with one order per line."""
    text = json.dumps(rules(), indent=2)
    text = re.sub(r'\{\s+("from_level": \d+),\s+("price": \d+)\s+\}', r'{\1, \2}', text)
    text = re.sub(r'\{\s+("first": \d+),\s+("last": \d+),\s+("opens": "[^"]*")\s+\}', r'{\1, \2, \3}', text)
    return re.sub(r'("middle_first_try": )\[([\d,\s]+)\]',
                  lambda m: m.group(1) + "[" + ", ".join(m.group(2).split()).replace(",,", ",") + "]",
                  text) + "\n"


SHOWN_LEVELS = (1, 2, 4, 5, 8, 10, 12, 15, 18, 20, 22, 25, 30, 35, 40)


def notes_text(all_notes):
    out = ["# Level design", "",
           "Generated by `tools/levels/make_levels.py` together with `JasonTesting.json` and",
           "`level-rules.json`; edit the script, not the output.", "",
           "## Rules", "",
           "- 40 levels per restaurant; every customer orders 1 to 3 dishes (repeats allowed).",
           "- A dish is ordered only from the level on which the level select has opened all it",
           "  needs (table).",
           "- Level 1 (serving tutorial, one guest at a time) orders the burger / steak, and one",
           "  guest orders coffee / juice alone so that the drink machine's hint shows;",
           "  the level has extra countdown and patience, since the hints run while the bar runs. Level 4",
           "  opens with two plain hot dogs / BBQ for its tutorial. A dish new on a level is",
           "  asked for by one of the first guests and by at least two guests.",
           "- The target never exceeds what the level pays at default prices without tips, so",
           "  every level can be won without upgrades by a perfect player.",
           "- No two neighbouring levels share countdown, target and guest count.", "",
           "| Order | Dish | From level | Price (default) | Price (upgraded) |",
           "|---|---|---|---|---|"]
    for t in MENU:
        for o, (dish, *_) in MENU[t].items():
            out.append("| %s | %s | %d | %d | %d |"
                       % (o, dish, MENU[t][o][3], order_price(t, o), order_price(t, o, 2)))
    out += ["", "## Designed curve", "",
            "Written before the levels are drawn; targets are then set from what a population of",
            "players reaches (below). Three skills stand for the players: `new` (cooks for the first",
            "waiting guest only), `middle` (reads every order in view and hands ready items to",
            "whoever wants them, cooks nothing ahead) and `tidy` (also cooks ahead), each a spread of",
            "players around its settings. The curve is the share of middle players who win a level",
            "at their first try:", "",
            "- A few warm-up levels nearly nobody loses: %s in the first restaurant, %s in the second."
            % (" / ".join("%d %%" % v for v in WARM_UP[1]), " / ".join("%d %%" % v for v in WARM_UP[2])),
            "- Then episodes of four to six levels. Each opens with something new and eases off by",
            "  %d points over the episode's middle, ramps from %+d to %+d, and closes %d points below it."
            % (OPENER_EASE, RAMP_FROM, RAMP_TO, CLOSER_DROP),
            "- The episodes' middle falls from %d %% to %d %% in the first restaurant and from %d %% to"
            % (EPISODE_BASE[1] + EPISODE_BASE[2][:1]),
            "  %d %% in the second, which starts a little above where the first ends; late levels ask"
            % EPISODE_BASE[2][1],
            "  a middle player for a second try about a third of the time.",
            "- New players must win every level within three tries (the target stays at least %d %%"
            % round(100 * (1 - NEW_PLAYER_MARGIN)),
            "  under the least a new player earned at the first try); tidy players earn three stars",
            "  within three.",
            "- Patience forgives a beginner's lapse early and tightens along the curve: base patience",
            "  (three orders; one order waits a third) from %d s at level 2 to %d s at level 40 in the"
            % PATIENCE[1],
            "  first restaurant, %d s to %d s in the second; levels 1 keep the lesson's 120 s."
            % PATIENCE[2], ""]
    for t in EPISODES:
        curve = designed_first_try(t)
        out += ["### Restaurant %d" % t, "", "| Levels | Opens with | First-try wins by level |", "|---|---|---|",
                "| 1-3 | warm-up | %s |" % ", ".join("%d %%" % v for v in curve[:3])]
        for a, b, what in EPISODES[t]:
            out.append("| %d-%d | %s | %s |" % (a, b, what, ", ".join("%d %%" % v for v in curve[a - 1:b])))
        out.append("")
    out += ["## Difficulty curve", "",
            "Patience is that of a guest with three orders (two orders get 2/3 of it, one 1/3).",
            "Max: coins if every order is served, without tips / with tips (3 per order) at",
            "default prices / with tips at fully upgraded prices. The last columns come from a",
            "model of the kitchen (opening wave of 4 guests 9 s apart, 4 s + 1.5 s walk per",
            "arrival, level 1 one guest at a time, stoves, fryers and machines 7/5/3 s and 1/2/3",
            "units by upgrade step, the player doing one tap at a time): what a new",
            "player (1.1 s a tap, reacts to orders only) banks within the countdown in a plain",
            "kitchen and in one upgraded one step, and what a tidy player (0.7 s a tap, starts",
            "patties early) banks in a plain one, as a share of the target; then the seconds the",
            "tidy player needs to serve every guest, plain / one step up.", ""]
    for t, notes in all_notes.items():
        out += ["### Restaurant %d" % t, "",
                "| Level | Time | Patience | Guests | Orders | Target | Max | Target/max "
                "no tip | New plain | New step 1 | Tidy plain | Serve all |",
                "|---|---|---|---|---|---|---|---|---|---|---|---|"]
        for r in notes:
            if r["level"] not in SHOWN_LEVELS:
                continue
            share = ["%d%%" % round(100 * v) for v in r["reach"].values()]
            out.append("| %d | %d | %d | %d | %d | %d | %d / %d / %d | %d%% | %s | %s | %s | %s |"
                       % (r["level"], r["time"], r["patience"], r["customers"], r["orders"],
                          r["target"], r["no_tip"], r["with_tips"], r["upgraded"],
                          round(100 * r["target"] / r["no_tip"]), *share,
                          " / ".join("%d" % math.ceil(x) for x in r["serve_all"])))
        out.append("")
    out += ["## What the population of players found", "",
            "Targets from `balance-findings.json` (the tuning campaigns of `counter-rush-bot report`,",
            "see `balance.md`): the target the designed share of middle players reach at their first",
            "try, unless a new player's least at the first try (times %.2f) or a tidy player's"
            % NEW_PLAYER_MARGIN,
            "least there less the three-star gap (times %.2f, less %d) asks for less. Levels bound by the"
            % (TIDY_MARGIN, THREE_STAR_GAP),
            "new player are where a mend of guests or patience belongs, not a lower target.", "",
            "| Restaurant | Level | Designed first try | Model target | Curve's target | New player's least | "
            "Middle 20th percentile | Target | Bound by | Middle p20 / target |",
            "|---|---|---|---|---|---|---|---|---|---|"]
    for t, notes in all_notes.items():
        for r in notes:
            f = r.get("found")
            if not f:
                out.append("| %d | %d | %d %% | %d | - | - | - | %d | not measured | - |"
                           % (t, r["level"], r["first_try"], r["target"], r["target"]))
                continue
            out.append("| %d | %d | %d %% | %d | %d | %d | %d | %d | %s | %.2f |"
                       % (t, r["level"], r["first_try"], f["model"], f["curve"], f["new_least"],
                          f["middle_p20"], r["target"], f["bound"], f["middle_p20"] / r["target"]))
    out.append("")
    return "\n".join(out)


def main():
    root = Path(__file__).resolve().parents[2]
    tables, all_notes = [], {}
    findings = read_findings(root / "data" / "balance-findings.json", root / "data" / "JasonTesting.json")
    for t in MENU:
        levels, notes = build_restaurant(t)
        apply_findings(t, levels, notes, findings, on_curve="--curve-targets" in sys.argv)
        tables.append(levels)
        all_notes[t] = notes
    outputs = {"JasonTesting.json": level_file_text(tables), "level-rules.json": rules_text(),
               "levels.md": notes_text(all_notes)}
    if "--check" in sys.argv:
        # The shipped files must be what the tables and the findings give, not hand edits.
        stale = [name for name, text in outputs.items()
                 if not (root / "data" / name).exists() or (root / "data" / name).read_text() != text]
        if stale:
            raise SystemExit("data/%s differ from what tools/levels/make_levels.py writes: run it"
                             % ", data/".join(stale))
        return
    for name, text in outputs.items():
        (root / "data" / name).write_text(text)
    if "--report" in sys.argv:
        for t, notes in all_notes.items():
            for r in notes:
                print(t, r)


if __name__ == "__main__":
    main()
