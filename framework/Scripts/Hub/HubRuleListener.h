// The hub's answer to the rules (game/Scripts/Rules): a coin or gem change counts the top bar's
// label from the old balance to the new one and raises its balance event, a completed achievement
// goes to the game services under its AchievementType's name, and a save goes to the data manager.
#pragma once

#include "engine/core/Handle.h"

namespace Zelmora::Game {

struct RuleListener;
class TopBar;
class ZelmoraManager;

class HubRuleListener {
public:
    // The listener the hub hands to every rule it calls; it reads the hub's services at each call.
    static RuleListener For(ZelmoraManager& hub);
    // Counts a top-bar label from one balance to the next over TopBar::kCountSeconds; a new count
    // does not stop one running, so the label shows whichever updated last.
    static void CountBasic(Engine::Handle<TopBar> bar, int oldValue, int newValue);
    static void CountPremium(Engine::Handle<TopBar> bar, int oldValue, int newValue);
};

}  // namespace Zelmora::Game
