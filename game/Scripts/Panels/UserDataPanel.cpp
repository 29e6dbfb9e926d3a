/*
 * Builds the player's card in the top left corner and fills it with name, level and experience
 * from the hub's data. MakeAccountView lays out the strip of badge, name and bar for a given
 * centre and size and returns pointers to its changeable parts; Build keeps those in the panel.
 * The fresh labels hold placeholders until InitializeUI passes the pointers to Fill, which reads
 * the data once, so it has to run again after the data changes.
 */
#include "game/Scripts/Panels/UserDataPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "legacy/Scripts/LevelManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
// With its top left corner 36 units in and 176 down, the card begins 26 units below a bar of the
// designed height of 150.
constexpr glm::vec2 kCardSize{530.0f, 150.0f};
// Below the top bar (also where a squarer screen makes the bar larger than the menu), clear of
// its settings button and of the title.
constexpr glm::vec2 kCardCorner{36.0f, -176.0f};
constexpr float kBarHeight = 46.0f;
constexpr float kBarInset = 7.0f;

Engine::UIImage* Disc(Engine::Transform& parent, std::string_view name, glm::vec2 position, float size, Color color) {
    Engine::UIImage* image = WindowLook::Picture(parent, name, position, glm::vec2(size));
    image->SetSprite(Engine::UISprites::kCircle);
    image->color = color;
    return image;
}

// A rounded panel in the windows' manner laid over its parent, inset at every side.
Engine::UIImage* Panel(Engine::Transform& parent, std::string_view name, Color color, glm::vec2 inset = {}) {
    RectTransform* rect = WindowLook::Well(parent, name, {}, {});
    rect->Stretch(inset, inset);
    auto* image = rect->gameObject().GetComponent<Engine::UIImage>();
    image->color = color;
    return image;
}
}  // namespace

UserDataPanel* UserDataPanel::Build(Engine::Transform& parent) {
    RectTransform* root = RectTransform::Create(kName, &parent);
    root->Place({0.0f, 1.0f}, kCardCorner, kCardSize, {0.0f, 1.0f});
    auto* panel = root->gameObject().AddComponent<UserDataPanel>();

    // The card: an outline and a face in the windows' colours; the outline takes the taps.
    Engine::UIImage* outline = Panel(root->transform(), "ProfileButton", WindowLook::kOutlineColor);
    outline->raycastTarget = true;
    Engine::GameObject& card = outline->gameObject();
    Engine::UIImage* faceImage = Panel(card.transform(), "Face", WindowLook::kBodyColor, glm::vec2(6.0f));
    RectTransform* gloss = Panel(card.transform(), "Gloss", Color(1.0f, 1.0f, 1.0f, 0.07f))->gameObject().GetComponent<RectTransform>();
    // The gloss covers the upper 45 percent of the card. Being 12 narrower and 6 shorter, and
    // moved down by 3, it keeps 6 units from the top and sides, in line with the face, while its
    // lower edge stays on the anchor.
    gloss->SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
    gloss->SetSizeDelta({-12.0f, -6.0f});
    gloss->SetAnchoredPosition({0.0f, -3.0f});
    panel->profileButton = card.AddComponent<Engine::Button>();
    // Taps land on the outline, but the button's target graphic is the face, so its state shows
    // there and not on the rim.
    panel->profileButton->SetTargetGraphic(faceImage);
    panel->profileButton->pressedScale = 0.97f;

    // The strip hangs from the root, not the card, and is created after it, so it is drawn over
    // the card. Its size is 502 by 130, which leaves 14 units at the sides and 10 above and below.
    const AccountView view = MakeAccountView(root->transform(), {0.0f, 0.0f}, kCardSize - glm::vec2(28.0f, 20.0f));
    panel->playerName = view.name;
    panel->levelValue = view.level;
    panel->playerExperience = view.experience;
    panel->experienceBarSlider = view.bar;
    return panel;
}

// Everything is derived from the strip's centre and size, so the same layout serves other sizes.
// For the card's 502 by 130 the badge is 130 across and centred at x = -186, the text starts at
// -251 + 130 + 22 = -99, and 350 units remain for the name and the bar, centred at 76.
UserDataPanel::AccountView UserDataPanel::MakeAccountView(Engine::Transform& parent, glm::vec2 position,
                                                          glm::vec2 size) {
    AccountView view;
    const float badge = size.y;
    const float left = position.x - size.x * 0.5f;
    const glm::vec2 badgeCentre{left + badge * 0.5f, position.y};

    // A gold coin of a badge with a darker rim, the level in the middle.
    Disc(parent, "LevelRim", badgeCentre + glm::vec2(0.0f, -4.0f), badge, Color::Hex(0xB5560B));
    Disc(parent, "LevelBadge", badgeCentre + glm::vec2(0.0f, 2.0f), badge - 12.0f, Color::Hex(0xFFC83A));
    Disc(parent, "LevelShine", badgeCentre + glm::vec2(0.0f, 2.0f), badge - 34.0f, Color::Hex(0xFF9F1C));
    view.level = WindowLook::Label(parent, "Level", "1", badge * 0.42f, badgeCentre + glm::vec2(0.0f, 2.0f),
                                   {badge - 36.0f, badge * 0.6f});

    const float textLeft = left + badge + 22.0f;
    const float textWidth = position.x + size.x * 0.5f - textLeft;
    const float textCentre = textLeft + textWidth * 0.5f;
    // The name sits above the centre line and the bar the same distance below it, 28.6 units each
    // for a height of 130.
    view.name = WindowLook::Label(parent, "Name", "", size.y * 0.3f, {textCentre, position.y + size.y * 0.22f},
                                  {textWidth, size.y * 0.42f});
    view.name->horizontalAlignment = Engine::UIText::HorizontalAlign::Left;

    const glm::vec2 barCentre{textCentre, position.y - size.y * 0.22f};
    RectTransform* track = WindowLook::Well(parent, "ExperienceBar", barCentre, {textWidth, kBarHeight});
    track->gameObject().GetComponent<Engine::UIImage>()->color = Color::Hex(0x101646, 0.9f);
    RectTransform* fill = RectTransform::Create("Fill", &track->transform());
    // The inset leaves a dark border of 7 units around the fill, so the 46 unit track holds a bar
    // 32 units high.
    fill->Stretch(glm::vec2(kBarInset), glm::vec2(kBarInset));
    view.bar = fill->gameObject().AddComponent<Engine::UIImage>();
    view.bar->type = Engine::UIImage::Type::Filled;
    view.bar->fillMethod = Engine::UIImage::FillMethod::Horizontal;
    view.bar->color = Color::Hex(0x3DD15F);
    view.bar->fillAmount = 0.0f;
    view.bar->raycastTarget = false;
    // Beside the bar rather than in it, so every label of the strip sits directly under its holder.
    view.experience = WindowLook::Label(parent, "Experience", "0 / 0", kBarHeight * 0.62f, barCentre + glm::vec2(0.0f, 1.0f),
                                        {textWidth - 20.0f, kBarHeight});
    return view;
}

// The pointers must be listed in the order of AccountView's members: name, level, experience, bar.
void UserDataPanel::InitializeUI() { Fill({playerName, levelValue, playerExperience, experienceBarSlider}); }

// Parts that are null are skipped, so a view may carry only some of them. Without a hub or its
// data nothing is written and the old texts remain.
void UserDataPanel::Fill(const AccountView& view) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || !hub->Data) return;
    const DataManager& data = *hub->Data;
    // The running level manager is asked first; without one the requirement is worked out from the
    // stored account level.
    const int required = hub->Level ? hub->Level->GetXPRequiredForLevel() : LevelManager::RequiredForLevel(data.accountLevel);
    if (view.name) view.name->SetText(data.playerName);
    if (view.level) view.level->SetText(fmt::format("{}", data.accountLevel));
    if (view.experience) view.experience->SetText(fmt::format("{} / {}", data.accountExperience, required));
    // Only the bar is clamped, not the text: 150 of 200 fills 0.75, while 250 of 200 shows a full
    // bar under "250 / 200". A requirement of zero or less gives an empty bar and avoids dividing
    // by zero.
    if (view.bar)
        view.bar->fillAmount =
            required > 0 ? std::clamp(static_cast<float>(data.accountExperience) / static_cast<float>(required), 0.0f, 1.0f)
                         : 0.0f;
}

}  // namespace Zelmora::Game
