/*
 * Lays out the player's account and eight running totals, then fills them from DataManager
 * whenever the window is enabled. Build creates the texts once and stores them in the window's
 * pointers; OnEnable runs the base class first and then SetData, which writes the current values
 * into those same texts. The account header is shared with UserDataPanel, which both builds and
 * fills it, while the totals are written here.
 */
#include "game/Scripts/Modals/ProfileModal.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Panels/UserDataPanel.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelmora::Game {

namespace {
constexpr glm::vec2 kBodySize{1240.0f, 740.0f};
constexpr glm::vec2 kStatSize{540.0f, 96.0f};

// One total in a dark recess: its caption on the left, the figure on the right ("<name>/Value").
Engine::UIText* Stat(Engine::Transform& body, std::string_view name, std::string_view captionKey, glm::vec2 position) {
    Engine::RectTransform* well = WindowLook::Well(body, name, position, kStatSize);
    // The caption box spans -250 to 110 and the figure's box 85 to 255, inside a well reaching
    // from -270 to 270. They share 25 units, which the opposite alignments keep clear until both
    // texts are long.
    Engine::UIText* caption = WindowLook::Label(well->transform(), "Caption", LocalizationManager::GetUIText(captionKey),
                                                34.0f, {-70.0f, 0.0f}, {360.0f, 70.0f}, WindowLook::kSoftTextColor, false);
    caption->horizontalAlignment = Engine::UIText::HorizontalAlign::Left;
    Engine::UIText* value =
        WindowLook::Label(well->transform(), "Value", "0", 44.0f, {170.0f, 2.0f}, {170.0f, 70.0f}, Engine::Color::Hex(0xFFD23F));
    value->horizontalAlignment = Engine::UIText::HorizontalAlign::Right;
    return value;
}
}  // namespace

Engine::GameObject* ProfileModal::Build(Engine::Transform* parent) {
    Engine::RectTransform* body = nullptr;
    auto* window = WindowLook::Window<ProfileModal>("ProfileModal", parent, kBodySize,
                                                    LocalizationManager::GetUIText("Profile"), body);
    WindowLook::CloseButton(*body, *window);
    Engine::Transform& b = body->transform();

    Engine::RectTransform* header = WindowLook::Well(b, "Account", {0.0f, 205.0f}, {1120.0f, 190.0f});
    const UserDataPanel::AccountView view =
        UserDataPanel::MakeAccountView(header->transform(), {0.0f, 0.0f}, {1070.0f, 150.0f});
    window->playerName = view.name;
    window->levelValue = view.level;
    window->playerExperience = view.experience;
    window->experienceBarSlider = view.bar;

    // Two columns of totals, the play time last on its own line.
    const float left = -290.0f, right = 290.0f;
    // The columns sit 290 either side of the centre and each well is 540 wide, so they run from
    // -560 to -20 and from 20 to 560, flush with the 1120 wide account header. Rows are 110 apart
    // for wells 96 high.
    window->totalKills = Stat(b, "Kills", "Kills", {left, 45.0f});
    window->profileTotalGames = Stat(b, "Games", "GamesPlayed", {right, 45.0f});
    window->profileBestScore = Stat(b, "BestScore", "BestScore", {left, -65.0f});
    window->profileFoodCollected = Stat(b, "Food", "FoodCollected", {right, -65.0f});
    window->winsText = Stat(b, "Wins", "Wins", {left, -175.0f});
    window->top3Text = Stat(b, "Top3", "Top3", {right, -175.0f});
    window->top10Text = Stat(b, "Top10", "Top10", {left, -285.0f});
    window->profileTotalPlaytime = Stat(b, "PlayTime", "PlayTime", {right, -285.0f});
    return &window->gameObject();
}

std::string ProfileModal::FormatPlaytime(int seconds) {
    // A damaged profile may hold a negative total; it shows as no time at all.
    const int t = std::max(seconds, 0);
    // 7384 gives 02:03:04: 7384 / 3600 is 2, the remainder 184 / 60 is 3, and 7384 % 60 is 4. The
    // width of two is a minimum, so 360000 reads 100:00:00.
    return fmt::format("{:02}:{:02}:{:02}", t / 3600, t % 3600 / 60, t % 60);
}

void ProfileModal::OnEnable() {
    BaseModal::OnEnable();
    SetData();
}

void ProfileModal::SetData() {
    // The values are passed by position, and level and experience are both text pointers, so
    // swapping them would still compile.
    UserDataPanel::Fill({playerName, levelValue, playerExperience, experienceBarSlider});
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    // Without the data manager the totals keep what they showed before, which is "0" in a window
    // that was never filled.
    if (!hub || !hub->Data) return;
    const DataManager& data = *hub->Data;
    const auto show = [](Engine::UIText* label, int value) {
        if (label) label->SetText(fmt::format("{}", value));
    };
    show(totalKills, data.profileKills);
    show(profileTotalGames, data.profileTotalGames);
    show(profileBestScore, data.profileBestScore);
    show(profileFoodCollected, data.profileFoodCollected);
    show(winsText, data.victories);
    show(top3Text, data.profileTop3);
    show(top10Text, data.profileTop10);
    if (profileTotalPlaytime) profileTotalPlaytime->SetText(FormatPlaytime(data.profileTotalPlaytime));
}

}  // namespace Zelmora::Game
