// Files and directories for the tests of the file commands, and their
// expected bytes.
#pragma once

#include <string>

#include "temp_files.h"

// A file of expected bytes (fixtures/, written by fixtures/gen_layouts.py).
inline std::string fixture(const char *name) { return read_file(std::string(FIXTURE_DIR) + "/" + name); }
