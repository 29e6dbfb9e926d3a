/*
 * Builds the skin picker as an object tree, then drives it through one preview path. ZelmoraStart
 * makes the scene the list's data source and starts SetData, which waits over frames for the first
 * cells before scrolling to the selected worm and previewing it. PreviewSkin keeps the buy button,
 * demo worm, texts and highlight on the same index, so a change of preview should go through it.
 * The list pulls its count, cell width and filled cells from the three data source methods at the
 * end.
 */
#include "game/Scripts/Managers/SkinsScene.h"

#include "engine/scene/GameObject.h"
#include "engine/task/TaskScheduler.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Buttons/BuySkinButton.h"
#include "game/Scripts/CanvasScalerAdjuster.h"
#include "game/Scripts/Cells/SkinZelmoraCell.h"
#include "game/Scripts/Managers/SkinsLayout.h"
#include "game/Scripts/Scenes/ScreenLook.h"
#include "game/Scripts/Scenes/ShopLook.h"
#include "legacy/Scripts/WormMenu.h"

#include <cctype>
#include <memory>

namespace Zelmora::Game {

void SkinsScene::Build(Engine::Scene&) {
    Engine::Canvas* canvas = ScreenLook::MakeCanvas(kCanvasName);
    canvas->gameObject().AddComponent<CanvasScalerAdjuster>();
    // Both sizes are the limits of SkinsLayout's two arrangements, 1200 by 1320 centred and 1500
    // by 830 side by side, so they have to change together with Arrange.
    canvas->minimumSize = SkinsLayout::kMinimumCanvas;
    canvas->alternativeMinimumSize = SkinsLayout::kSideMinimumCanvas;
    auto* layout = canvas->gameObject().AddComponent<SkinsLayout>();
    Engine::RectTransform* screen = ShopLook::Frame(canvas->transform(), LocalizationManager::GetUIText("Skins"));
    auto* scene = canvas->gameObject().AddComponent<SkinsScene>();
    scene->contentGroup = ShopLook::Group(*screen);
    scene->contentGroup->alpha = 0.0f;

    // The stage: a soft spotlight, the demo worm, and the previewed skin's name and rarity.
    Engine::RectTransform* stage = Engine::RectTransform::Create("Stage", &screen->transform());
    // Placed by the layout once the canvas's size is known.
    stage->Place({0.5f, 0.5f}, {0.0f, 0.0f}, SkinsLayout::kStageSize);
    // Apply sets positions as offsets from the canvas's middle, which holds only while the stage
    // keeps its {0.5, 0.5} anchor.
    layout->stage = stage;
    ShopLook::Glow(stage->transform(), {0.0f, -10.0f}, 520.0f, Engine::Color::Hex(0x6C7BFF));
    // The name reaches 170 + 80 / 2 = 210 above the stage's middle, the same top that SkinsLayout
    // assumes for the drawn part (30 + 360 / 2). Moving or enlarging it means changing those
    // constants too.
    scene->previewName = WindowLook::Label(stage->transform(), "Name", "", 64.0f, {0.0f, 170.0f}, {900.0f, 80.0f});
    Engine::RectTransform* plate = Engine::RectTransform::Create("Rarity", &stage->transform());
    plate->Place({0.5f, 0.5f}, {0.0f, 105.0f}, {220.0f, 56.0f});
    scene->previewPlate = plate->gameObject().AddComponent<Engine::UIImage>();
    scene->previewPlate->raycastTarget = false;
    scene->previewRarity = WindowLook::Label(plate->transform(), "Label", "", 30.0f, {0.0f, 1.0f}, {210.0f, 48.0f},
                                             WindowLook::kTextColor, false);
    scene->wormMenu = WormMenu::Build(stage->transform(), {0.0f, -40.0f}, 1.0f);

    Engine::Button* buy = WindowLook::MakeButton(screen->transform(), "BuySkinButton", "", WindowLook::ButtonStyle::Green,
                                                 {0.0f, 0.0f}, SkinsLayout::kBuyButton);
    // The zero position given above is provisional; through this pointer Apply moves the button to
    // its place.
    layout->buy = buy->gameObject().GetComponent<Engine::RectTransform>();
    scene->buySkinButton = BuyButton::Attach<BuySkinButton>(*buy);

    scene->scroller = Engine::RecycledList::Create("Skins", &screen->transform(), Engine::RecycledList::Direction::Horizontal);
    auto* listRect = scene->scroller->gameObject().GetComponent<Engine::RectTransform>();
    // Stretched along the bottom edge, so the width follows the canvas: -40 leaves 20 on each
    // side, 1880 on a canvas 1920 wide. With the pivot at the bottom the list covers heights 14 to
    // 350, matching the list box in Arrange.
    listRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    listRect->SetPivot({0.5f, 0.0f});
    listRect->SetSizeDelta({-40.0f, SkinsLayout::kListHeight});
    listRect->SetAnchoredPosition({0.0f, SkinsLayout::kListBottom});
    scene->scroller->paddingStart = scene->scroller->paddingEnd = 10.0f;
}

void SkinsScene::ZelmoraAwake() {
    // The first instance keeps the role; a later one destroys itself without touching Ref.
    if (Ref && Ref != this) {
        Destroy();
        return;
    }
    Ref = this;
}

void SkinsScene::ZelmoraStart() {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || !hub->Data || !scroller) return;
    // SetData waits for active cells, and those come from this source, so it has to be set first.
    scroller->SetDataSource(this);
    if (wormMenu) wormMenu->PreviewSkin(hub->Data->selectedWorm);
    if (contentGroup) Engine::UITweens::Fade(*contentGroup, 1.0f, kFadeSeconds).SetEase(Engine::Ease::InSine);
    SetData().Forget();
}

void SkinsScene::ZelmoraDestroy() {
    // A duplicate that destroyed itself in ZelmoraAwake must not clear the first instance's Ref.
    if (Ref == this) Ref = nullptr;
}

Engine::Task<> SkinsScene::SetData() {
    // The scene can be destroyed while this coroutine waits for a frame. The token is taken before
    // the first wait and tested ahead of IsScrollerReady, so no member is read after the scene has
    // gone.
    const std::weak_ptr<const bool> life = lifeToken();
    while (!life.expired() && !IsScrollerReady()) co_await Engine::NextFrame();
    if (life.expired()) co_return;
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    if (!hub || !hub->Data) co_return;
    // The jump comes first because PreviewSkin asks the list for the cell at this index.
    scroller->JumpToDataIndex(hub->Data->selectedWorm, 0.5f, 0.5f);
    PreviewSkin(hub->Data->selectedWorm);
}

bool SkinsScene::IsScrollerReady() const { return scroller && !scroller->ActiveCells().empty(); }

void SkinsScene::PreviewSkin(int skinID) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    // An index outside the catalogue changes nothing at all: with 30 worms, 0 to 29 pass.
    if (!hub || skinID < 0 || skinID >= static_cast<int>(hub->gameConfig.allWorms.size())) return;
    if (buySkinButton) buySkinButton->SetItemIndex(skinID);
    if (wormMenu) wormMenu->PreviewSkin(skinID);
    const WormConfig& worm = hub->gameConfig.allWorms[static_cast<size_t>(skinID)];
    if (previewName) previewName->SetText("<b>" + worm.wormName + "</b>");
    if (previewPlate) previewPlate->SetSprite(ArtNames::RarityPlate(worm.rarity));
    if (previewRarity) {
        std::string rarity(ToString(worm.rarity));
        // toupper is undefined for negative values other than EOF, hence the step through unsigned
        // char.
        for (char& c : rarity) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        previewRarity->SetText("<b>" + rarity + "</b>");
    }
    activeCellView = scroller ? dynamic_cast<SkinZelmoraCell*>(scroller->GetCellViewAtDataIndex(skinID)) : nullptr;
    HighlightCell(skinID);
}

void SkinsScene::HighlightCell(int newIndex) {
    // Previewing the same skin again raises no event. On the first preview the old index is -1, so
    // listeners have to accept an index without a cell. The field is updated before the event, and
    // a handler reading highlightedItem sees the new value.
    if (newIndex == highlightedItem) return;
    const int old = highlightedItem;
    highlightedItem = newIndex;
    OnHighlightChanged.Invoke(old, newIndex);
}

void SkinsScene::RefreshData() {
    // Every cell on screen: a purchase or a choice changes two of them (the old choice and the new).
    if (scroller) scroller->RefreshActiveCellViews();
}

int SkinsScene::GetNumberOfCells(Engine::RecycledList&) {
    const ZelmoraManager* hub = ZelmoraManager::Ref;
    return hub ? static_cast<int>(hub->gameConfig.allWorms.size()) : 0;
}

float SkinsScene::GetCellViewSize(Engine::RecycledList&, int) { return SkinZelmoraCell::kWidth; }

Engine::RecycledListCell* SkinsScene::GetCellView(Engine::RecycledList& list, int dataIndex, int) {
    ZelmoraCellView* cell = ZelmoraCellView::ForRow(list, "SkinCell", "SkinCell", SkinZelmoraCell::Build, dataIndex);
    // Filled on every request, since a recycled list may use one cell for different rows.
    if (cell) cell->SetData();
    return cell;
}

}  // namespace Zelmora::Game
