"""Cuts the shot of the icon scene into round desktop icons of each size: python3 cut.py SHOT.png FOLDER."""

import pathlib
import struct
import subprocess
import sys
import zlib

import numpy

SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
OUTLINE = numpy.array([0x4A, 0x2C, 0x2A]) / 255  # the cast's dark brown
SMALL = 32  # up to this size the picture is cropped to the face, which is all that such an icon can show
FACE = (0.53, 0.35, 0.70)  # the cropped square's middle, across and down, and its side, as parts of the shot


def read(shot):
    """The shot's pixels as rows of RGB from 0 to 1."""
    probe = subprocess.run(["ffprobe", "-v", "error", "-select_streams", "v", "-show_entries", "stream=width,height",
                            "-of", "csv=p=0", shot], check=True, capture_output=True, text=True).stdout
    width, height = map(int, probe.split(","))
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", shot, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"],
                         check=True, capture_output=True).stdout
    return numpy.frombuffer(raw, numpy.uint8).reshape(height, width, 3) / 255


def crop(pixels, size):
    if size > SMALL:
        return pixels
    side = pixels.shape[0]
    across, down, part = FACE
    length = int(side * part)
    left, top = int(side * across - length / 2), int(side * down - length / 2)
    return pixels[top:top + length, left:left + length]


def round_icon(pixels, size):
    """The picture in a disc with a dark outline, premultiplied, shrunk by whole blocks to `size`."""
    side = pixels.shape[0]
    block = side // size
    pixels = pixels[:block * size, :block * size]
    side = block * size
    middle = (side - 1) / 2
    y, x = numpy.mgrid[0:side, 0:side]
    distance = numpy.hypot(x - middle, y - middle)
    radius = side / 2 - block * 0.5
    width = max(0.035 * side, 1.1 * block)  # never thinner than a pixel of the icon
    coverage = numpy.clip(radius - distance + 0.5, 0, 1)
    outline = numpy.clip(distance - (radius - width) + 0.5, 0, 1)[..., None]
    colour = pixels * (1 - outline) + OUTLINE * outline
    premultiplied = numpy.dstack([colour * coverage[..., None], coverage])
    return premultiplied.reshape(size, block, size, block, 4).mean(axis=(1, 3))


def write_png(path, premultiplied):
    alpha = premultiplied[..., 3:]
    straight = numpy.where(alpha > 0, premultiplied[..., :3] / numpy.maximum(alpha, 1e-6), 0)
    rgba = numpy.round(numpy.dstack([straight, alpha]) * 255).clip(0, 255).astype(numpy.uint8)
    height, width, _ = rgba.shape
    rows = b"".join(b"\0" + row.tobytes() for row in rgba)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) +
                     chunk(b"IEND", b""))


def main(shot, folder):
    pixels = read(shot)
    folder = pathlib.Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        write_png(folder / f"{size}.png", round_icon(crop(pixels, size), size))


if __name__ == "__main__":
    main(*sys.argv[1:])
