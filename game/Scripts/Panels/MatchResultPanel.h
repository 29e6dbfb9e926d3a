// The panel that closes a match: its numbers and experience, the coins and gems collected, and the
// play-again and back-to-menu buttons. Opening it pays out, updates the profile's totals, reports
// to the missions, achievements and leaderboards, and saves.
#pragma once

#include "game/Scripts/Panels/BasePanel.h"
#include "game/Scripts/GameLoop/MatchStats.h"

namespace Zelmora::Engine {
class Transform;
}

namespace Zelmora::Game {

class MatchResultPanel : public BasePanel {
public:
    // The panel under the match canvas, switched off until it opens.
    static MatchResultPanel* Build(Engine::Transform& canvas);

    // Opens the panel, then processes the match's result.
    void OpenMatchResult(MatchStats matchStats);
};

}  // namespace Zelmora::Game
