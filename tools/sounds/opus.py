"""Writes Ogg Opus, the same bytes for the same samples."""

import struct

import numpy as np

from .audio import RATE, count
from .programs import run

LOOP_MARGIN = count(0.2)


def encode(samples: np.ndarray, kilobits: int) -> bytes:
    pcm = np.round(samples * 32767).astype("<i2").tobytes()
    return run("opusenc", "--quiet", "--raw", "--raw-rate", RATE, "--raw-chan", samples.ndim, "--bitrate", kilobits,
               "--serial", 1, "--padding", 0, "-", "-", stdin=pcm)


def encode_loop(samples: np.ndarray, kilobits: int) -> bytes:
    """A codec that starts cold gets its first milliseconds wrong, which clicks on every lap. So the loop's end is
    encoded before its beginning as a run-up, and the stream's header tells the decoder to skip that much more."""
    stream = bytearray(encode(np.concatenate([samples[-LOOP_MARGIN:], samples]), kilobits))
    head = stream.index(b"OpusHead")
    pre_skip_at, checksum_at, page_end = head + 10, 22, stream.index(b"OggS", head)
    (pre_skip,) = struct.unpack_from("<H", stream, pre_skip_at)
    struct.pack_into("<H", stream, pre_skip_at, pre_skip + len(samples[-LOOP_MARGIN:]))
    struct.pack_into("<I", stream, checksum_at, 0)
    struct.pack_into("<I", stream, checksum_at, _page_checksum(stream[:page_end]))
    return bytes(stream)


def _page_checksum(page: bytes) -> int:
    """Ogg's CRC-32, which unlike zlib's is neither reflected nor inverted."""
    checksum = 0
    for byte in page:
        checksum ^= byte << 24
        for _ in range(8):
            checksum = (checksum << 1) ^ (0x104C11DB7 if checksum & 0x80000000 else 0)
    return checksum
