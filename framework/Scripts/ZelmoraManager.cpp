#include "framework/Scripts/ZelmoraManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace Zelmora::Game {

void ServiceStandIn::Note(std::string_view service, std::string_view operation) {
    std::string key = std::string(service) + "." + std::string(operation);
    if (noted.insert(key).second) Engine::Log::Info("{} is not available yet; {} does nothing", service, operation);
}

bool LevelService::IsLevelUp(int) {
    Note("Level", "IsLevelUp");
    return false;
}
void LevelService::AddExperience(int experience) {
    Note("Level", "AddExperience");
    if (auto* hub = ZelmoraManager::Ref; hub && hub->Data) hub->Data->accountExperience += experience;
}

void TopBarService::SetActive(bool) { Note("topBar", "SetActive"); }
void TopBarService::Fade(bool, bool) { Note("topBar", "Fade"); }

void MissionService::ReportProgress(MissionType, int) { Note("Mission", "ReportProgress"); }
void MissionService::ReportAchievement(AchievementType, int) { Note("Mission", "ReportAchievement"); }

struct ZelmoraManager::Services {
    DataManager data;
    AudioManager audio;
    ContentManager content;
    LevelService level;
    MonetizationManager monetization;
    LocalizationManager localization;
    TopBarService topBar;
    MissionService mission;
};

namespace {
std::unique_ptr<ZelmoraManager>& CreatedHub() {
    static std::unique_ptr<ZelmoraManager> hub;
    return hub;
}
}  // namespace

ZelmoraManager& ZelmoraManager::Create(GameConfig config) {
    auto hub = std::make_unique<ZelmoraManager>();
    hub->gameConfig = std::move(config);
    hub->owned = std::make_unique<Services>();
    auto& s = *hub->owned;
    hub->Data = &s.data;
    hub->Audio = &s.audio;
    hub->Content = &s.content;
    hub->Level = &s.level;
    hub->Monetization = &s.monetization;
    hub->Localization = &s.localization;
    hub->topBar = &s.topBar;
    hub->Mission = &s.mission;
    // Windows and the ad overlay share the claim flag: a reward in flight locks reward buttons.
    MonetizationManager::claimFlag = {[] { return Ref && Ref->Content && Ref->Content->IsClaimingReward; },
                                      [](bool v) {
                                    if (Ref && Ref->Content) Ref->Content->IsClaimingReward = v;
                                }};
    CreatedHub() = std::move(hub);
    Ref = CreatedHub().get();
    Ref->Audio->Initialize();
    return *Ref;
}

void ZelmoraManager::Destroy() {
    if (Ref == CreatedHub().get()) Ref = nullptr;
    CreatedHub().reset();
}

bool ZelmoraManager::RemoveKeys(int amount) {
    if (!Data || amount < 0 || Data->keys < amount) {
        Engine::Log::Warning("Not enough keys to remove {}", amount);
        return false;
    }
    Data->keys -= amount;
    return true;
}

}  // namespace Zelmora::Game
