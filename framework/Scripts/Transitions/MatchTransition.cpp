/*
 * Runs the curtain, if one is set, before the match scene loads, with processingTransition
 * dropping repeated starts from the first call until LoadZeGame ends.
 */
#include "framework/Scripts/Transitions/MatchTransition.h"

#include "engine/scene/SceneManager.h"
#include "framework/Scripts/Vocabulary/Enums.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Panels/TopBar.h"

namespace Zelmora::Game {

MatchTransition::~MatchTransition() { *alive = false; }

void MatchTransition::StartTransitionAnim() {
    if (processingTransition) return;
    processingTransition = true;
    // The callback holds its own copy of alive, since the curtain may finish after this object is
    // gone.
    if (startTransitionAnimation) startTransitionAnimation([this, live = alive] {
            if (*live) LoadZeGame();
        });
    else LoadZeGame();
}

void MatchTransition::LoadZeGame() {
    ZelmoraManager* hub = ZelmoraManager::Ref;
    if (hub && hub->topBar) hub->topBar->Fade(false, true);
    // SEAM: the scene controller's plain load of the match; the engine's load is the same thing.
    Engine::SceneManager::LoadScene(ToString(SceneType::ZE_Game));
    // Cleared after the load request, so the next match can start.
    processingTransition = false;
}

void MatchTransition::HideResult() {
    if (reverseTransitionAnimation) reverseTransitionAnimation();
}

}  // namespace Zelmora::Game
