#!/usr/bin/env python3
"""Expected results of the decimal big numbers, from Python's exact integers.

A number of 300 integer and 900 fraction digits in base b is the integer
N = X * b^900 (0 <= N < b^1200), the units of the b^-900 grid. For each pair
of operands the results are, with L = b^1200 (the value b^300):
    cmp   the sign of Nx - Ny
    add   Nx + Ny; status -1 when it reaches L, the result then Nx + Ny - L
    sub   (Nx - Ny) mod L: the difference, wrapped round to L + Nx - Ny when
          the minuend is the smaller
    mul   the schoolbook's sum of partial products, each cut to the grid
          before it is added: for every non-zero digit d of y at position p
          (weight b^(299 - p)), floor(Nx * d * b^(299 - p)); status -1 when
          the sum reaches L
    div   floor(Nx * b^900 / Ny); status -1 for Ny = 0 or a quotient >= L
A status of -1 that leaves the result area as it was is written "-" in the
result field.

The operands are integers, mixed numbers and pure fractions from one digit
to the full 300.900, numbers with carries and borrows across the point and
across nine-digit boundaries, the one-limb factors and divisors the
exact-number programs load (small integers, factors printed with eleven
decimals), and the figures of the edge cases. A few products and quotients
are also checked against a literal digit-by-digit schoolbook and long
division (repeated subtraction) before anything is written.

Rows of decimal_number.txt (numbers as "I" or "I.F", the integer part
without leading zeros, the fraction without trailing zeros):
    pair LABEL X Y CMP ADD_STATUS ADD SUB MUL_STATUS MUL DIV_STATUS DIV
    base B LABEL OP X Y STATUS RESULT     (OP: add sub mul div; digits 0-9A-V;
                                           RESULT "-": the area as it was)

Rerun from the repository root:
    /usr/bin/python3 tests/shared/gamma_zeta/reference/gen_decimal_number.py
"""
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUV"
INT, FRAC, ALL = 300, 900, 1200


def text(n, b=10):
    """The "I.F" text of grid units n in base b."""
    ip, fp = divmod(n, b ** FRAC)
    s = to_base(ip, b)
    if fp:
        f = to_base(fp, b).rjust(FRAC, "0").rstrip("0")
        s += "." + f
    return s


def to_base(n, b):
    if n == 0:
        return "0"
    out = []
    while n:
        n, r = divmod(n, b)
        out.append(DIGITS[r])
    return "".join(reversed(out))


def units(int_part, frac_digits="", b=10):
    """Grid units of the number with integer part int_part (an int) and the
    fraction digits given as a string."""
    f = frac_digits.ljust(FRAC, "0")[:FRAC]
    return int_part * b ** FRAC + int(f, b) if f.strip("0") else int_part * b ** FRAC


def digits_of(n, b):
    """The 1200 digit values, position 0 first."""
    out = []
    for _ in range(ALL):
        n, r = divmod(n, b)
        out.append(r)
    return out[::-1]


def mul(x, y, b=10):
    total = 0
    for p, d in enumerate(digits_of(y, b)):
        if d:
            e = INT - 1 - p
            total += x * d * b ** e if e >= 0 else (x * d) // b ** (-e)
    return total


def div(x, y, b=10):
    return (x * b ** FRAC) // y


def literal_mul(x, y, b):
    """The schoolbook on digit lists: partial digits of x times one digit
    of y stored at position 2099 - j - k when inside 0..1199, summed."""
    xd, yd = digits_of(x, b), digits_of(y, b)
    acc = [0] * ALL
    for k in range(ALL):
        d = yd[ALL - 1 - k]
        if d == 0:
            continue
        part = [0] * ALL
        c = 0
        for j in range(ALL):
            q, r = divmod(xd[ALL - 1 - j] * d, b)
            v = r + c
            c = q
            if v >= b:
                v -= b
                c += 1
            pos = 2099 - j - k
            if 0 <= pos < ALL:
                part[pos] = v
        c = 0
        for pos in range(ALL - 1, -1, -1):
            s = acc[pos] + part[pos] + c
            acc[pos], c = s % b, s // b
        assert c == 0, "the literal sum carried out of position 0"
    return int("".join(DIGITS[v] for v in acc), b)


def literal_div(x, y, b):
    """Long division by repeated subtraction of the aligned divisor, for a
    divisor whose digits all fit once aligned (an integer, or a short one)."""
    rem = x
    yd = digits_of(y, b)
    t = next(i for i, v in enumerate(yd) if v)
    sig = int("".join(DIGITS[v] for v in yd[t:]), b)   # y's digits from t on
    width = ALL - t
    q = []
    for i in range(ALL):
        shift = ALL - i - width
        if shift >= 0:
            part = sig * b ** shift
        else:
            part = sig // b ** (-shift)
        c = 0
        while rem >= part:
            rem -= part
            c += 1
        q.append(c)
    qd = q
    s = t - (INT - 1)
    if s > 0 and any(qd[:s]):
        return None
    out = [0] * ALL
    for k, v in enumerate(qd):
        if 0 <= k - s < ALL:
            out[k - s] = v
    return int("".join(DIGITS[v] for v in out), b)


L = 10 ** ALL


def pair_row(label, x, y):
    assert 0 <= x < L and 0 <= y < L
    cmp = (x > y) - (x < y)
    s = x + y
    add_st, add = (0, s) if s < L else (-1, s - L)
    sub = (x - y) % L
    m = mul(x, y)
    mul_st, mul_t = (0, text(m)) if m < L else (-1, "-")
    if y == 0:
        div_st, div_t = -1, "-"
    else:
        q = div(x, y)
        div_st, div_t = (0, text(q)) if q < L else (-1, "-")
    return " ".join(["pair", label, text(x), text(y), str(cmp), str(add_st), text(add),
                     text(sub), str(mul_st), mul_t, str(div_st), div_t])


def rand_digits(rng, n, nonzero_first=True):
    if n == 0:
        return ""
    s = "".join(rng.choice("0123456789") for _ in range(n))
    if nonzero_first:
        s = rng.choice("123456789") + s[1:]
    return s


def rand_number(rng, ni, nf):
    """ni integer digits (the first non-zero), nf fraction digits (the last
    non-zero)."""
    ip = int(rand_digits(rng, ni)) if ni else 0
    f = rand_digits(rng, nf, nonzero_first=False)
    if nf:
        f = f[:-1] + rng.choice("123456789")
    return units(ip, f)


def pairs():
    rng = random.Random(20261214)
    out = []
    one = units(1)
    # The figures of the edge cases.
    out += [
        ("one_plus_one", one, one),
        ("max_int_plus_one", units(10 ** 300 - 1), one),
        ("five_minus_seven", units(5), units(7)),
        ("one_third", one, units(3)),
        ("two_thirds", units(2), units(3)),
        ("ten_quarters", units(10), units(4)),
        ("zero_by_y", 0, units(7, "25")),
        ("y_by_zero", units(7, "25"), 0),
        ("tiny_against_zero", 1, 0),
        ("equal", units(123, "456"), units(123, "456")),
        ("quotient_301_digits", units(10 ** 299), units(0, "1")),
        ("quotient_300_digits", units(10 ** 299 - 1), units(0, "1")),
        ("one_by_1.23e-18", one, units(0, "0" * 17 + "123")),
        ("product_1e150_1e151", units(10 ** 150), units(10 ** 151 - 1)),
        ("product_1e150_1e150", units(10 ** 150), units(10 ** 150)),
        ("product_below_1e300", units(10 ** 150), units(10 ** 150 - 1)),
        ("product_fraction_overflow", units(10 ** 300 - 1), units(1, "5")),
        ("product_rule_kostravi", units(0, "3" * 900), units(0, "33333330000")),
        ("grid_underflow", 1, units(0, "5")),
        # The carry out of x's top digit lands at position 0: kept.
        ("carry_into_position_0", units(9 * 10 ** 299), units(0, "5")),
        ("largest_plus_smallest", L - 1, 1),
        ("largest_by_largest", L - 1, L - 1),
        ("largest_by_smallest", L - 1, 1),
        ("smallest_by_largest", 1, L - 1),
    ]
    # Carries and borrows across the point and the nine-digit boundaries.
    for k in (9, 18, 27, 297, 299):
        out.append((f"carry_int_{k}", units(10 ** k - 1), one))
        out.append((f"borrow_int_{k}", units(10 ** k), units(0, "0" * 899 + "1")))
    for k in (8, 9, 10, 18, 891, 899, 900):
        out.append((f"carry_frac_{k}", units(0, "9" * k), units(0, "0" * (k - 1) + "1")))
        out.append((f"borrow_frac_{k}", one, units(0, "0" * (k - 1) + "1")))
    out.append(("carry_through_point", units(999999999, "9" * 900), 1))
    out.append(("borrow_through_point", units(1000000000), 1))
    # One-limb factors and divisors as the programs load them.
    for n in (1, 2, 3, 7, 9, 10, 12, 99, 100, 101, 200, 999999999):
        out.append((f"big_int_by_{n}", rand_number(rng, 140, 0), units(n)))
        out.append((f"mixed_by_{n}", rand_number(rng, 100, 900), units(n)))
    for n in (10 ** 9, 2 * 10 ** 18, 7 * 10 ** 27):   # one non-zero limb above the units
        out.append((f"mixed_by_{n}", rand_number(rng, 80, 900), units(n)))
        out.append((f"overflow_by_{n}", rand_number(rng, 290, 3), units(n)))
    # Integers of two and three limbs as single factors and divisors, about
    # the limits of the one- and two-pass products.
    for n in (10 ** 10 + 7, 17999999999, 18000000000, 999999999999999999,
              17999999999999999999, 18000000000000000000):
        out.append((f"int_by_{n}", rand_number(rng, 140, 0), units(n)))
        out.append((f"mixed_by_{n}", rand_number(rng, 100, 900), units(n)))
        out.append((f"top_by_{n}", rand_number(rng, 282, 5), units(n)))
    for m in ("0.33333330000", "199.50000000000", "0.10000000000", "400.00000000000",
              "0.00000000001", "123.45678901234"):
        ip, fp = m.split(".")
        y = units(int(ip), fp)
        out.append((f"by_factor_{m}", rand_number(rng, 60, 900), y))
        out.append((f"int_by_factor_{m}", rand_number(rng, 100, 0), y))
    # Integers, mixed numbers and pure fractions of every length.
    shapes = [(1, 0), (3, 0), (9, 0), (10, 0), (60, 0), (140, 0), (170, 0), (300, 0),
              (1, 1), (5, 11), (9, 9), (40, 200), (150, 450), (300, 900),
              (0, 1), (0, 9), (0, 10), (0, 450), (0, 900)]
    for a in shapes:
        for b in shapes:
            if rng.random() < 0.35 or (a == b):
                x, y = rand_number(rng, *a), rand_number(rng, *b)
                out.append((f"shape_{a[0]}.{a[1]}_{b[0]}.{b[1]}", x, y))
    # Pure fractions with leading zeros, small and large.
    for _ in range(6):
        z = rng.randrange(1, 880)
        out.append(("small_fraction", units(0, "0" * z + rand_digits(rng, 900 - z)),
                    units(0, "0" * rng.randrange(0, 880) + rand_digits(rng, 20))))
    # Multi-limb divisors with zero limbs above the units: the dividend's
    # low limbs drop out before the long division, or all of it.
    out.append(("long_div_drops_limbs", rand_number(rng, 0, 900), units(123456789123456789 * 10 ** 18)))
    out.append(("long_div_drops_all", 1, units(5 * 10 ** 27 + 3 * 10 ** 36)))
    out.append(("long_div_mixed_by_big", rand_number(rng, 200, 900), units(987654321987654321 * 10 ** 45)))
    # A quotient limb whose estimate from the leading limbs is one too large
    # (v's middle limb is zero): the long division adds the divisor back.
    v = 5 * 10 ** 26 + 1
    out.append(("long_div_adds_back", units(7 * v - 1), units(v)))
    # Multi-limb divisors, integers as the gcd divides them.
    for nx, ny in ((170, 60), (140, 139), (140, 18), (100, 10), (300, 150), (139, 2)):
        out.append((f"int_div_{nx}_{ny}", rand_number(rng, nx, 0), rand_number(rng, ny, 0)))
    return out


def base_rows():
    rows = []
    cases = {
        16: [("FF", "1"), ("1", "FF"), ("A.8", "0.8"), ("3", "0.C"), ("1", "3"),
             ("FFFF", "FFF")],
        2: [("1011", "110"), ("110", "1011"), ("1", "0.1"), ("1", "11"), ("101.101", "1.1")],
    }
    for b, pairs_b in cases.items():
        Lb = b ** ALL
        for xs, ys in pairs_b:
            def parse(s):
                ip, _, fp = s.partition(".")
                return units(int(ip, b), fp, b)
            x, y = parse(xs), parse(ys)
            label = f"{xs}_{ys}"
            s = x + y
            rows.append(("add", label, xs, ys, 0 if s < Lb else -1, text(s % Lb, b), b))
            rows.append(("sub", label, xs, ys, 0, text((x - y) % Lb, b), b))
            m = mul(x, y, b)
            assert m < Lb
            assert m == literal_mul(x, y, b)
            rows.append(("mul", label, xs, ys, 0, text(m, b), b))
            q = div(x, y, b)
            assert q == literal_div(x, y, b)
            rows.append(("div", label, xs, ys, 0, text(q, b), b))
    # Random operands of up to 60 integer and 60 fraction digits: with one
    # digit a limb, the long division's quotient estimate is often one or
    # two too large, and its corrections run.
    rng = random.Random(314159)
    for b in (2, 3, 7, 16, 32):
        Lb = b ** ALL
        for _ in range(12):
            def rand_text():
                ni, nf = rng.randrange(0, 61), rng.randrange(0, 61)
                ip = "".join(rng.choice(DIGITS[:b]) for _ in range(ni)).lstrip("0") or "0"
                fp = "".join(rng.choice(DIGITS[:b]) for _ in range(nf)).rstrip("0")
                return ip + ("." + fp if fp else "")
            xs, ys = rand_text(), rand_text()
            ip, _, fp = xs.partition(".")
            x = units(int(ip, b), fp, b)
            ip, _, fp = ys.partition(".")
            y = units(int(ip, b), fp, b)
            label = "random"
            s = x + y
            rows.append(("add", label, xs, ys, 0 if s < Lb else -1, text(s % Lb, b), b))
            rows.append(("sub", label, xs, ys, 0, text((x - y) % Lb, b), b))
            m = mul(x, y, b)
            rows.append(("mul", label, xs, ys, 0 if m < Lb else -1, text(m, b) if m < Lb else "-", b))
            if y:
                q = div(x, y, b)
                rows.append(("div", label, xs, ys, 0 if q < Lb else -1, text(q, b) if q < Lb else "-", b))
    return [f"base {b} {label} {op} {xs} {ys} {st} {res}"
            for op, label, xs, ys, st, res, b in rows]


def check_models(ps):
    """The cut-per-partial-product and floor models against the literal
    digit algorithms, where those are cheap enough to run."""
    checked = 0
    for label, x, y in ps:
        ny = sum(1 for d in digits_of(y, 10) if d)
        # The literal schoolbook drops the carry out of x's top digit even
        # where it lands inside the number (at position p - 300 for a
        # fraction digit of y at p): with a digit at x's position 0 it can
        # lose a digit the cut partial product keeps.
        top_digit = x >= 10 ** (ALL - 1)
        if 0 < ny <= 12 and mul(x, y) < L and not top_digit:
            assert mul(x, y) == literal_mul(x, y, 10), label
            checked += 1
        if y and label.startswith(("one_third", "two_thirds", "ten_quarters", "big_int_by_3",
                                   "big_int_by_12", "mixed_by_7", "quotient")):
            assert literal_div(x, y, 10) == (div(x, y) if div(x, y) < L else None), label
            checked += 1
    return checked


def main():
    ps = pairs()
    assert all(0 <= x < L and 0 <= y < L for _, x, y in ps)
    n = check_models(ps)
    lines = ["# Decimal big numbers against Python's exact integers; see gen_decimal_number.py.",
             f"# {n} products and quotients were also checked against the literal digit algorithms."]
    lines += [pair_row(label, x, y) for label, x, y in ps]
    lines += base_rows()
    with open(os.path.join(HERE, "decimal_number.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
