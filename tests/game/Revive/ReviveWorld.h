// The match world with the revive offer on a canvas and an ads service on the scripted SDK in
// place of the hub's: the test taps the offer's buttons by path and answers for the video itself
// (earned, closed early, failed), then looks at the worm, the clock and the panel.
#pragma once

#include "engine/platform/AdsTestSdk.h"
#include "engine/platform/StoreTestPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/MonetizationManager.h"
#include "game/Scripts/Panels/ReviveOffer.h"
#include "tests/game/GameLoop/MatchWorld.h"

#include <memory>
#include <string>

namespace Zelmora::Game {

class ReviveWorld : public MatchWorld {
protected:
    static constexpr const char* kAccept = "Canvas/ReviveOffer/Body/AcceptButton";
    static constexpr const char* kDecline = "Canvas/ReviveOffer/Body/DeclineButton";
    static constexpr const char* kCounter = "Canvas/ReviveOffer/Body/Counter";

    void SetUp() override { Arrange(GameModeType::QuickMode); }
    void TearDown() override {
        if (ZelmoraManager::Ref) hub().Monetization = ownMonetization;
        ads.reset();
        MatchWorld::TearDown();
    }

    // A fresh match of this mode with the offer panel and the scripted ads.
    void Arrange(GameModeType mode) {
        if (scene) TearDown();
        Open(mode);
        if (!Engine::EventSystem::current) Engine::EventSystem::Create();
        Engine::Canvas* canvas = Engine::Canvas::Create("Canvas", {1920.0f, 1080.0f}, 0.5f);
        offer = ReviveOffer::Build(canvas->transform());
        scene->reviveOffer = offer;

        auto testSdk = std::make_unique<Engine::AdsTestSdk>();
        sdk = testSdk.get();
        MonetizationSettings settings;
        settings.appKey = "0a1b2c3d4";
        ads = std::make_unique<MonetizationManager>(std::move(testSdk), std::make_unique<Engine::StoreTestPlatform>(), settings);
        ownMonetization = hub().Monetization;
        hub().Monetization = ads.get();
        MonetizationManager::SetClaimingReward(false);
    }

    // The player's worm with a score of at least 30 (30 ghost food), started.
    PlayerController* ScoringPlayer() {
        PlayerController* player = Player(10);
        for (int i = 0; i < 30; ++i) player->HandleContact(*Thing("PlayerFood"));
        Frames(2);
        EXPECT_GE(player->score, 30);
        return player;
    }

    // The player dies on a computer worm's head and the offer opens two seconds later.
    PlayerController* DieAndSeeTheOffer() {
        PlayerController* player = ScoringPlayer();
        player->HandleContact(*Thing("BotHead"));
        EXPECT_TRUE(scene->isReviveOffered);
        Seconds(2.0f);
        Frames(1);
        EXPECT_TRUE(OfferShown());
        return player;
    }

    // The SDK's answers for the one video asked for: earned and closed, closed early, or failed.
    void VideoWatched() {
        sdk->RewardedVideoRewarded.Invoke(ReviveOffer::kPlacement);
        sdk->RewardedVideoClosed.Invoke(ReviveOffer::kPlacement);
    }
    void VideoClosedEarly() { sdk->RewardedVideoClosed.Invoke(ReviveOffer::kPlacement); }
    void VideoFailed() { sdk->RewardedVideoShowFailed.Invoke(ReviveOffer::kPlacement, "no fill"); }

    bool OfferShown() const { return offer->gameObject().activeInHierarchy(); }
    std::string Counter() const {
        Engine::GameObject* label = driver->Find(kCounter);
        return label ? label->GetComponent<Engine::UIText>()->text() : "";
    }
    bool Tap(const char* path) { return Engine::EventSystem::current->Tap(path); }
    int VideosAsked() const { return static_cast<int>(sdk->rewardedShows.size()); }

    ReviveOffer* offer = nullptr;
    Engine::AdsTestSdk* sdk = nullptr;
    std::unique_ptr<MonetizationManager> ads;
    MonetizationManager* ownMonetization = nullptr;
};

}  // namespace Zelmora::Game
