/*
 * Pairs the window references held by ContentManager with the functions that build those windows,
 * and stores each pair as a template under the reference's key. The Build functions are handed
 * over here, not called, so registering creates no window. The arena's templates follow at the end
 * and take the game's configuration, which the windows do not need.
 */
#include "game/Scripts/Modals/WindowRegistry.h"

#include "engine/scene/Templates.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/Modals/NetworkErrorModal.h"
#include "framework/Scripts/Modals/SaveProblemModal.h"
#include "game/Scripts/Indicators/ArenaIndicators.h"
#include "game/Scripts/Modals/BoosterConfirmationModal.h"
#include "game/Scripts/Modals/DailyLoginModal.h"
#include "game/Scripts/Modals/GlobalConfirmationModal.h"
#include "game/Scripts/Modals/LevelUpModal.h"
#include "game/Scripts/Modals/NoScoreModal.h"
#include "game/Scripts/Modals/NotEnoughCurrenciesModal.h"
#include "game/Scripts/Modals/NotEnoughKeysModal.h"
#include "game/Scripts/Modals/OptionsModal.h"
#include "game/Scripts/Modals/PauseModal.h"
#include "game/Scripts/Modals/ProfileModal.h"
#include "game/Scripts/Modals/QuitModal.h"
#include "game/Scripts/Modals/RewardConfirmModal.h"
#include "game/Scripts/Modals/RoyalWormModal.h"
#include "game/Scripts/Modals/SettingsModal.h"
#include "game/Scripts/Modals/WheelConfirmationModal.h"
#include "game/Scripts/Modals/SkinConfirmationModal.h"

namespace Zelmora::Game {

void WindowRegistry::Register(const ContentManager& content, const GameConfig& config) {
    // A reference that is not valid is passed over without a message, so its window simply has no
    // template. The Has check runs before each registration, so if two references share a key the
    // earlier line below wins, and a repeated call leaves the window templates as they are.
    const auto add = [](const AssetReference& reference, Engine::Templates::Builder builder) {
        if (reference.IsValid() && !Engine::Templates::Has(reference.key))
            Engine::Templates::Register(reference.key, std::move(builder));
    };
    add(content.networkErrorModalReference, NetworkErrorModal::Build);
    add(content.saveProblemModalReference, SaveProblemModal::Build);
    add(content.globalConfirmationModalReference, GlobalConfirmationModal::Build);
    add(content.notEnoughCurrenciesModalReference, NotEnoughCurrenciesModal::Build);
    add(content.boosterConfirmationModalReference, BoosterConfirmationModal::Build);
    // The plainly named confirmation reference belongs to the skin purchase window; the general
    // one is globalConfirmationModalReference above.
    add(content.confirmationModalReference, SkinConfirmationModal::Build);
    add(content.notEnoughKeysModalReference, NotEnoughKeysModal::Build);
    add(content.rewardConfirmModalReference, RewardConfirmModal::Build);
    add(content.royalWormModalReference, RoyalWormModal::Build);
    add(content.noScoreModalReference, NoScoreModal::Build);
    add(content.levelUpModalReference, LevelUpModal::Build);
    add(content.settingsModalReference, SettingsModal::Build);
    add(content.profileModalReference, ProfileModal::Build);
    add(content.dailyLoginModalReference, DailyLoginModal::Build);
    add(content.wheelConfirmationModalReference, WheelConfirmationModal::Build);
    add(content.pauseModalReference, PauseModal::Build);
    add(content.quitModalReference, QuitModal::Build);
    add(content.optionsModalReference, OptionsModal::Build);
    // This call does not go through add, so the checks for a valid reference and a taken key do
    // not cover it.
    ArenaIndicators::RegisterTemplates(config);
}

}  // namespace Zelmora::Game
