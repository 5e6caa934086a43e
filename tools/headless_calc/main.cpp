/*
 * Runs the named program from a stdin script; a wrong argument count exits 2.
 */
#include <iostream>

#include "runner.h"

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: headless-calc PROGRAM < script\n";
        return 2;
    }
    return headless_calc_run(g_programs, argv[1], std::cin, std::cout, std::cerr);
}
