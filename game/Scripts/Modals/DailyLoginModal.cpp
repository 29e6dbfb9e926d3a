/*
 * Shows the week's login rewards and pays the day on offer, either plainly or doubled after a
 * rewarded video. Build lays out every card, both versions of the big card and both button groups
 * up front; SetData then fills and switches them from the LoginCalendar. Both ways of claiming end
 * in Claim, where the calendar decides whether there is a payout, RewardGiver pays it and the game
 * is saved. The doubled way waits in between for the video's completion event, with askedForDouble
 * tying the answer to this window's request.
 */
#include "game/Scripts/Modals/DailyLoginModal.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/ContentManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/MonetizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/Modals/DailyLoginSlot.h"
#include "game/Scripts/RewardGiver.h"
#include "game/Scripts/Rules/LoginCalendar.h"

#include <fmt/format.h>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;

namespace {
constexpr glm::vec2 kBodySize{1560.0f, 880.0f};
constexpr glm::vec2 kSlotSize{300.0f, 270.0f};
constexpr glm::vec2 kBigSize{440.0f, 570.0f};
constexpr glm::vec2 kBigAt{480.0f, 40.0f};

ZelmoraManager* Hub() { return ZelmoraManager::Ref; }

// Days count from 0 and fill rows of three. Day 4 is row 1, column 1, so it sits at x -560 + 320 =
// -240 and y 185 - 290 = -105. With cards of 300 by 270 these steps leave gaps of 20 both ways.
glm::vec2 SlotPosition(int day) {
    const int row = day / 3, column = day % 3;
    return {-560.0f + 320.0f * static_cast<float>(column), 185.0f - 290.0f * static_cast<float>(row)};
}

std::string IconOf(const DailyRewardConfig& reward) {
    switch (reward.type) {
        case RewardType::Coins: return ArtNames::kCoinsIcon;
        case RewardType::Gems: return ArtNames::kGemsIcon;
        case RewardType::Booster: return ArtNames::BoosterIcon(reward.boosterType);
        case RewardType::Skin: return ArtNames::WormHead(GameConfig::kLoginWormID, ArtDetail::Screen);
        case RewardType::Key: return ArtNames::kKeyIcon;
    }
    // Reached only by a type value outside the cases above; the coins picture stands in for it.
    return ArtNames::kCoinsIcon;
}

// A glowing yellow frame laid over a card.
RectTransform* Frame(Engine::Transform& parent, std::string_view name, glm::vec2 size) {
    RectTransform* frame = RectTransform::Create(name, &parent);
    // The extra 26 lets the frame show 13 beyond each side of the card it marks.
    frame->Place({0.5f, 0.5f}, {0.0f, 0.0f}, size + glm::vec2(26.0f));
    auto* image = frame->gameObject().AddComponent<Engine::UIImage>();
    image->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.2f);
    image->color = Color::Hex(0xFFD23F, 0.85f);
    image->raycastTarget = false;
    return frame;
}

// One reward of the seventh day's chest: icon over count.
void ChestItem(Engine::Transform& parent, std::string_view name, const std::string& icon, int amount, glm::vec2 at) {
    WindowLook::Picture(parent, std::string(name) + "Icon", at + glm::vec2(0.0f, 30.0f), {110.0f, 110.0f})->SetSprite(icon);
    WindowLook::Label(parent, std::string(name) + "Value", fmt::format("{0}x", amount), 40.0f, at + glm::vec2(0.0f, -46.0f),
                      {170.0f, 50.0f});
}
}  // namespace

Engine::GameObject* DailyLoginModal::Build(Engine::Transform* parent) {
    RectTransform* body = nullptr;
    auto* window = WindowLook::Window<DailyLoginModal>("DailyLoginModal", parent, kBodySize, ModalTexts::Get("DailyLogin"), body);
    // The window starts locked; SetData unlocks the background together with the close button once
    // today's reward is claimed.
    window->interactableBg = false;
    Engine::Transform& b = body->transform();
    window->closeButton = WindowLook::CloseButton(*body, *window);

    // The marker glows around the card of the day on offer, drawn before (under) the cards.
    window->focus = &Frame(b, "Focus", kSlotSize)->transform();
    window->bigFocus = &Frame(b, "BigFocus", kBigSize)->gameObject();
    // The big frame has one fixed place, while the small one is moved by SetData to the card on
    // offer.
    window->bigFocus->GetComponent<RectTransform>()->SetAnchoredPosition(kBigAt);
    for (int day = 0; day < kDays - 1; ++day)
        window->dailyLoginSlots[static_cast<size_t>(day)] = DailyLoginSlot::Build(b, day, SlotPosition(day), kSlotSize);

    // The seventh day: a big card with the first week's worm or later weeks' chest.
    DailyLoginSlot* big = DailyLoginSlot::Build(b, kDays - 1, kBigAt, kBigSize);
    window->dailyLoginSlots[kDays - 1] = big;
    // The slot's usual picture and count give way to the two week contents below, which is why
    // SetData skips both for the last day.
    big->rewardImage->gameObject().SetActive(false);
    big->rewardText->gameObject().SetActive(false);
    Engine::Transform& card = big->transform();
    RectTransform* first = RectTransform::Create("FirstWeek", &card);
    first->Stretch();
    window->weeks[0] = &first->gameObject();
    const ZelmoraManager* hub = Hub();
    WindowLook::Picture(first->transform(), "Worm", {0.0f, 40.0f}, {250.0f, 250.0f})
        ->SetSprite(ArtNames::WormHead(GameConfig::kLoginWormID, ArtDetail::Screen));
    // The name stays empty without a hub or when no worm in the catalogue carries the login worm's
    // ID; the picture is set either way.
    std::string wormName;
    if (hub)
        for (const WormConfig& worm : hub->gameConfig.allWorms)
            if (worm.pseudoID == GameConfig::kLoginWormID) wormName = worm.wormName;
    WindowLook::Label(first->transform(), "Name", "<b>" + wormName + "</b>", 44.0f, {0.0f, -160.0f}, {kBigSize.x - 40.0f, 60.0f});
    RectTransform* later = RectTransform::Create("LaterWeeks", &card);
    later->Stretch();
    window->weeks[1] = &later->gameObject();
    ChestItem(later->transform(), "Coins", ArtNames::kCoinsIcon, LoginCalendar::kBigDayCoins, {-105.0f, 90.0f});
    ChestItem(later->transform(), "Gems", ArtNames::kGemsIcon, LoginCalendar::kBigDayGems, {105.0f, 90.0f});
    ChestItem(later->transform(), "Booster", ArtNames::kRandomBoosterIcon, 1, {0.0f, -120.0f});
    // The slot's own claimed mark serves as claimedStatusBig too, so SetData and the slot act on
    // the same object.
    Engine::GameObject* bigClaimed = big->claimedStatusGo;
    bigClaimed->transform().SetParent(&card, false);
    window->claimedStatusBig = bigClaimed;

    // The claim buttons: with the doubling video on days 1 to 6, alone on the seventh.
    RectTransform* ads = RectTransform::Create("AdsContent", &b);
    ads->Stretch();
    window->adsContent = &ads->gameObject();
    Engine::Button* claim = WindowLook::MakeButton(ads->transform(), "ClaimButton", ModalTexts::Get("Claim"),
                                                   WindowLook::ButtonStyle::Blue, {-200.0f, -kBodySize.y * 0.5f + 90.0f},
                                                   {340.0f, 120.0f});
    // This button and the one in the other group both ask for first focus; SetData never shows the
    // two groups together.
    claim->focusFirst = true;
    claim->Listen(claim->onClick, [window] { window->ClaimReward(); });
    Engine::Button* twice = WindowLook::MakeButton(ads->transform(), "DoubleClaimButton", ModalTexts::Get("ClaimDouble"),
                                                   WindowLook::ButtonStyle::Green, {200.0f, -kBodySize.y * 0.5f + 90.0f},
                                                   {400.0f, 120.0f});
    twice->Listen(twice->onClick, [window] { window->DoubleClaimReward(); });
    RectTransform* normal = RectTransform::Create("NormalContent", &b);
    normal->Stretch();
    window->normalContent = &normal->gameObject();
    Engine::Button* only = WindowLook::MakeButton(normal->transform(), "ClaimButton", ModalTexts::Get("Claim"),
                                                  WindowLook::ButtonStyle::Green, {0.0f, -kBodySize.y * 0.5f + 90.0f},
                                                  {400.0f, 120.0f});
    only->focusFirst = true;
    only->Listen(only->onClick, [window] { window->ClaimReward(); });
    window->claimedNote = &WindowLook::Label(b, "ClaimedNote", ModalTexts::Get("ComeBackTomorrow"), 40.0f,
                                             {0.0f, -kBodySize.y * 0.5f + 90.0f}, {1200.0f, 80.0f}, WindowLook::kSoftTextColor)
                               ->gameObject();
    window->claimedNote->SetActive(false);
    return &window->gameObject();
}

// The event reports completed videos of every placement, so OnAdCompleted has to pick out its own.
void DailyLoginModal::Awake() {
    adCompleted = MonetizationManager::RewardVideoCompleted.Subscribe([this](PlacementType p) { OnAdCompleted(p); });
}

void DailyLoginModal::OnDisable() {
    BaseModal::OnDisable();
    // However it went, the menu does not bring the calendar up by itself again this run.
    if (ZelmoraManager* hub = Hub(); hub && hub->Data) hub->Data->dailyLoginForced = true;
}

// Brings the window in line with the profile. Without a hub or profile it leaves everything as
// built.
void DailyLoginModal::SetData(int currentDay) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    const LoginCalendar calendar(*hub->Data, hub->gameConfig);
    // Capped at the number of cards, because the loop below indexes both the slots and the
    // configured rewards by day.
    const int days = std::min(calendar.Days(), kDays);
    // A day outside the week is pulled to its nearest end: with seven days, 9 becomes 6 and -1
    // becomes 0. The inner max keeps the upper bound from falling below 0 when no days are
    // configured, which std::clamp does not allow.
    const int day = std::clamp(currentDay, 0, std::max(0, days - 1));
    const bool claimedToday = calendar.IsClaimedToday();
    const bool laterWeek = hub->Data->dailyLoginWeek > 0;
    weeks[1]->SetActive(laterWeek);
    weeks[0]->SetActive(!laterWeek);

    // On days before the last the small frame stays on after the claim. On the last day the big
    // frame is replaced by the claimed mark instead.
    focus->gameObject().SetActive(day != kDays - 1);
    bigFocus->SetActive(day == kDays - 1 && !claimedToday);
    claimedStatusBig->SetActive(day == kDays - 1 && claimedToday);
    for (int d = 0; d < days; ++d) {
        DailyLoginSlot* slot = dailyLoginSlots[static_cast<size_t>(d)];
        if (!slot) continue;
        const DailyRewardConfig& reward = hub->gameConfig.dailyRewards[static_cast<size_t>(d)];
        if (d != kDays - 1) {
            // Keys and skins are shown as 1x whatever amount the configuration holds.
            slot->rewardText->SetText(fmt::format("{0}x", reward.type == RewardType::Key || reward.type == RewardType::Skin ? 1 : reward.amount));
            slot->rewardImage->SetSprite(IconOf(reward));
            if (d == day) {
                if (auto* marker = focus->gameObject().GetComponent<RectTransform>())
                    marker->SetAnchoredPosition(SlotPosition(d));
            }
        }
        // The last claimed day is included: a value of 2 marks days 0, 1 and 2. Cards are only
        // ever marked here, not unmarked.
        if (d <= hub->Data->lastClaimedDay) slot->SetClaimed();
    }

    // Until today's reward is claimed there is no close button and the background does not
    // respond, which leads the player to the claim buttons.
    closeButton->gameObject().SetActive(claimedToday);
    claimedNote->SetActive(claimedToday);
    interactableBg = claimedToday;
    // Exactly one of the note, the pair of buttons and the single button is on: the note after the
    // claim, otherwise the pair if the calendar offers doubling.
    adsContent->SetActive(!claimedToday && calendar.OffersDouble());
    normalContent->SetActive(!claimedToday && !calendar.OffersDouble());
}

// Both halves are needed. askedForDouble stays true when a video ends without completing, and the
// in-flight test then lets the player close the window or claim plainly after all.
bool DailyLoginModal::DoubleVideoPlaying() const {
    const ZelmoraManager* hub = Hub();
    return askedForDouble && hub && hub->Monetization && hub->Monetization->IsRewardedAdInFlight();
}

void DailyLoginModal::CloseModal() {
    // A video watched to the end must find its window to pay into.
    if (DoubleVideoPlaying()) return;
    BaseModal::CloseModal();
}

// Refused while the doubling video runs, so the plain claim cannot use up the day that the video
// is about to pay double.
void DailyLoginModal::ClaimReward() {
    const ZelmoraManager* hub = Hub();
    if (!hub || (hub->Content && hub->Content->IsClaimingReward) || DoubleVideoPlaying()) return;
    Claim(false);
}

void DailyLoginModal::DoubleClaimReward() {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || !hub->Monetization || (hub->Content && hub->Content->IsClaimingReward) || IsClosing()) return;
    // Asked before the video starts, so the player does not watch one for a day that can no longer
    // be claimed.
    if (!LoginCalendar(*hub->Data, hub->gameConfig).CanClaim()) return;
    hub->Monetization->ShowRewardAd(ToString(PlacementType::DoubleDailyLogin));
    // Taken from the service after the request, not assumed: if no video is in flight the flag is
    // false and the plain claim remains available.
    askedForDouble = hub->Monetization->IsRewardedAdInFlight();
}

// Clearing the flag before claiming makes one request good for one claim; a repeated completion
// event is dropped by the test above it.
void DailyLoginModal::OnAdCompleted(PlacementType placementType) {
    if (placementType != PlacementType::DoubleDailyLogin || !askedForDouble) return;
    askedForDouble = false;
    Claim(true);
}

// Pays the given day directly. Unlike Claim it does not go through the calendar's Claim, and it
// neither saves nor closes the window. False means that nothing was paid.
bool DailyLoginModal::GiveRewardForDay(int day, bool isDouble) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return false;
    const int booster = Engine::Random::Range(0, static_cast<int>(hub->Data->boosters.size()));
    const auto payout = LoginCalendar(*hub->Data, hub->gameConfig).RewardForDay(day, isDouble, booster);
    if (!payout) return false;
    RewardGiver::Pay(*hub, *payout);
    return true;
}

// The way every button's claim is settled. The closing test stops a second tap during the fade
// from claiming again.
void DailyLoginModal::Claim(bool isDouble) {
    ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data || IsClosing()) return;
    LoginCalendar calendar(*hub->Data, hub->gameConfig);
    // Drawn before the calendar is asked and passed along on every claim, whether or not the day
    // pays a random booster.
    const int booster = Engine::Random::Range(0, static_cast<int>(hub->Data->boosters.size()));
    // The calendar marks the day before anything is paid, so nothing pays it twice.
    const auto payout = calendar.Claim(isDouble, booster);
    // With no payout nothing is paid or saved, and the window stays open.
    if (!payout) return;
    RewardGiver::Pay(*hub, *payout);
    // Saved after paying, so the marked day and its reward are stored together. Saving earlier
    // could keep the mark without the reward.
    hub->SaveGame(false);
    if (hub->Audio) hub->Audio->PlaySound(SoundType::Reward);
    ForceCloseModal();
}

}  // namespace Zelmora::Game
