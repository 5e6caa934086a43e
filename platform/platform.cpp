#include "platform.h"

namespace {
Platform *g_platform = nullptr;
}

void set_platform(Platform *p) { g_platform = p; }

Platform &platform() { return *g_platform; }
