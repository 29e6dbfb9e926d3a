// The shop's way of opening a window that belongs to a claim or a purchase: the claim flag
// (IsClaimingReward) is set before the window starts loading, so a second tap in the frame the
// template takes is ignored, and cleared again when the window could not be opened, so a failed
// window never leaves the shop locked. Busy is the test every shop button makes first.
#pragma once

#include "engine/task/Task.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/Modals/ModalTask.h"
#include "framework/Scripts/ZelmoraManager.h"

#include <utility>

namespace Zelmora::Game {

class ClaimedWindow {
public:
    // A claim is in flight or a window is on screen (or there are no windows at all).
    static bool Busy() {
        const ContentManager* content = Content();
        return !content || content->IsClaimingReward || content->IsModalOpened;
    }
    static bool Claiming() {
        const ContentManager* content = Content();
        return !content || content->IsClaimingReward;
    }
    static void SetClaiming(bool value) {
        if (ContentManager* content = Content()) content->IsClaimingReward = value;
    }

    // Sets the claim flag, opens the window through show(content) and clears the flag when the
    // window does not open.
    template <typename Show>
    static void Open(Show show) {
        ContentManager* content = Content();
        if (!content) return;
        content->IsClaimingReward = true;
        Watch(show(*content)).Forget();
    }

private:
    static ContentManager* Content() {
        ZelmoraManager* hub = ZelmoraManager::Ref;
        return hub ? hub->Content : nullptr;
    }
    template <typename T>
    static Engine::Task<> Watch(ModalTask<T> opening) {
        auto window = co_await std::move(opening);
        if (!window) SetClaiming(false);
    }
};

}  // namespace Zelmora::Game
