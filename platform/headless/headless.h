// The headless backend (being built).
#pragma once

#include "platform.h"
