#include "framework/Scripts/Hub/StartupSequence.h"

#include "engine/core/Log.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/Tween.h"
#include "framework/Scripts/AdsConsentManager.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/GameServicesManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/NetworkManager.h"
#include "framework/Scripts/Preloader.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Managers/SceneController.h"
#include "game/Scripts/Managers/SystemNotificationManager.h"
#include "game/Scripts/Managers/UINotificationManager.h"
#include "game/Scripts/Panels/TopBar.h"

#include <string>

namespace Zelmora::Game {

Engine::Task<> StartupSequence::TryToConnect(ZelmoraManager& hub, std::shared_ptr<bool> live) {
    const bool connected = co_await hub.Network->CheckInternetConnection();
    if (!*live) co_return;
    if (connected) {
        hub.Network->InitTime().Forget();
        hub.Initialize().Forget();
        co_return;
    }
    Engine::Log::Info("No connection; showing the network-error window");
    co_await hub.Content->ShowNetworkErrorModal();
}

Engine::Task<> StartupSequence::Initialize(ZelmoraManager& hub, std::shared_ptr<bool> live) {
    hub.startupStep = 0;
    Preloader* preloader = Preloader::Ref;
    const auto progress = [](float value) {
        if (Preloader::Ref) Preloader::Ref->SetProcess(value);
    };
    if (preloader) preloader->EnableLoadingBar();
    hub.startupStep = 1;

    co_await Engine::Delay(ZelmoraManager::kFirstStepDelay);
    if (!*live) co_return;
    hub.startupStep = 2;

    hub.Data->InitializeBaseData();
    progress(30.0f);
    hub.startupStep = 3;

    co_await hub.SystemNotification->Initialize();
    if (!*live) co_return;
    hub.startupStep = 4;

    const bool signedIn = co_await hub.GameServices->Initialize();
    if (!*live) co_return;
    if (!signedIn) {
        // A device with game services whose sign-in failed stops here, as the loading bar shows;
        // a device without any goes on, and the ranking screens say they cannot be used.
        if (hub.GameServices->IsAvailable()) co_return;
        hub.gameServicesUnavailable = true;
        Engine::Log::Warning("Game services are not available; leaderboards and achievements are off for this run");
    }
    hub.startupStep = 5;

    progress(60.0f);
    const bool loaded = co_await hub.Data->Initialize();
    if (!*live || !loaded) co_return;
    hub.startupStep = 6;

    progress(80.0f);
    if (hub.ConsentManager) {
        co_await hub.ConsentManager->Initialize();
        if (!*live) co_return;
    }
    hub.startupStep = 7;
    if (hub.ConsentManager) hub.ConsentManager->SetConsentToAdsSdk();
    hub.startupStep = 8;

    const bool storeReady = co_await hub.Monetization->Initialize();
    if (!*live) co_return;
    if (!storeReady) {
        // Without a store the game is still playable: go on, and let the top bar show that
        // purchases cannot be made this run, rather than leaving the player on the loading bar.
        hub.storeUnavailable = true;
        Engine::Log::Warning("The store is not available; purchases are off for this run");
    }
    hub.startupStep = 9;

    progress(100.0f);
    hub.startupStep = 10;
    // The daily reset counts days by the trusted clock: wait for a measurement still on its way
    // (it gives up on its own after its timeouts, falling back to the device's time) so a slow
    // server cannot leave the reset on the device's day.
    auto clockReady = Engine::WaitUntil([network = hub.Network] { return !network->IsTimeCheckRunning(); });
    co_await clockReady;
    if (!*live) co_return;
    hub.Network->InitializeTimers();
    hub.startupStep = 11;
    hub.UINotification->Initialize();
    hub.startupStep = 12;
    hub.Localization->UpdateCachedTexts();
    hub.startupStep = 13;
    const std::string name = hub.GameServices->GetPlayerName();
    hub.Data->playerName = name.empty() ? ZelmoraManager::kFallbackPlayerName : name;
    hub.startupStep = 14;
    hub.Audio->Initialize();
    hub.startupStep = 15;
    hub.SystemNotification->ScheduleNotification(SystemNotificationType::Inactivity24,
                                                 hub.SystemNotification->AdjustTime(ZelmoraManager::kInactivity24Seconds));
    hub.SystemNotification->ScheduleNotification(SystemNotificationType::Inactivity72,
                                                 hub.SystemNotification->AdjustTime(ZelmoraManager::kInactivity72Seconds));
    hub.startupStep = 16;
    hub.ValidateAchievements();
    hub.startupStep = 17;

    Engine::Tween menuDelay = Engine::Tween::DelayedCall(ZelmoraManager::kMenuDelay, [&hub, live] {
        if (!*live) return;
        hub.Scene->LoadScene(SceneType::ZE_Menu);
        if (hub.topBar) {
            hub.topBar->SetStoreAvailable(!hub.storeUnavailable);
            hub.topBar->SetActive(true);
            hub.topBar->Fade(true, false);
        }
        hub.Audio->FadeMusicMenu(true);
        hub.startupStep = 19;
    });
    hub.startupStep = 18;
    co_await menuDelay.WaitForCompletion();
}

}  // namespace Zelmora::Game
