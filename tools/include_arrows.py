#!/usr/bin/env python3
"""Counts the #include arrows between the repository's folders.

  tools/include_arrows.py             the folder-to-folder matrix of the game and its frontends
  tools/include_arrows.py --upward    only the arrows that point up the layer order below
  tools/include_arrows.py --cycles    the include circles between classes (a header and its
                                      source are one node; strongly connected sets of more than one)
  add --headers to read only the arrows from headers

A folder is the first path part, except under app/ and tools/, where it is the first two
(app/desktop, tools/bot, ...). Includes are the quoted ones, read from the repository root.
"""
import argparse
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SKIP = {"build", "node_modules", ".git"}
# Lowest first; a folder may include only its own and those listed before it.
LAYERS = ["engine", "progress", "catalogue", "ads", "screens", "rewards", "upgrades", "kitchen",
          "level", "scenes", "app"]


def folder(path):
    parts = path.split("/")
    if len(parts) < 2:
        return "."
    if parts[0] in ("app", "tools") and len(parts) > 2:
        return parts[0] + "/" + parts[1]
    return parts[0]


def layer(name):
    return name.split("/")[0]


def sources():
    for base, dirs, files in os.walk(ROOT):
        dirs[:] = [d for d in dirs if d not in SKIP]
        for f in files:
            if f.endswith((".h", ".cpp")):
                full = os.path.join(base, f)
                yield os.path.relpath(full, ROOT)


def arrows():
    """Every (file, included file) pair whose target exists under the root."""
    out = []
    for src in sources():
        with open(os.path.join(ROOT, src), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for inc in INCLUDE.findall(text):
            if os.path.exists(os.path.join(ROOT, inc)):
                out.append((src, inc))
            else:
                local = os.path.normpath(os.path.join(os.path.dirname(src), inc))
                if os.path.exists(os.path.join(ROOT, local)):
                    out.append((src, local))
    return out


def matrix(pairs):
    counts = collections.Counter((folder(a), folder(b)) for a, b in pairs if folder(a) != folder(b))
    names = sorted({n for pair in counts for n in pair})
    width = max(len(n) for n in names) if names else 4
    print("from \\ to".ljust(width), *[n.split("/")[-1][:6].rjust(6) for n in names])
    for a in names:
        row = [str(counts.get((a, b), "")).rjust(6) for b in names]
        if any(c.strip() for c in row):
            print(a.ljust(width), *row)
    print()
    for (a, b), n in sorted(counts.items()):
        print(f"{a} -> {b}: {n}")


def upward(pairs):
    rank = {n: i for i, n in enumerate(LAYERS)}
    bad = collections.Counter()
    for a, b in pairs:
        la, lb = layer(folder(a)), layer(folder(b))
        if la in rank and lb in rank and la != lb and rank[lb] > rank[la]:
            bad[(a, b)] += 1
    for (a, b) in sorted(bad):
        print(f"{a} -> {b}")
    print(f"{len(bad)} upward arrows")
    return len(bad)


def cycles(pairs):
    graph = collections.defaultdict(set)
    for a, b in pairs:
        graph[os.path.splitext(a)[0]].add(os.path.splitext(b)[0])
    index, low, stack, on, found = {}, {}, [], set(), []
    counter = [0]
    sys.setrecursionlimit(10000)

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        for w in graph[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in list(graph):
        if v not in index:
            visit(v)
    for group in found:
        print(f"{len(group)} files: " + ", ".join(group))
    print(f"{len(found)} circles")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--upward", action="store_true")
    parser.add_argument("--cycles", action="store_true")
    parser.add_argument("--headers", action="store_true",
                        help="only the arrows from headers (what every includer pulls in)")
    args = parser.parse_args()
    pairs = arrows()
    if args.headers:
        pairs = [(a, b) for a, b in pairs if a.endswith(".h")]
    if args.upward:
        sys.exit(1 if upward(pairs) else 0)
    elif args.cycles:
        cycles(pairs)
    else:
        matrix(pairs)


if __name__ == "__main__":
    main()
