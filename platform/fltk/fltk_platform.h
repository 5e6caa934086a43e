// The real-window backend of the platform layer: FLTK 1.3 on X11.
#pragma once

#include "platform.h"

namespace fltk_backend {

// Makes the backend and installs it with set_platform (once).
Platform &install_fltk_platform();

}  // namespace fltk_backend
