#!/usr/bin/python3
"""The files the exact test program's scripts save, written from what the
scripts type: the exact result of n is the first 4n digits of 1234567890
repeated; the approximate value of x and n is x * n in E-notation."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'reference'))
from calc_texts import value_texts, write_crlf  # noqa: E402
from mpmath import mpf  # noqa: E402

SCRIPTS = os.path.join(HERE, 'scripts')


def digits(n):
    return ''.join(str((i + 1) % 10) for i in range(4 * n))


def txt(name, heading, n, x, result):
    write_crlf(os.path.join(SCRIPTS, name),
               [heading, '   n = %d' % n, '   x = %s' % x, '   E(n) = ' + result])


txt('long_en.expected.txt', 'EXACT TEST', 17, '2', digits(17))
txt('long_ja.expected.txt', '厳密テスト', 17, '-2.5', digits(17))
txt('later_en.expected.txt', 'EXACT TEST', 17, '2', digits(17))

rows = ['EXACT TEST', '', ' x = 2', '', ' n\t E(n)']
for n in range(1, 6):
    rows.append('%d\t%s' % (n, value_texts(mpf(2 * n))[1].replace('_', ' ')))
for name in ('rows_en.expected.xls', 'space.expected.xls'):
    write_crlf(os.path.join(SCRIPTS, name), rows)
