"""The script cases and expected files of a calculator of two functions of
one x with a series mode and an integration mode.

Such a program shows both values of one x; its .txt file names x and the two
values, and its tabulation (in the series mode) writes the heading, the
method line, an empty line, the column line and one row of x and the two
values per point.
"""
import os

from calc_texts import tab_points, trimmed_real, write_crlf

METHOD = {False: " - calculation by series expansion -", True: " - 級数展開による計算 -"}


def print_mode_cases(what, series_mode, integration_mode, series_cases, integration_cases):
    """The result texts of the script cases of each mode; what names them."""
    print("# series mode: x -> " + what)
    for x in series_cases:
        print("series", x, *series_mode(x))
    print("# integration mode: x -> " + what)
    for x in integration_cases:
        print("integration", x, *integration_mode(x))


def write_series_files(scripts, series_mode, head, names, saves, tab, esc_langs):
    """The expected files in both languages: save_<name>_<lang>.expected.txt
    of each (x, name) in saves, tab_<lang>.expected.xls over tab_points(*tab),
    and esc_<lang>.expected.xls (the first row only) for the languages in
    esc_langs. head maps Japanese (True/False) to the heading; names are the
    two functions' names as the files write them."""
    columns = " x\t " + "\t ".join(names)
    for jpn, lang in ((False, "en"), (True, "ja")):
        for x, name in saves:
            values = series_mode(x)
            write_crlf(os.path.join(scripts, "save_%s_%s.expected.txt" % (name, lang)),
                       [head[jpn], "   x = " + trimmed_real(float(x))]
                       + ["   %s = %s" % (n, v) for n, v in zip(names, values)])
        rows = ["\t".join((trimmed_real(x),) + series_mode(repr(x), True)) for x in tab_points(*tab)]
        block = [head[jpn], METHOD[jpn], "", columns]
        write_crlf(os.path.join(scripts, "tab_%s.expected.xls" % lang), block + rows)
        if lang in esc_langs:
            write_crlf(os.path.join(scripts, "esc_%s.expected.xls" % lang), block + rows[:1])
