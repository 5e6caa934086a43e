#!/bin/sh
# Installs the dependencies, builds, and runs every test.
set -e
cd "$(dirname "$0")"
tools/install-deps
tools/build
cd build
ctest --output-on-failure -j"$(nproc)"
