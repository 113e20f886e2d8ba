#!/usr/bin/env python3
"""Unpacks WOFF 1.0 font files into the plain TrueType/OpenType files the game's text shaper
reads (the shaper takes the font file as it is; WOFF is a compressed wrapper of the same tables).

    tools/fonts/woff_to_ttf.py IN.woff OUT.ttf
"""
import struct
import sys
import zlib


def unpack(data: bytes) -> bytes:
    if data[:4] != b"wOFF":
        raise ValueError("not a WOFF 1.0 file")
    flavor, _length, num_tables = struct.unpack(">IIH", data[4:14])
    tables = []
    for i in range(num_tables):
        tag, offset, comp_length, orig_length, checksum = struct.unpack(
            ">4sIIII", data[44 + i * 20:64 + i * 20])
        raw = data[offset:offset + comp_length]
        body = zlib.decompress(raw) if comp_length < orig_length else raw
        if len(body) != orig_length:
            raise ValueError(f"table {tag!r}: {len(body)} bytes where {orig_length} were announced")
        tables.append((tag, checksum, body))
    tables.sort(key=lambda t: t[0])
    power = 1
    while power * 2 <= num_tables:
        power *= 2
    out = bytearray(struct.pack(">IHHHH", flavor, num_tables, power * 16,
                                power.bit_length() - 1, num_tables * 16 - power * 16))
    offset = 12 + 16 * num_tables
    bodies = bytearray()
    for tag, checksum, body in tables:
        out += struct.pack(">4sIII", tag, checksum, offset + len(bodies), len(body))
        bodies += body + b"\0" * (-len(body) % 4)
    return bytes(out + bodies)


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        with open(sys.argv[1], "rb") as f:
            sfnt = unpack(f.read())
    except (OSError, ValueError, zlib.error) as e:
        print(f"woff_to_ttf: {sys.argv[1]}: {e}", file=sys.stderr)
        return 1
    with open(sys.argv[2], "wb") as f:
        f.write(sfnt)
    return 0


if __name__ == "__main__":
    sys.exit(main())
