#!/usr/bin/env python3
"""Draws the home-screen icons of the web game into OUT_DIR: a hex of the map with a flame in it.

usage: draw_icons.py OUT_DIR

Writes icon-192.png and icon-512.png (a rounded tile, clear corners) and icon-maskable-512.png
(full bleed, the picture inside the middle 80 %, where a launcher's mask never cuts).
"""

import math
import os
import struct
import sys
import zlib

JUNGLE = (0x1B, 0x24, 0x14)
HEX_FILL = (0x33, 0x3D, 0x28)
HEX_EDGE = (0x9A, 0xA8, 0x6A)
FLAME_OUTER = (0xE0, 0x6A, 0x1E)
FLAME_INNER = (0xF6, 0xC4, 0x4A)


def hex_distance(x, y, apothem):
    """Signed distance (negative inside) to a flat-topped hexagon, exact along its sides."""
    d = abs(y)
    for angle in (math.pi / 6, -math.pi / 6):
        d = max(d, abs(x * math.cos(angle) + y * math.sin(angle)))
    return d - apothem


def drop_distance(x, y, cy, r, tip):
    """Signed distance to a drop: a circle of radius r at (0, cy) drawn up to a point at (0, tip)."""
    circle = math.hypot(x, y - cy) - r
    # The two sides run from the tip, tangent to the circle.
    length = cy - tip
    half = math.asin(min(r / length, 1.0))
    sin_h, cos_h = math.sin(half), math.cos(half)
    px, py = abs(x), y - tip
    side = px * cos_h - py * sin_h
    inside_cone = py > 0 and py * cos_h + px * sin_h < length * cos_h
    cone = side if inside_cone else circle
    return min(circle, cone)


def coverage(distance, pixel):
    """How much of a pixel lies inside a shape at this signed distance, for smooth edges."""
    return min(max(0.5 - distance / pixel, 0.0), 1.0)


def mix(under, over, alpha):
    return tuple(u + (o - u) * alpha for u, o in zip(under, over))


def rounded_square_distance(x, y, half, radius):
    qx, qy = abs(x) - (half - radius), abs(y) - (half - radius)
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def shade(x, y, pixel, scale, full_bleed):
    """The colour and opacity at (x, y), both from -1 to 1 across the icon, y downward."""
    tile = 1.0 if full_bleed else coverage(rounded_square_distance(x, y, 1.0, 0.22), pixel)
    colour = JUNGLE
    x, y, pixel = x / scale, y / scale, pixel / scale
    edge = hex_distance(x, y, 0.78)
    if edge > pixel:
        return colour, tile
    colour = mix(colour, HEX_EDGE, coverage(edge, pixel))
    colour = mix(colour, HEX_FILL, coverage(edge + 0.08, pixel))
    if abs(x) > 0.4 or not -0.65 < y < 0.57:
        return colour, tile
    colour = mix(colour, FLAME_OUTER, coverage(drop_distance(x, y, 0.18, 0.36, -0.62), pixel))
    colour = mix(colour, FLAME_INNER, coverage(drop_distance(x, y, 0.30, 0.19, -0.18), pixel))
    return colour, tile


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body) & 0xFFFFFFFF)

    raw = b''.join(b'\0' + row for row in rows)
    header = struct.pack('>IIBBBBB', width, height, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw, 9))
            + chunk(b'IEND', b''))


def draw(size, full_bleed):
    pixel = 2.0 / size
    # A launcher's mask may cut anything outside the middle 80 % of a maskable icon.
    scale = 0.8 if full_bleed else 1.0
    rows = []
    for j in range(size):
        y = -1 + (j + 0.5) * pixel
        row = bytearray()
        for i in range(size):
            colour, alpha = shade(-1 + (i + 0.5) * pixel, y, pixel, scale, full_bleed)
            row += bytes(round(c) for c in colour) + bytes([round(alpha * 255)])
        rows.append(bytes(row))
    return png(size, size, rows)


def write(path, data):
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def main(argv):
    if len(argv) != 2:
        sys.exit(__doc__.strip().splitlines()[2])
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    for name, size, full_bleed in (('icon-192.png', 192, False), ('icon-512.png', 512, False),
                                   ('icon-maskable-512.png', 512, True)):
        write(os.path.join(out, name), draw(size, full_bleed))


if __name__ == '__main__':
    main(sys.argv)
