#!/usr/bin/env python3
"""Tabulation rows old against new, for every program that tabulates a range.

    /usr/bin/python3 tests/reference/tab_rows_sweep.py OLD NEW [PROGRAM...]
        [--seed N] [--rows N] [--acc-rows N] [--jobs N] [--out DIR]

OLD and NEW are two headless-calc binaries. For every program with a range
tabulation (every mode whose dialog tabulates a range: x, an order, a
parameter) both binaries run

 (a) tabulations whose rows fall on the points of the program's accuracy
     tables (tests/programs/<P>/scripts/accuracy*.table): the same mode and
     fixed inputs, the range starting (or ending) at the point's decimal,
     one unit of its last place wide, in the dialog's smallest division
     count (a fixed-range dialog: the smallest count whose grid holds the
     point); two points of the same mode and fixed inputs share one
     tabulation, from the one to the other; where they come to more than --acc-rows rows (6,000), points
     picked at random up to that many rows, so that all programs run in
     about a quarter of an hour on 4 cores (--acc-rows 0: every point). A
     point whose mode has no Tabulation (the button disabled) or whose
     decimal cannot be a range limit (longer than the range edits, outside
     the tabulation's limits, off a fixed range's grid) is counted, not run;
 (b) random tabulations (random modes, fixed inputs within their limits,
     typed limits of up to nine characters, wide or narrow, divisions from
     the dialog's list), of whose rows --rows (1,000) are picked at random.

and compares the row texts. A row whose value text changed is compared with
mpmath at the decimal the row shows (min + j (max - min) / n, exactly, as
far as its label shows it: eleven places, or seven digits in E-format); the
new text is counted as the true value rounded, nearer than the old, or
farther (a fault). A row label that changed to anything but that decimal is
a fault too. Each fault is printed with a headless-calc script that
reproduces it (also written to --out, a temporary directory by default):
the mode's clicks, the fixed inputs, the dialog, the file "t.xls". The
seed is fixed, so a rerun on other binaries runs the same tabulations.
"""
import argparse
import concurrent.futures
import decimal
import glob
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from decimal import Decimal

import mpmath
from mpmath import mp, mpf

mp.dps = 50
decimal.getcontext().prec = 60
HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAMS_DIR = os.path.join(HERE, "..", "programs")
sys.path.insert(0, HERE)
import calc_texts  # noqa: E402

# Each program's controls, modes, limits and tabulation dialog, as its
# calculator_desc has them: the Tabulation and Calculation buttons, the
# dialog kind (1 range, 3 fixed range, 4 range with a choice of p or q; a
# mode's own dialog in 'mdlg': kind, min, max, divisions ids), the range
# edits' length, the divisions offered, the tabulated input per mode
# ('tabin', an index into 'inputs'), the tabulation limits where they differ
# from the inputs' ('tablim'), the clamp of the last rows, the row label
# format per mode (0 trimmed "%.11f", 1 integer, 2 "%14.6E"), and each
# input's edit or list (combo) with its limits per mode (open where 'mino' /
# 'maxo' say so) and the modes that leave it unused. 'modes' lists the mode
# controls: (id, 0 check box / 1 radio button, initially checked).
PROGRAMS = {
    'ARDMOVEX': {
        'tab': 109,
        'calc': 107,
        'kind': 1,
        'ids': (110, 111, 112),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'u', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'BELMIRAK': {
        'tab': 110,
        'calc': 107,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 1,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 1)],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'tabmin': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'tabmax': [1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [200.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'BOSKARIN': {
        'tab': 108,
        'calc': 106,
        'kind': 1,
        'ids': (109, 110, 111),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [10000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'CIRVANTO': {
        'tab': 111,
        'calc': 107,
        'kind': 1,
        'ids': (112, 113, 114),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 0), (109, 0, 1)],
        'tabin': [1, 1, 1, 1, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'v', 'min': [-100.0, -100.0, -100.0, -100.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 100.0, 100.0, 100.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 100.0, 100.0, 100.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'DAVESTRO': {
        'tab': 110,
        'calc': 107,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 0)],
        'tabin': [1, 1, 0, 0, 0, 0, 0, 0],
        'clamp': {1: (1.0, 1.0)},
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 's', 'min': [0.1, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'x', 'min': [0.0, 1e-10, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1000.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'DRUSKAVE': {
        'tab': 111,
        'calc': 109,
        'kind': 1,
        'ids': (112, 113, 114),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'u', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'k', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'FENWORIC': {
        'tab': 110,
        'calc': 108,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 8,
        'tablim': 1,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(109, 0, 0)],
        'tabin': [0, 1, 0, 0, 0, 0, 0, 0],
        'mdlg': {1: (2, 114, 0, 115)},
        'tabmin': [1e-10, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'tabmax': [1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'pointfmt': [0, 1, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 102, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 101, 'combo': 1, 'sym': 'n', 'first': 0, 'last': 1000, 'unused': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 103, 'combo': 0, 'sym': 'p', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 0, 0, 0, 0, 0, 0], 'maxo': [1, 1, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'GALPINEX': {
        'tab': 109,
        'calc': 107,
        'kind': 1,
        'ids': (110, 111, 112),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'v', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [20.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'HAXOMIRE': {
        'tab': 110,
        'calc': 107,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 1)],
        'tabin': [1, 1, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 's', 'min': [1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [5.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'HOLDUMAR': {
        'tab': 111,
        'calc': 107,
        'kind': 1,
        'ids': (112, 113, 114),
        'chars': 9,
        'tablim': 1,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 0), (109, 0, 0)],
        'tabin': [1, 0, 0, 0, 0, 0, 0, 0],
        'tabmin': [1e-10, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'tabmax': [2000.0, 10000.0, 10000.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [10000.0, 10000.0, 10000.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'z', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [2000.0, 2000.0, 2000.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 1, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'JUNTALVE': {
        'tab': 111,
        'calc': 108,
        'kind': 1,
        'ids': (112, 113, 114),
        'chars': 8,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(109, 0, 0)],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'clamp': {1: (1.0, 1.0)},
        'pointfmt': [0, 2, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 1e-100, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [10000.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'p', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 103, 'combo': 0, 'sym': 'q', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'LIMBARTO': {
        'tab': 109,
        'calc': 107,
        'kind': 1,
        'ids': (110, 111, 112),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [1, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'a', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'LUMBRISK': {
        'tab': 111,
        'calc': 107,
        'kind': 1,
        'ids': (112, 113, 114),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 0), (109, 0, 1)],
        'tabin': [1, 1, 1, 1, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'v', 'min': [-100.0, -100.0, -100.0, -100.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 100.0, 100.0, 100.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1000.0, 1000.0, 1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'MERLUVIX': {
        'tab': 110,
        'calc': 107,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 0)],
        'tabin': [1, 0, 0, 0, 0, 0, 0, 0],
        'mdlg': {1: (2, 114, 0, 115)},
        'pointfmt': [0, 1, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 1, 'sym': 'n', 'first': 0, 'last': 10000, 'unused': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [10000.0, 10000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'MONDRAXE': {
        'tab': 109,
        'calc': 107,
        'kind': 1,
        'ids': (110, 111, 112),
        'chars': 9,
        'tablim': 1,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [1, 0, 0, 0, 0, 0, 0, 0],
        'tabmin': [1e-10, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'tabmax': [1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 102, 'combo': 1, 'sym': 'k', 'first': 0, 'last': 5, 'unused': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'NUVELTRA': {
        'tab': 110,
        'calc': 107,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 0)],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'a', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [10.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'OQUENTAR': {
        'tab': 110,
        'calc': 108,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [-100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'PALVIRET': {
        'tab': 113,
        'calc': 109,
        'kind': 3,
        'ids': (114, 115, 116),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (-1.0, 1.0),
        'modes': [(110, 0, 0)],
        'tabin': [2, 2, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 1, 'sym': 'N', 'first': 3, 'last': 2000, 'unused': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'c', 'min': [80.0, 80.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [1, 1, 0, 0, 0, 0, 0, 0]},
            {'id': 103, 'combo': 0, 'sym': 'rho', 'min': [-1.0, -1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 0, 0, 0, 0, 0, 0], 'maxo': [1, 1, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'POMERIDA': {
        'tab': 112,
        'calc': 110,
        'kind': 1,
        'ids': (113, 114, 115),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [1, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'v', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'QUEVARLO': {
        'tab': 109,
        'calc': 106,
        'kind': 1,
        'ids': (110, 111, 112),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(107, 0, 0)],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'clamp': {1: (1.0, 1.0)},
        'pointfmt': [0, 2, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 1e-100, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'QUORVANE': {
        'tab': 115,
        'calc': 112,
        'kind': 1,
        'ids': (116, 117, 118),
        'chars': 8,
        'tablim': 1,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(101, 1, 1), (102, 1, 0), (103, 1, 0), (113, 0, 0)],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'tabmin': [0.0, 0.0, 0.0, 1e-10, 1e-10, 1e-10, 0.0, 0.0],
        'tabmax': [1000.0, 1000.0, 1000.0, 0.4999999999, 0.9999999999, 0.9999999999, 0.0, 0.0],
        'clamp': {3: (0.49999999999999994, 0.4999999), 4: (0.9999999999999999, 0.9999999), 5: (0.9999999999999999, 0.9999999)},
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 104, 'combo': 0, 'sym': 't', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1000.0, 1000.0, 1000.0, 0.5, 1.0, 1.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 1, 1, 1, 0, 0], 'maxo': [0, 0, 0, 1, 1, 1, 0, 0]},
            {'id': 105, 'combo': 1, 'sym': 'N', 'first': 1, 'last': 1000, 'unused': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 106, 'combo': 1, 'sym': 'N2', 'first': 1, 'last': 1000, 'unused': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 107, 'combo': 0, 'sym': 'lambda', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 100.0, 100.0, 100.0, 100.0, 100.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'RUSKOVAN': {
        'tab': 110,
        'calc': 108,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'v', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [20.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 103, 'combo': 0, 'sym': 'a', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [20.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'SELVONTA': {
        'tab': 112,
        'calc': 109,
        'kind': 1,
        'ids': (113, 114, 115),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(110, 0, 0)],
        'tabin': [2, 3, 0, 0, 0, 0, 0, 0],
        'mdlg': {1: (5, 116, 117, 0)},
        'pointfmt': [0, 1, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 102, 'combo': 1, 'sym': 'n', 'first': -100, 'last': 100, 'unused': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 103, 'combo': 1, 'sym': 'k', 'first': 0, 'last': 100, 'unused': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 1, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 104, 'combo': 1, 'sym': 'm', 'first': 0, 'last': 100, 'unused': [1, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'TANQUILO': {
        'tab': 109,
        'calc': 107,
        'kind': 1,
        'ids': (110, 111, 112),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 's', 'min': [-10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'TRIVALDO': {
        'tab': 110,
        'calc': 107,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 1,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 1)],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'tabmin': [1e-10, 1e-10, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'tabmax': [10000.0, 10000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [10000.0, 10000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'UVARNELL': {
        'tab': 110,
        'calc': 108,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'h', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'k', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 103, 'combo': 0, 'sym': 'r', 'min': [-1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'VENTORIK': {
        'tab': 110,
        'calc': 107,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 1,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 1)],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'tabmin': [1e-10, 1e-10, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'tabmax': [1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'WOLMARDE': {
        'tab': 110,
        'calc': 108,
        'kind': 3,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 0,
        'div': [9, 18, 45, 90, 180, 450, 900],
        'fixed': (0.0, 90.0),
        'modes': [],
        'tabin': [1, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 't', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'p', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [90.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'WUNDRAFE': {
        'tab': 111,
        'calc': 108,
        'kind': 3,
        'ids': (112, 113, 114),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (-1.0, 1.0),
        'modes': [(109, 0, 0)],
        'tabin': [2, 2, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'u', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [50.0, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'v', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [50.0, 50.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 103, 'combo': 0, 'sym': 'x', 'min': [-1.0, -1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 0, 0, 0, 0, 0, 0], 'maxo': [1, 1, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'XANTHEVO': {
        'tab': 110,
        'calc': 107,
        'kind': 1,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(108, 0, 0)],
        'tabin': [1, 1, 0, 0, 0, 0, 0, 0],
        'clamp': {1: (0.9999999999999999, 0.99999999)},
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'b', 'min': [0.1, 0.1, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [10.0, 10.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'x', 'min': [-1000.0, 1e-10, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1000.0, 0.9999999999, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'YAVRINOK': {
        'tab': 111,
        'calc': 108,
        'kind': 1,
        'ids': (112, 113, 114),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(109, 0, 0)],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1000.0, 1000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 's', 'min': [1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [5.0, 5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'ZAVROLIN': {
        'tab': 109,
        'calc': 106,
        'kind': 1,
        'ids': (110, 111, 112),
        'chars': 9,
        'tablim': 1,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(107, 0, 1)],
        'tabin': [0, 0, 0, 0, 0, 0, 0, 0],
        'tabmin': [1e-10, 1e-10, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'tabmax': [10000.0, 10000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [10000.0, 10000.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'ZELMORIC': {
        'tab': 112,
        'calc': 108,
        'kind': 1,
        'ids': (113, 114, 115),
        'chars': 9,
        'tablim': 1,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (0.0, 0.0),
        'modes': [(109, 0, 0), (110, 0, 0)],
        'tabin': [1, 0, 0, 0, 0, 0, 0, 0],
        'mdlg': {0: (4, 113, 114, 115)},
        'tabmin': [1e-10, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'tabmax': [500.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0],
        'clamp': {1: (1.0, 1.0), 2: (1.0, 1.0)},
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'x', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1.0, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'p', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [500.0, 500.0, 500.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 1, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 103, 'combo': 0, 'sym': 'q', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [500.0, 500.0, 500.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [1, 1, 1, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
    'ZIMBRALO': {
        'tab': 110,
        'calc': 107,
        'kind': 3,
        'ids': (111, 112, 113),
        'chars': 9,
        'tablim': 0,
        'div': [10, 20, 50, 100, 200, 500, 1000],
        'fixed': (-1.0, 1.0),
        'modes': [(108, 0, 0)],
        'tabin': [1, 1, 0, 0, 0, 0, 0, 0],
        'pointfmt': [0, 0, 0, 0, 0, 0, 0, 0],
        'inputs': [
            {'id': 101, 'combo': 0, 'sym': 'v', 'min': [0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [100.0, 100.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
            {'id': 102, 'combo': 0, 'sym': 'x', 'min': [-1.0, -1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'max': [1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0], 'unused': [0, 0, 0, 0, 0, 0, 0, 0], 'mino': [0, 0, 0, 0, 0, 0, 0, 0], 'maxo': [0, 0, 0, 0, 0, 0, 0, 0]},
        ],
    },
}

# The mode number from the states of the mode controls (the programs' own
# rule): the one check box's state where a program has one.
def _bessel_mode(s):
    return s[108] + 2 * s[109]


MODE_RULES = {
    "CIRVANTO": (4, _bessel_mode),
    "LUMBRISK": (4, _bessel_mode),
    "HOLDUMAR": (3, lambda s: (2 if s[109] else 1) if s[108] else 0),
    "ZELMORIC": (3, lambda s: (2 if s[110] else 1) if s[109] else 0),
    "QUORVANE": (6, lambda s: (0 if s[101] else 1 if s[102] else 2) + 3 * s[113]),
}
# ZELMORIC's B(p,q) dialog: the radio group choosing p (#0) or q (#1).
PQ_CHOICE_ID = {"ZELMORIC": 118}


def mode_count(name):
    cfg = PROGRAMS[name]
    if name in MODE_RULES:
        return MODE_RULES[name][0]
    return 2 if cfg["modes"] else 1


def initial_state(cfg):
    return {i: init for i, _, init in cfg["modes"]}


def press(cfg, state, cid):
    """The states after a click on mode control cid."""
    s = dict(state)
    kinds = {i: k for i, k, _ in cfg["modes"]}
    if kinds[cid] == 0:
        s[cid] = 1 - s[cid]
    else:
        for i, k, _ in cfg["modes"]:
            if k == 1:
                s[i] = 1 if i == cid else 0
    return s


def mode_of(name, state):
    if name in MODE_RULES:
        return MODE_RULES[name][1](state)
    cfg = PROGRAMS[name]
    return state[cfg["modes"][0][0]] if cfg["modes"] else 0


def mode_clicks(name):
    """The shortest click sequence from the start into each mode."""
    cfg = PROGRAMS[name]
    ids = [i for i, _, _ in cfg["modes"]]
    found = {}
    frontier = [((), initial_state(cfg))]
    for _ in range(3):
        nxt = []
        for seq, st in frontier:
            m = mode_of(name, st)
            if m not in found:
                found[m] = list(seq)
            for cid in ids:
                nxt.append((seq + (cid,), press(cfg, st, cid)))
        frontier = nxt
    return found


def dialog_of(name, mode):
    """(kind, min id, max id, divisions id) of the mode's dialog."""
    cfg = PROGRAMS[name]
    md = cfg.get("mdlg", {}).get(mode)
    if md:
        return md
    return (cfg["kind"],) + tuple(cfg["ids"])


def range_modes(name):
    return [m for m in range(mode_count(name)) if dialog_of(name, m)[0] in (1, 3, 4)]


def tab_limits(name, mode, inp):
    """(lo, hi, lo open, hi open) of the tabulated input in this mode."""
    cfg = PROGRAMS[name]
    if cfg["tablim"]:
        return cfg["tabmin"][mode], cfg["tabmax"][mode], 0, 0
    return inp["min"][mode], inp["max"][mode], inp["mino"][mode], inp["maxo"][mode]


def within(v, lo, hi, lo_open, hi_open):
    v = Decimal(v)
    lo, hi = Decimal(repr(lo)), Decimal(repr(hi))
    if v < lo or v > hi:
        return False
    if lo_open and v == lo or hi_open and v == hi:
        return False
    return True


def dec_text(d, places):
    """The decimal d with this many places, as typed (no trailing zeros)."""
    q = Decimal(1).scaleb(-places)
    t = format(Decimal(d).quantize(q), "f")
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    if t in ("-0", ""):
        t = "0"
    return t


def places_of(text):
    t = text.strip()
    return len(t.split(".")[1]) if "." in t else 0


# --- jobs ------------------------------------------------------------------
# A job is one tabulation: the clicks that set its mode, the fixed inputs'
# commands, the dialog's settings; its meta data tell how to read the rows.


class Tab:
    def __init__(self, name, mode, clicks, inputs, dlg, lo, hi, n, var_id, origin):
        self.name, self.mode, self.clicks = name, mode, clicks
        self.inputs = inputs  # commands setting the fixed inputs
        self.dlg = dlg  # the dialog command's settings
        self.lo, self.hi, self.n = lo, hi, n  # limits as Decimal, divisions
        self.var_id = var_id
        self.origin = origin

    def commands(self, path):
        c = list(self.inputs)
        c.append("dialog " + " ".join(self.dlg) + " ok")
        c.append("save-path " + path)
        c.append("click %d" % PROGRAMS[self.name]["tab"])
        return c

    def script(self, path="t.xls"):
        return "\n".join(["click %d" % k for k in self.clicks] + self.commands(path)) + "\n"

    def point(self, j):
        return self.lo + (self.hi - self.lo) * j / self.n


def make_dialog(name, mode, lo_text, hi_text, n, pq=None):
    cfg = PROGRAMS[name]
    kind, idmin, idmax, iddiv = dialog_of(name, mode)
    sets = []
    if pq is not None:
        sets.append("%d=#%d" % (PQ_CHOICE_ID[name], pq))
    if kind != 3:
        sets += ["%d=%s" % (idmin, lo_text), "%d=%s" % (idmax, hi_text)]
    sets.append("%d=#%d" % (iddiv, cfg["div"].index(n)))
    return sets


def tabulated_inputs(name, mode):
    """[(input, pq choice)] the mode's dialog tabulates."""
    cfg = PROGRAMS[name]
    kind = dialog_of(name, mode)[0]
    if kind == 4:
        # p and q: the inputs after x
        return [(cfg["inputs"][1], 0), (cfg["inputs"][2], 1)]
    return [(cfg["inputs"][cfg["tabin"][mode]], None)]


def fit_range(name, mode, inp, p_text):
    """(lo text, hi text, n) of a range whose first or last row is the point,
    one unit of the point's last place wide (coarser where that does not
    fit), in the smallest count; None where no such range fits."""
    cfg = PROGRAMS[name]
    kind = dialog_of(name, mode)[0]
    lo, hi, lo_o, hi_o = tab_limits(name, mode, inp)
    try:
        p = Decimal(p_text.strip())
    except decimal.InvalidOperation:
        return None
    if not within(p, lo, hi, lo_o, hi_o):
        return None
    if kind == 3:
        a, b = Decimal(repr(cfg["fixed"][0])), Decimal(repr(cfg["fixed"][1]))
        for n in cfg["div"]:
            j = (p - a) * n / (b - a)
            if j == j.to_integral_value():
                return (None, None, n)
        return None
    pt = dec_text(p, 12)
    if len(pt) > cfg["chars"] or Decimal(pt) != p:
        return None
    k = places_of(pt)
    for places in range(max(k, 1), -1, -1):
        u = Decimal(1).scaleb(-places)
        for a, b in ((p, p + u), (p - u, p)):
            at, bt = dec_text(a, 12), dec_text(b, 12)
            if (len(at) <= cfg["chars"] and len(bt) <= cfg["chars"]
                    and within(a, lo, hi, lo_o, hi_o) and within(b, lo, hi, lo_o, hi_o)):
                return (at, bt, cfg["div"][0])
    return None


def parse_accuracy(name):
    """The points of the accuracy tables: (mode clicks, {input id: command},
    mode) at each Calculation."""
    cfg = PROGRAMS[name]
    mode_ids = {i for i, _, _ in cfg["modes"]}
    points = []
    for f in sorted(glob.glob(os.path.join(PROGRAMS_DIR, name, "scripts", "accuracy*.table"))):
        case = None
        for line in open(f, encoding="utf-8"):
            line = line.rstrip("\n")
            if line.startswith("==="):
                case = {"clicks": [], "state": initial_state(cfg), "inputs": {}}
                continue
            if case is None or line.startswith("#"):
                continue
            w = line.split(" ", 2)
            if w[0] == "lang":
                case = None  # the language changes nothing computed: left out
                continue
            if w[0] in ("paste", "type") and len(w) >= 2:
                cid = int(w[1])
                text = w[2] if len(w) > 2 else ""
                if w[0] == "type" and cid in case["inputs"] and case["inputs"][cid][0] == "type":
                    text = case["inputs"][cid][1] + text
                case["inputs"][cid] = (w[0], text)
            elif w[0] == "select":
                case["inputs"][int(w[1])] = ("select", w[2])
            elif w[0] == "click":
                cid = int(w[1])
                if cid in mode_ids:
                    case["clicks"].append(cid)
                    case["state"] = press(cfg, case["state"], cid)
                elif cid == cfg["calc"]:
                    points.append((list(case["clicks"]), dict(case["inputs"]),
                                   mode_of(name, case["state"])))
    return points


def input_commands(inputs, skip_id=None):
    out = []
    for cid, (how, text) in sorted(inputs.items()):
        if cid == skip_id:
            continue
        out.append("select %d %s" % (cid, text) if how == "select" else "paste %d %s" % (cid, text))
    return out


def pair_points(name, tabs):
    """Two points of the same mode and fixed inputs in one tabulation: the
    range from the one to the next (its first and last rows), so that a
    budget of rows holds twice the points; a point left over keeps its own
    narrow range."""
    groups, out = {}, []
    for t in tabs:
        if dialog_of(name, t.mode)[0] == 3:
            out.append(t)
        else:
            pq_set = t.dlg[0] if dialog_of(name, t.mode)[0] == 4 else ""
            groups.setdefault((tuple(t.clicks), tuple(t.inputs), t.mode, pq_set), []).append(t)
    for ts in groups.values():
        ts.sort(key=lambda t: Decimal(t.points[0]))
        i = 0
        while i < len(ts):
            a = ts[i]
            b = ts[i + 1] if i + 1 < len(ts) else None
            if b is None or Decimal(a.points[0]) == Decimal(b.points[0]):
                out.append(a)
                i += 1
                continue
            pq = int(a.dlg[0].split("#")[1]) if dialog_of(name, a.mode)[0] == 4 else None
            lo, hi = a.points[0], b.points[0]
            t = Tab(name, a.mode, a.clicks, a.inputs, make_dialog(name, a.mode, lo, hi, a.n, pq),
                    Decimal(lo), Decimal(hi), a.n, a.var_id, "accuracy")
            t.points = [lo, hi]
            out.append(t)
            i += 2
    return out


def accuracy_tabs(name, cap, rng):
    cfg = PROGRAMS[name]
    points = parse_accuracy(name)
    tabs, seen, missed = [], set(), 0
    for clicks, inputs, mode in points:
        if dialog_of(name, mode)[0] not in (1, 3, 4):
            continue
        for inp, pq in tabulated_inputs(name, mode):
            if inp["id"] not in inputs:
                missed += 1
                continue
            p_text = inputs[inp["id"]][1]
            fit = fit_range(name, mode, inp, p_text)
            if fit is None:
                missed += 1
                continue
            at, bt, n = fit
            cmds = input_commands(inputs, inp["id"])
            if dialog_of(name, mode)[0] == 3:
                at, bt = dec_text(Decimal(repr(cfg["fixed"][0])), 12), dec_text(Decimal(repr(cfg["fixed"][1])), 12)
            key = (tuple(clicks), tuple(cmds), at, bt, n, pq)
            if key in seen:
                continue
            seen.add(key)
            t = Tab(name, mode, clicks, cmds, make_dialog(name, mode, at, bt, n, pq),
                    Decimal(at), Decimal(bt), n, inp["id"], "accuracy")
            t.points = [dec_text(Decimal(p_text.strip()), 12)]
            tabs.append(t)
    tabs = pair_points(name, tabs)
    total = sum(len(t.points) for t in tabs)
    if cap and sum(t.n + 1 for t in tabs) > cap:
        # a random choice of the points, their rows within the budget
        rng.shuffle(tabs)
        kept, rows = [], 0
        for t in tabs:
            if rows + t.n + 1 <= cap:
                kept.append(t)
                rows += t.n + 1
        tabs = kept
    return tabs, (total, sum(len(t.points) for t in tabs)), missed


def random_decimal(rng, lo, hi, lo_o, hi_o, chars, places=None):
    """A decimal text within the limits, of at most `chars` characters."""
    lo_d, hi_d = Decimal(repr(lo)), Decimal(repr(hi))
    for _ in range(100):
        pl = rng.randint(0, 8) if places is None else places
        if rng.random() < 0.5:
            v = lo_d + (hi_d - lo_d) * Decimal(rng.random())
        else:  # small values more often: the limits span decades
            span = min(hi_d, Decimal(10) ** rng.randint(-3, 2))
            v = max(lo_d, Decimal(0)) + span * Decimal(rng.random())
            if lo_d < 0 and rng.random() < 0.5:
                v = -v
        t = dec_text(v, pl)
        while len(t) > chars and pl > 0:
            pl -= 1
            t = dec_text(v, pl)
        if len(t) <= chars and within(t, lo, hi, lo_o, hi_o):
            return t
    return None


def random_range(rng, name, mode, inp):
    cfg = PROGRAMS[name]
    lo, hi, lo_o, hi_o = tab_limits(name, mode, inp)
    chars = cfg["chars"]
    for _ in range(100):
        if rng.random() < 0.4:  # wide
            a = random_decimal(rng, lo, hi, lo_o, hi_o, chars)
            b = random_decimal(rng, lo, hi, lo_o, hi_o, chars)
            if a is None or b is None or Decimal(a) == Decimal(b):
                continue
            a, b = sorted((a, b), key=Decimal)
        else:  # narrow, often next to an integer, a half or a typed spot
            k = rng.randint(1, 7)
            if rng.random() < 0.5:
                c = Decimal(rng.choice([0, 1, -1, 2, 0.5, -0.5, rng.randint(-100, 100),
                                        rng.randint(-10, 10)]))
                c += Decimal(rng.randint(-20, 20)).scaleb(-k)
            else:
                t = random_decimal(rng, lo, hi, lo_o, hi_o, chars, places=k)
                if t is None:
                    continue
                c = Decimal(t)
            a = c
            b = c + Decimal(rng.randint(1, 9)).scaleb(-k)
            a, b = dec_text(a, k), dec_text(b, k)
        if (len(a) <= chars and len(b) <= chars and within(a, lo, hi, lo_o, hi_o)
                and within(b, lo, hi, lo_o, hi_o) and Decimal(a) < Decimal(b)):
            return a, b
    return None


def random_inputs(rng, name, mode, skip_ids):
    cfg = PROGRAMS[name]
    cmds = []
    for inp in cfg["inputs"]:
        if inp["id"] in skip_ids or inp["unused"][mode]:
            continue
        if inp["combo"]:
            v = rng.randint(inp["first"], min(inp["last"], inp["first"] + rng.choice([10, 100, 10000])))
            cmds.append("select %d %d" % (inp["id"], v - inp["first"]))
        else:
            t = random_decimal(rng, inp["min"][mode], inp["max"][mode], inp["mino"][mode],
                               inp["maxo"][mode], 9, places=rng.choice([0, 1, 2, 3, 4, 6, 8]))
            if t is None:
                return None
            cmds.append("paste %d %s" % (inp["id"], t))
    return cmds


def random_tabs(name, rows_wanted, rng, enabled):
    cfg = PROGRAMS[name]
    clicks_of = mode_clicks(name)
    modes = [m for m in range_modes(name) if m in clicks_of and enabled(clicks_of[m])]
    tabs, planned = [], 0
    tries = 0
    while planned < rows_wanted and tries < 10000:
        tries += 1
        mode = rng.choice(modes)
        if mode not in clicks_of:
            continue
        inp, pq = rng.choice(tabulated_inputs(name, mode))
        kind = dialog_of(name, mode)[0]
        n = rng.choice(cfg["div"])
        if kind == 3:
            a, b = dec_text(Decimal(repr(cfg["fixed"][0])), 12), dec_text(Decimal(repr(cfg["fixed"][1])), 12)
        else:
            r = random_range(rng, name, mode, inp)
            if r is None:
                continue
            a, b = r
        cmds = random_inputs(rng, name, mode, {inp["id"]})
        if cmds is None:
            continue
        tabs.append(Tab(name, mode, clicks_of[mode], cmds, make_dialog(name, mode, a, b, n, pq),
                        Decimal(a), Decimal(b), n, inp["id"], "random"))
        planned += n + 1
    return tabs


# --- running ---------------------------------------------------------------


def run_chunk(exe, name, tabs, workdir, tag):
    """Runs the tabulations in headless-calc processes, as many in one as go
    (a tabulation the program refuses outright, its button disabled, ends
    a process: the rest run in the next); returns each one's file text
    (None where the program wrote none)."""
    os.makedirs(workdir, exist_ok=True)
    paths = [os.path.join(workdir, "%s_%d.xls" % (tag, i)) for i in range(len(tabs))]
    start = 0
    while start < len(tabs):
        # A refused tabulation leaves its dialog answer to the next one, so
        # the files a failed process wrote after it may hold another
        # tabulation's rows: every file from start on is written again.
        for p in paths[start:]:
            if os.path.exists(p):
                os.remove(p)
        lines = ["click %d" % k for k in tabs[0].clicks]
        first_line = []
        for i in range(start, len(tabs)):
            first_line.append(len(lines) + 1)
            lines += tabs[i].commands(paths[i])
        try:
            r = subprocess.run([exe, name], input="\n".join(lines) + "\n", capture_output=True,
                               text=True, timeout=1200, cwd=workdir)
        except subprocess.TimeoutExpired:
            break
        m = re.search(r"line (\d+):", r.stderr)
        if r.returncode == 0 or not m:
            break
        bad = int(m.group(1))
        k = max(i for i, fl in enumerate(first_line) if fl <= bad) if bad >= first_line[0] else -1
        if k < 0:
            break  # the mode's own clicks fail: nothing runs
        start += k + 1
    out = []
    for p in paths:
        if os.path.exists(p):
            with open(p, "rb") as f:
                out.append(f.read().decode("cp932", errors="replace"))
            os.remove(p)
        else:
            out.append(None)
    return out


def mode_enabled(exe, name, clicks):
    """Whether the Tabulation button is enabled after these mode clicks."""
    lines = ["click %d" % k for k in clicks] + ["dialog cancel", "click %d" % PROGRAMS[name]["tab"]]
    r = subprocess.run([exe, name], input="\n".join(lines) + "\n", capture_output=True, text=True,
                       timeout=60)
    return "disabled" not in r.stderr


def parse_xls(text):
    """(heading lines, fixed inputs {symbol: text}, column names, rows)."""
    lines = text.split("\r\n")
    fixed, head, rows, cols = {}, [], [], None
    for ln in lines:
        if cols is None:
            if "\t" in ln:
                cols = [c.strip() for c in ln.split("\t")]
            else:
                head.append(ln)
                m = re.match(r"\s*(\S+) = (\S+)", ln)
                if m:
                    fixed[m.group(1)] = m.group(2)
        elif "\t" in ln:
            rows.append([c.strip() for c in ln.split("\t")])
    return head, fixed, cols or [], rows


def label_value(text):
    try:
        return Decimal(text.rstrip(".") or "0")
    except decimal.InvalidOperation:
        return None


def align(tab, rows):
    """{j: row}: row j where the file has every row, else each row matched
    to the point whose decimal its label is nearest (rows a program skips
    leave gaps)."""
    out = {}
    if len(rows) == tab.n + 1:
        return dict(enumerate(rows))
    step = (tab.hi - tab.lo) / tab.n
    for r in rows:
        v = label_value(r[0])
        if v is None:
            continue
        j = int(((v - tab.lo) / step).to_integral_value())
        if 0 <= j <= tab.n and j not in out:
            out[j] = r
    return out


def shown_point(tab, j, fmt):
    """The decimal row j is computed at: its point, as far as its label
    shows it (the fixed format's eleven places, the E-format's seven
    digits)."""
    d = tab.point(j)
    if fmt == 1:
        return d
    return calc_texts.shown_decimal(d, fmt == 2)


def expected_label(tab, j, fmt):
    d = tab.point(j)
    if fmt == 2:
        return "%14.6E" % float(d)
    if fmt == 1:
        return str(int(d))
    t = dec_text(d, 11)
    return t


def label_ok(tab, j, label, fmt):
    exp = expected_label(tab, j, fmt)
    if fmt == 2:
        return label.strip() == exp.strip()
    return label == exp or (label_value(label) == Decimal(exp) and not label.endswith("."))


def num(text):
    try:
        return mpf(text)
    except (ValueError, TypeError):
        return None


def rounded_text(v, like):
    """v as the program writes a tabulated value: six decimals of mantissa."""
    e = int(mpmath.floor(mpmath.log10(abs(v))))
    mant = mpmath.nint(abs(v) / mpf(10) ** e * 10**6)
    if mant >= 10**7:
        mant, e = mant / 10, e + 1
    digits = "%d" % int(mant)
    return "%s%s.%sE%s%02d" % ("-" if v < 0 else "", digits[0], digits[1:], "+" if e >= 0 else "-",
                               abs(e))


def same_text(a, b):
    return a.replace(" ", "") == b.replace(" ", "")


# --- the truth: mpmath at the decimal each row shows ------------------------
# Each program's function of the row's decimal x and the fixed inputs the
# file's heading names (" v = 2.5"), one value per value column, as the
# program's readme and its reference/gen_*.py define it. Programs without an
# entry leave changed rows unjudged (counted, and listed).


def _f(fixed, *names):
    for n in names:
        if n in fixed:
            return mpf(fixed[n])
    raise KeyError(names)


def _hp(fn, *a, **k):
    """An mpmath function at more working precision where it needs it."""
    try:
        return fn(*a, **k)
    except (ValueError, ZeroDivisionError, mpmath.libmp.NoConvergence):
        with mp.workdps(200):
            return fn(*a, maxprec=200000, **k)


def _oquentar(tab, fixed, cols, x):
    return [mpmath.dirichlet(x, [0, 1, 0, -1]), mpmath.altzeta(x), (1 - mpf(2) ** (-x)) * mpmath.zeta(x)]


def _zavrolin(tab, fixed, cols, x):
    return [mpmath.li(x)]


def _belmirak(tab, fixed, cols, x):
    return [mpmath.fresnels(x), mpmath.fresnelc(x)]


def _yavrinok(tab, fixed, cols, x):
    s = _f(fixed, "s")
    e = 1 / s if tab.mode == 1 else s
    return [mpmath.quad(lambda t: mpmath.sin(mp.pi * t ** e / 2), mpmath.linspace(0, x, 50)),
            mpmath.quad(lambda t: mpmath.cos(mp.pi * t ** e / 2), mpmath.linspace(0, x, 50))]


def _bessel(tab, fixed, cols, x):
    v = _f(fixed, "v")
    c = cols[1]
    fn = {"Iv(x)": mpmath.besseli, "Kv(x)": mpmath.besselk, "Jv(x)": mpmath.besselj,
          "Yv(x)": mpmath.bessely, "Nv(x)": mpmath.bessely}[c]
    return [_hp(fn, v, x)]


def _ruskovan(tab, fixed, cols, x):
    return [_hp(mpmath.laguerre, _f(fixed, "v"), _f(fixed, "a"), x)]


def _wundrafe(tab, fixed, cols, x):
    u, v = _f(fixed, "u"), _f(fixed, "v")
    fn = mpmath.legenq if cols[1].startswith("Q") else mpmath.legenp
    return [_hp(fn, v, u, x, type=2)]


def _zimbralo(tab, fixed, cols, x):
    v = _f(fixed, "v")
    fn = mpmath.legenq if cols[1].startswith("Q") else mpmath.legenp
    return [_hp(fn, v, 0, x, type=2)]


def _quevarlo(tab, fixed, cols, x):
    if tab.mode == 0:
        return [mpmath.erfc(x / mpmath.sqrt(2))]
    p = x
    if p > mpf("0.5"):
        return [mpmath.findroot(lambda t: mpmath.erf(t / mpmath.sqrt(2)) - (1 - p), (1 - p))]
    return [mpmath.findroot(lambda t: mpmath.log10(mpmath.erfc(t / mpmath.sqrt(2))) - mpmath.log10(p), mpf(1))]


def _nuveltra(tab, fixed, cols, x):
    a = _f(fixed, "a")
    return [mpmath.zeta(x, a, 1 if tab.mode == 1 else 0)]


def _mondraxe(tab, fixed, cols, x):
    return [mpmath.psi(int(_f(fixed, "k")), x)]


def _trivaldo(tab, fixed, cols, x):
    return [mpmath.si(x), mpmath.ci(x)]


def _tanquilo(tab, fixed, cols, x):
    return [mpmath.expint(_f(fixed, "s"), x)]


def _galpinex(tab, fixed, cols, x):
    # the probabilists' Hermite function He_v(x)
    v = _f(fixed, "v")
    return [2 ** (-v / 2) * mpmath.hermite(v, x / mpmath.sqrt(2))]


def _pomerida(tab, fixed, cols, x):
    v = _f(fixed, "v")
    return [_hp(f, v, x) for f in (mpmath.ber, mpmath.bei, mpmath.ker, mpmath.kei)]


def _holdumar(tab, fixed, cols, x):
    if tab.mode == 0:
        return [mpmath.gamma(x)]
    z = _f(fixed, "z")
    v = mpmath.gammainc(z, x) if tab.mode == 1 else mpmath.gammainc(z, 0, x)
    return [v, v / mpmath.gamma(z)]


def _zelmoric(tab, fixed, cols, x):
    if tab.mode == 0:
        other = _f(fixed, "q", "p")
        return [mpmath.beta(x, other)]
    p, q = _f(fixed, "p"), _f(fixed, "q")
    v = mpmath.betainc(p, q, 0, x) if tab.mode == 1 else mpmath.betainc(p, q, x, 1)
    return [v, v / mpmath.beta(p, q)]


def _boskarin(tab, fixed, cols, x):
    return [mpmath.polylog(2, 1 - x)]


def _druskave(tab, fixed, cols, x):
    m = _f(fixed, "k") ** 2
    return [mpmath.ellipfun(f, x, m=m) for f in ("sn", "cn", "dn")]


def _juntalve(tab, fixed, cols, x):
    p, q = _f(fixed, "p"), _f(fixed, "q")
    if tab.mode == 0:
        return [mpmath.exp(-(x / p) ** q)]
    return [p * (-mpmath.log(x)) ** (1 / q)]


def _xanthevo(tab, fixed, cols, x):
    b = _f(fixed, "b")
    if tab.mode == 0:
        return [1 / (1 + mpmath.exp(-x / b))]
    return [b * mpmath.log(x / (1 - x))]


def _selvonta(tab, fixed, cols, x):
    # Bourget's sum, as SELVONTA's reference/gen_bourget.py; the Cauchy
    # numbers' rows (mode 1) and x = 0 are exact and left unjudged.
    if tab.mode == 1 or x == 0:
        return [None]
    n, k = int(_f(fixed, "n")), int(_f(fixed, "k"))
    return [mpmath.fsum(math.comb(k, p) * mpmath.besselj(n + k - 2 * p, x) for p in range(k + 1))]


TRUTH = {
    "SELVONTA": _selvonta,
    "JUNTALVE": _juntalve, "XANTHEVO": _xanthevo, "POMERIDA": _pomerida, "HOLDUMAR": _holdumar, "ZELMORIC": _zelmoric,
    "OQUENTAR": _oquentar, "ZAVROLIN": _zavrolin, "BELMIRAK": _belmirak,
    "YAVRINOK": _yavrinok, "CIRVANTO": _bessel, "LUMBRISK": _bessel, "RUSKOVAN": _ruskovan,
    "WUNDRAFE": _wundrafe, "ZIMBRALO": _zimbralo, "QUEVARLO": _quevarlo,
    "NUVELTRA": _nuveltra, "MONDRAXE": _mondraxe, "TRIVALDO": _trivaldo,
    "TANQUILO": _tanquilo, "GALPINEX": _galpinex, "DRUSKAVE": _druskave, "BOSKARIN": _boskarin,
}


# --- comparing -------------------------------------------------------------


class Counts:
    def __init__(self):
        self.tabs = self.tabs_run = 0
        self.rows = self.rows_changed = self.texts = 0
        self.true = self.nearer = self.farther = self.status = self.unjudged = 0
        self.labels = self.label_faults = 0


def judge_row(name, tab, j, old, new, head, fixed, cols, counts, faults, examples):
    fmt = PROGRAMS[name]["pointfmt"][tab.mode]
    clamp = PROGRAMS[name].get("clamp", {}).get(tab.mode)
    clamped = clamp is not None and float(tab.point(j)) > clamp[0]
    if old[0] != new[0]:
        counts.labels += 1
        if len(examples) < 400:
            examples.append("  label %r -> %r (row %d of %s to %s in %d)" % (
                old[0], new[0], j, tab.lo, tab.hi, tab.n))
        if not clamped and not label_ok(tab, j, new[0], fmt):
            counts.label_faults += 1
            faults.append((tab, j, "label %r -> %r, the row's decimal %s" % (
                old[0], new[0], expected_label(tab, j, fmt))))
    changed = [k for k in range(1, min(len(old), len(new))) if not same_text(old[k], new[k])]
    if not changed:
        return
    counts.rows_changed += 1
    truth = None
    fn = TRUTH.get(name)
    if fn is not None and not clamped:
        try:
            truth = fn(tab, fixed, cols, mpf(str(shown_point(tab, j, fmt))))
        except Exception as e:  # noqa: BLE001 -- reported as unjudged
            truth = None
            examples.append("  mpmath failed at %s: %s" % (shown_point(tab, j, fmt), e))
    for k in changed:
        counts.texts += 1
        o, n = num(old[k]), num(new[k])
        t = truth[k - 1] if truth is not None and k - 1 < len(truth) else None
        what = "%s row %s %s: %r -> %r" % (cols[k] if k < len(cols) else k, new[0],
                                           "", old[k], new[k])
        if t is None or (isinstance(t, mpmath.mpc)):
            counts.unjudged += 1
            examples.append("  unjudged " + what)
            continue
        if o is None or n is None:
            counts.status += 1
            rt = rounded_text(t, new[k]) if t != 0 else "0"
            if n is not None and same_text(rt, new[k]):
                counts.true += 1
            elif n is None and o is not None and abs(o - t) <= abs(t) * mpf("5e-7"):
                counts.farther += 1
                faults.append((tab, j, what + " (true %s)" % mpmath.nstr(t, 12)))
            examples.append("  status %s (true %s)" % (what, mpmath.nstr(t, 12)))
            continue
        rt = rounded_text(t, new[k]) if t != 0 else None
        if (rt is not None and same_text(rt, new[k])) or (t == 0 and n == 0):
            counts.true += 1
        elif abs(n - t) < abs(o - t):
            counts.nearer += 1
        else:
            counts.farther += 1
            faults.append((tab, j, what + " (true %s; old off by %s, new by %s, relative)" % (
                mpmath.nstr(t, 12), mpmath.nstr(abs(o - t) / abs(t), 2),
                mpmath.nstr(abs(n - t) / abs(t), 2))))
        if len(examples) < 400:
            examples.append("  %s (true %s)" % (what, mpmath.nstr(t, 12)))


def chunks_of(tabs, size):
    """The tabulations in runs of one mode, at most `size` a process."""
    by_mode, out = {}, []
    for t in tabs:
        by_mode.setdefault(tuple(t.clicks), []).append(t)
    for ts in by_mode.values():
        for i in range(0, len(ts), size):
            out.append(ts[i:i + size])
    return out


def submit(name, tabs, old, new, args, pool, workroot, tag):
    """Hands the runs to the pool: [(chunk, old future, new future)]."""
    out = []
    for ci, ch in enumerate(chunks_of(tabs, args.chunk)):
        fo = pool.submit(run_chunk, old, name, ch, os.path.join(workroot, name, "old"),
                         "%s%d" % (tag, ci))
        fn_ = pool.submit(run_chunk, new, name, ch, os.path.join(workroot, name, "new"),
                          "%s%d" % (tag, ci))
        out.append((ch, fo, fn_))
    return out


def plan_program(name, old, new, args, pool, workroot):
    """Builds the program's tabulations and hands their runs to the pool."""
    rng = random.Random("%d/%s" % (args.seed, name))
    acc, acc_total, acc_missed = accuracy_tabs(name, args.acc_rows, rng)
    enabled = {}

    def is_enabled(clicks):
        k = tuple(clicks)
        if k not in enabled:
            enabled[k] = mode_enabled(new, name, clicks)
        return enabled[k]

    rnd = random_tabs(name, args.rows * 8 // 5, rng, is_enabled)
    return {"rng": rng, "acc_total": acc_total, "acc_missed": acc_missed, "enabled": is_enabled,
            "runs": submit(name, acc + rnd, old, new, args, pool, workroot, "a")}


def pairs_of(runs, faults):
    """(tab, [(j, old row, new row)], new heading, fixed inputs, columns) of
    each tabulation both binaries wrote."""
    out = []
    for ch, fo_, fn_ in runs:
        for tab, fo, fn in zip(ch, fo_.result(), fn_.result()):
            if fo is None or fn is None:
                if (fo is None) != (fn is None):
                    faults.append((tab, 0, "a file from only one binary (old %s, new %s)" % (
                        fo is not None, fn is not None)))
                out.append((tab, None, None, None, None))
                continue
            ho, _, _, ro = parse_xls(fo)
            hn, fixed, cols, rn = parse_xls(fn)
            ao, an = align(tab, ro), align(tab, rn)
            if len(ro) != len(rn):
                faults.append((tab, 0, "rows old %d, new %d" % (len(ro), len(rn))))
            out.append((tab, [(j, ao[j], an[j]) for j in sorted(set(ao) & set(an))], hn, fixed,
                        cols))
    return out


def judge_program(name, plan, args, pool, workroot):
    rng = plan["rng"]
    res = {"acc": Counts(), "random": Counts()}
    faults, examples = [], []
    random_rows = []
    results = pairs_of(plan["runs"], faults)
    for extra in range(4):
        if extra:
            # too few random rows (inputs the program refused): more tabulations
            more = random_tabs(name, (args.rows - len(random_rows)) * 2, rng, plan["enabled"])
            if not more:
                break
            results = pairs_of(submit(name, more, args.old, args.new, args, pool, workroot,
                                      "r%d_" % extra), faults)
        for tab, pairs, hn, fixed, cols in results:
            c = res["acc" if tab.origin == "accuracy" else "random"]
            c.tabs += 1
            if pairs is None:
                continue
            c.tabs_run += 1
            if tab.origin == "accuracy":
                for j, o, n in pairs:
                    c.rows += 1
                    judge_row(name, tab, j, o, n, hn, fixed, cols, c, faults, examples)
            else:
                random_rows += [(tab, j, o, n, hn, fixed, cols) for j, o, n in pairs]
        if len(random_rows) >= args.rows:
            break
    c = res["random"]
    pick = rng.sample(random_rows, min(args.rows, len(random_rows)))
    for tab, j, o, n, hn, fixed, cols in pick:
        c.rows += 1
        judge_row(name, tab, j, o, n, hn, fixed, cols, c, faults, examples)
    return {"acc_total": plan["acc_total"], "acc_missed": plan["acc_missed"], "res": res,
            "faults": faults, "examples": examples}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("programs", nargs="*")
    ap.add_argument("--seed", type=int, default=84)
    ap.add_argument("--rows", type=int, default=1000, help="random rows per program")
    ap.add_argument("--acc-rows", type=int, default=6000,
                    help="rows of accuracy tabulations per program at most, the points "
                         "picked at random (0: every point)")
    ap.add_argument("--chunk", type=int, default=150, help="tabulations per process")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--out", default=None, help="directory for the fault scripts")
    args = ap.parse_args()
    args.old, args.new = os.path.abspath(args.old), os.path.abspath(args.new)
    names = args.programs or sorted(PROGRAMS)
    for n in names:
        if n not in PROGRAMS:
            sys.exit("%s: no range tabulation (or no such program)" % n)
    workroot = tempfile.mkdtemp(prefix="tab_rows_sweep.")
    out_dir = args.out or os.path.join(workroot, "faults")
    os.makedirs(out_dir, exist_ok=True)
    table = []
    all_faults = []
    t0 = time.time()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        plans = {n: plan_program(n, args.old, args.new, args, pool, workroot) for n in names}
        for n in names:
            r = judge_program(n, plans[n], args, pool, workroot)
            a, b = r["res"]["acc"], r["res"]["random"]
            table.append((n, r, a, b))
            print("%-9s acc tabs %d/%d (points %d of %d, not reachable %d), rows %d, changed %d | random "
                  "rows %d, changed %d | texts %d: true %d nearer %d farther %d status %d "
                  "unjudged %d | labels changed %d, faults %d | %.0fs" % (
                      n, a.tabs_run, a.tabs, r["acc_total"][1], r["acc_total"][0], r["acc_missed"], a.rows, a.rows_changed, b.rows,
                      b.rows_changed, a.texts + b.texts, a.true + b.true, a.nearer + b.nearer,
                      a.farther + b.farther, a.status + b.status, a.unjudged + b.unjudged,
                      a.labels + b.labels, a.label_faults + b.label_faults, time.time() - t0),
                  flush=True)
            for e in r["examples"][:40]:
                print(e)
            for k, (tab, j, what) in enumerate(r["faults"]):
                path = os.path.join(out_dir, "%s_%d.script" % (n, k))
                with open(path, "w") as f:
                    f.write(tab.script())
                all_faults.append((n, tab, j, what, path))
    shutil.rmtree(os.path.join(workroot), ignore_errors=True) if not all_faults else None
    print()
    print("| program | accuracy rows | changed | random rows | changed | texts changed | "
          "true value rounded | nearer | farther | status word | unjudged | labels changed | "
          "label faults |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|---|")
    for n, r, a, b in table:
        print("| %s | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d | %d |" % (
            n, a.rows, a.rows_changed, b.rows, b.rows_changed, a.texts + b.texts,
            a.true + b.true, a.nearer + b.nearer, a.farther + b.farther, a.status + b.status,
            a.unjudged + b.unjudged, a.labels + b.labels, a.label_faults + b.label_faults))
    print()
    print("%d faults (%.0f s)" % (len(all_faults), time.time() - t0))
    for n, tab, j, what, path in all_faults:
        print("FAULT %s mode %d, row %d (%s): %s" % (n, tab.mode, j, tab.point(j), what))
        print("  headless-calc %s < %s" % (n, path))
        for ln in tab.script().splitlines():
            print("    " + ln)
    return 1 if all_faults else 0


if __name__ == "__main__":
    sys.exit(main())
