#!/usr/bin/env python3
"""Writes exports/letters_table.inc: the ranges of the characters a package's file name takes
as letters, from the Unicode database Python carries: every character of the general category
L (Lu, Ll, Lt, Lm, Lo) but the Hangul fillers, which are letters that show nothing (U+115F,
U+1160, U+3164, U+FFA0). Run it from the source folder: scripts/make-letters-table.py"""
import sys
import unicodedata

FILLERS = {0x115F, 0x1160, 0x3164, 0xFFA0}


def is_letter(code):
    return unicodedata.category(chr(code)).startswith('L') and code not in FILLERS


ranges = []
start = None
for code in range(0x110001):
    letter = code <= 0x10FFFF and is_letter(code)
    if letter and start is None:
        start = code
    elif not letter and start is not None:
        ranges.append((start, code - 1))
        start = None

out = sys.argv[1] if len(sys.argv) > 1 else 'exports/letters_table.inc'
with open(out, 'w', encoding='ascii') as f:
    f.write('// The letters of Unicode %s (general category L, the Hangul fillers left out), as ranges\n'
            '// of code points in order: written by scripts/make-letters-table.py.\n' % unicodedata.unidata_version)
    for low, high in ranges:
        f.write('{0x%04X, 0x%04X},\n' % (low, high))
print('%s: %d ranges (Unicode %s)' % (out, len(ranges), unicodedata.unidata_version))
