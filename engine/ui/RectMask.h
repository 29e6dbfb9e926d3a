// Clips the drawing of everything below its object to its rectangle on the screen, and keeps
// pointers that land outside that rectangle from reaching what is below. Scroll views put one on
// their viewport so cells scrolled out of view neither show nor take taps. Clipping is by the
// axis-aligned screen bounds, which is exact for unturned viewports.
#pragma once

#include "engine/scene/Component.h"

namespace Zelmora::Engine {

class RectMask : public Component {};

}  // namespace Zelmora::Engine
