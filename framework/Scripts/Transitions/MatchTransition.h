// The road into a match: cover the screen, load the match scene, and uncover once that scene has
// started. The curtain is the game's transition panel, which the hub hands in through the two
// seams below; without it the match loads at once and is uncovered at once. The window manager
// derives from this, so StartTransitionAnim, LoadZeGame, HideResult and processingTransition stay
// where callers find them (ContentManager) while the transition keeps a class of its own.
#pragma once

#include <functional>
#include <memory>

namespace Zelmora::Game {

class MatchTransition {
public:
    MatchTransition() = default;
    ~MatchTransition();
    MatchTransition(const MatchTransition&) = delete;
    MatchTransition& operator=(const MatchTransition&) = delete;

    // A transition is running; a second StartTransitionAnim meanwhile is dropped.
    bool processingTransition = false;

    void StartTransitionAnim();
    // Fades the top bar out for the match, then loads the match scene plainly.
    void LoadZeGame();
    // Called by the match once it has started: lifts the curtain.
    void HideResult();

    // SEAM: the transition panel; until it is set the match loads at once and is uncovered at once.
    std::function<void(std::function<void()> onComplete)> startTransitionAnimation;
    std::function<void()> reverseTransitionAnimation;

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Zelmora::Game
