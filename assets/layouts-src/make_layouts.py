#!/usr/bin/env python3
"""Writes the shipped layout files into assets/data/Layouts.

Each layout is described below as rows and blocks of tile anchors (column,
row, layer), following the layout file format: tiles are anchored in columns
1-33, rows 1-19, layers 1-5; a tile covers its cell and the cells one column
right and one row down, so anchors two apart stand side by side and a
difference of one is half a tile.

Run it after changing a shape; the .lay files it writes are committed.
  python3 assets/layouts-src/make_layouts.py          write the files
  python3 assets/layouts-src/make_layouts.py --show   also print a top view
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "data", "Layouts")


def row(layer, r, first_col, count):
    return [(first_col + 2 * i, r, layer) for i in range(count)]


def block(layer, first_col, first_row, cols, rows):
    tiles = []
    for j in range(rows):
        tiles += row(layer, first_row + 2 * j, first_col, cols)
    return tiles


def mirror(tiles):
    """Mirror around the board's middle (between cells 16 and 17)."""
    return [(32 - c, r, l) for (c, r, l) in tiles]


def traditional():
    # The classic turtle: 87 + 36 + 16 + 4 + 1 tiles.
    t = []
    for i, width in enumerate([12, 8, 10, 12, 12, 10, 8, 12]):
        t += row(1, 2 + 2 * i, 4 + (12 - width), width)
    t += row(1, 9, 2, 1)            # head
    t += row(1, 9, 28, 2)           # tail
    t += block(2, 10, 4, 6, 6)
    t += block(3, 12, 6, 4, 4)
    t += block(4, 14, 8, 2, 2)
    t += row(5, 9, 15, 1)
    return t


def pyramid():
    return (block(1, 9, 2, 8, 8) + block(2, 11, 4, 6, 6) + block(3, 13, 6, 4, 4) +
            block(4, 15, 8, 2, 2))


def fortress():
    t = block(1, 5, 2, 12, 8)
    # The walls round the courtyard.
    t += row(2, 2, 5, 12) + row(2, 16, 5, 12)
    for r in range(4, 15, 2):
        t += [(5, r, 2), (27, r, 2)]
    # The keep in the courtyard.
    t += block(2, 15, 8, 2, 2) + block(3, 15, 8, 2, 2)
    # Corner towers astride the walls.
    for (c, r) in [(6, 3), (26, 3), (6, 15), (26, 15)]:
        t += [(c, r, 3), (c, r, 4)]
    return t


def bridge():
    left = block(1, 3, 2, 3, 8) + block(2, 3, 4, 3, 6)
    left += [(c, r, 3) for c in (4, 6) for r in range(5, 14, 2)]
    left += [(5, r, 4) for r in (7, 9, 11)]
    left += [(5, 9, 5)]
    t = left + mirror(left)
    # The deck between the piers, with its railing.
    t += block(1, 9, 8, 8, 2) + block(2, 9, 8, 8, 2) + row(3, 9, 9, 8)
    return t


def cross():
    # Nine tiles high: a tile anchored in row 19 would reach below the board.
    t = block(1, 13, 2, 4, 9)
    t += [x for x in block(1, 3, 7, 14, 4) if not 13 <= x[0] <= 19]
    t += block(2, 15, 3, 2, 8)
    t += [x for x in block(2, 7, 9, 10, 2) if x[0] not in (15, 17)]
    t += block(3, 15, 9, 2, 2)
    return t


def spider():
    t = block(1, 13, 7, 4, 4) + block(2, 15, 9, 2, 2) + [(16, 10, 3)]
    t += row(1, 5, 15, 2) + [(16, 5, 2)]  # head
    legs = [
        [(11, 7), (9, 6), (7, 5), (5, 4)],
        [(11, 9), (9, 8), (7, 7), (5, 6)],
        [(11, 11), (9, 12), (7, 13), (5, 14)],
        [(11, 13), (9, 14), (7, 15), (5, 16)],
    ]
    left = [(c, r, 1) for leg in legs for (c, r) in leg]
    return t + left + mirror(left)


def butterfly():
    wing = (row(1, 2, 4, 4) + row(1, 4, 4, 6) + row(1, 6, 6, 5) + row(1, 8, 10, 3) +
            row(1, 11, 10, 3) + row(1, 13, 6, 5) + row(1, 15, 6, 4))
    wing += row(2, 4, 6, 4) + row(2, 6, 8, 4) + row(2, 13, 8, 4)
    wing += [(9, 5, 3)]
    body = ([(16, r, 1) for r in range(3, 18, 2)] + [(16, r, 2) for r in range(5, 16, 2)] +
            [(16, r, 3) for r in range(7, 14, 2)])
    return wing + mirror(wing) + body


def memory_easy():
    return block(1, 11, 6, 6, 4)


def memory_hard():
    return block(1, 7, 4, 10, 6)


LAYOUTS = [
    ("Traditional.lay", "Traditional", traditional, False),
    ("Pyramid.lay", "Pyramid", pyramid, False),
    ("Fortress.lay", "Fortress", fortress, False),
    ("Bridge.lay", "Bridge", bridge, False),
    ("Cross.lay", "Cross", cross, False),
    ("Spider.lay", "Spider", spider, False),
    ("Butterfly.lay", "Butterfly", butterfly, False),
    ("Memory easy.lay", "Memory board (easy)", memory_easy, True),
    ("Memory Hard.lay", "Memory board (hard)", memory_hard, True),
]


def overlaps(a, b):
    return abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1


def check(name, tiles, memory):
    cells = set(tiles)
    assert len(cells) == len(tiles), f"{name}: a cell is named twice"
    for (c, r, l) in tiles:
        assert 1 <= c <= 33 and 1 <= r <= 19 and 1 <= l <= 5, f"{name}: {(c, r, l)} out of range"
    for t in tiles:
        for u in tiles:
            if t != u and t[2] == u[2]:
                assert not overlaps(t, u), f"{name}: {t} overlaps {u}"
        if t[2] > 1:
            below = [u for u in tiles if u[2] == t[2] - 1 and overlaps(t, u)]
            assert below, f"{name}: {t} rests on nothing"
    if memory:
        assert all(l == 1 for (_, _, l) in tiles), f"{name}: memory boards lie on layer 1"
        assert len(tiles) % 2 == 0, f"{name}: odd tile count"
    else:
        assert len(tiles) % 4 == 0, f"{name}: {len(tiles)} tiles is not a multiple of four"


def layout_text(description, tiles):
    cells = ["0"] * 3400
    for (c, r, l) in tiles:
        cells[(l - 1) * 680 + (r - 1) * 34 + c - 1] = "1"
    return "Korvane 2.1\r\n" + description + "\r\n" + "".join(cells) + "\r\n"


def top_view(tiles):
    """Each cell shows the highest layer of a tile covering it."""
    grid = [["." for _ in range(35)] for _ in range(21)]
    for (c, r, l) in sorted(tiles, key=lambda t: t[2]):
        for dc in (0, 1):
            for dr in (0, 1):
                grid[r + dr][c + dc] = str(l)
    return "\n".join("".join(line[1:]) for line in grid[1:])


def main():
    show = "--show" in sys.argv
    descriptions = set()
    os.makedirs(OUT, exist_ok=True)
    for file_name, description, shape, memory in LAYOUTS:
        tiles = shape()
        check(description, tiles, memory)
        key = description.upper()
        assert key not in descriptions and key not in ("MEMORY EASY", "MEMORY HARD")
        descriptions.add(key)
        with open(os.path.join(OUT, file_name), "wb") as f:
            f.write(layout_text(description, tiles).encode("cp1252"))
        per_layer = [sum(1 for t in tiles if t[2] == l) for l in range(1, 6)]
        print(f"{file_name}: {len(tiles)} tiles, per layer {per_layer}")
        if show:
            print(top_view(tiles) + "\n")


if __name__ == "__main__":
    main()
