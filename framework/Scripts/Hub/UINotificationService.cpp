/*
 * Initialize only reports itself through Note, so repeated calls log once.
 */
#include "framework/Scripts/Hub/UINotificationService.h"

namespace Zelmora::Game {

void UINotificationService::Initialize() { Note("UINotification", "Initialize"); }

}  // namespace Zelmora::Game
