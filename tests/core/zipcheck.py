#!/usr/bin/env python3
"""Reads a single-entry ZIP archive with Python's own zipfile module.

Usage: zipcheck.py ARCHIVE EXPECTED_NAME_HEX EXPECTED_CONTENT_FILE
Checks that the archive holds exactly that one entry with that content and a
matching CRC, then prints "method flags yyyy-mm-dd hh:mm:ss".
"""
import sys
import zipfile


def main():
    archive, name_hex, content_path = sys.argv[1:4]
    expected_name = bytes.fromhex(name_hex).decode("utf-8")
    with open(content_path, "rb") as f:
        expected = f.read()
    with zipfile.ZipFile(archive) as z:
        infos = z.infolist()
        if len(infos) != 1:
            sys.exit("expected one entry, found %d" % len(infos))
        info = infos[0]
        if info.filename != expected_name:
            sys.exit("name %r, expected %r" % (info.filename, expected_name))
        bad = z.testzip()
        if bad is not None:
            sys.exit("bad entry %r" % bad)
        if z.read(info) != expected:
            sys.exit("content differs")
        y, mo, d, h, mi, s = info.date_time
        print("%d %04x %04d-%02d-%02d %02d:%02d:%02d" % (info.compress_type, info.flag_bits, y, mo, d, h, mi, s))


if __name__ == "__main__":
    main()
