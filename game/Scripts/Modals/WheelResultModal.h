// A window type of the lucky wheel's with no behaviour of its own beyond the base window's.
#pragma once

#include "framework/Scripts/Modals/BaseModal.h"

namespace Zelmora::Game {

class WheelResultModal : public BaseModal {};

}  // namespace Zelmora::Game
