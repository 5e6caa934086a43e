// The reference rows of a Bessel-type function pair of order v at x (the
// first kind and the second kind, as J and N or I and K), and the test of an
// integer order the kernels' tolerances turn on. Header only.
#ifndef TESTS_COMMON_ORDER_REFERENCES_H
#define TESTS_COMMON_ORDER_REFERENCES_H

#include <cmath>
#include <string>
#include <vector>

#include "fixture_rows.h"

// A row "<kind> v x value"; second_kind is 1 where kind names the second.
struct order_reference {
    int second_kind;
    double v, x;
    long double value;
};

inline std::vector<order_reference> read_order_references(const std::string &path, const std::string &second)
{
    std::vector<order_reference> out;
    for (const auto &row : read_fixture_rows(path))
        out.push_back({field(row, 0) == second, to_double(field(row, 1)), to_double(field(row, 2)),
                       to_ext(field(row, 3))});
    return out;
}

inline bool integer(double v) { return std::floor(v) == v; }

#endif
