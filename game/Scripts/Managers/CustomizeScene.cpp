/*
 * Builds the customise screen and runs its two tabs, floors and foods, over one shared preview,
 * buy button and list. Build leaves the caption and the list transparent; ZelmoraStart loads the
 * saved choices, opens the preview, whose animation ends by fading those two in, and shows the
 * first tab. SwitchCategory then brings the focus marker, button, highlight, preview and list to
 * the new tab. Each tab keeps its own selected index, and ActiveCustomizationType decides which
 * one the button and caption use. An applied customisation arrives as an event and redraws the
 * preview.
 */
#include "game/Scripts/Managers/CustomizeScene.h"

#include "engine/app/Application.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UITweens.h"
#include "framework/Scripts/Audio/AudioManager.h"
#include "framework/Scripts/DataManager.h"
#include "framework/Scripts/LocalizationManager.h"
#include "framework/Scripts/Modals/ModalTexts.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Buttons/BuyCustomizationButton.h"
#include "game/Scripts/CanvasScalerAdjuster.h"
#include "game/Scripts/Cells/CustomizeZelmoraCell.h"
#include "game/Scripts/Managers/CustomizeLayout.h"
#include "game/Scripts/FoodItemMenu.h"
#include "game/Scripts/Scenes/ScreenLook.h"
#include "game/Scripts/Scenes/ShopLook.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Zelmora::Game {

namespace {
constexpr const char* kTabKeys[2] = {"Backgrounds", "Foods"};
constexpr glm::vec2 kPanelSize = CustomizeScene::kPanelSize;
// Where the decorative foods lie on the preview floor.
constexpr glm::vec2 kFoodPlaces[] = {{-560.0f, 70.0f}, {-330.0f, -50.0f}, {-120.0f, 80.0f}, {80.0f, -40.0f},
                                     {300.0f, 90.0f}, {520.0f, -60.0f},  {640.0f, 95.0f},  {-680.0f, -80.0f}};
ZelmoraManager* Hub() { return ZelmoraManager::Ref; }
}  // namespace

void CustomizeScene::Build(Engine::Scene&) {
    Engine::Canvas* canvas = ScreenLook::MakeCanvas(kCanvasName);
    canvas->gameObject().AddComponent<CanvasScalerAdjuster>();
    Engine::RectTransform* screen = ShopLook::Frame(canvas->transform(), LocalizationManager::GetUIText("Customize"));
    // The two minimum sizes belong to the layout's two arrangements: the first to the centred one,
    // the second to the side by side one.
    canvas->minimumSize = kMinimumCanvas;
    canvas->alternativeMinimumSize = CustomizeLayout::kSideMinimumCanvas;
    auto* scene = canvas->gameObject().AddComponent<CustomizeScene>();
    auto* layout = canvas->gameObject().AddComponent<CustomizeLayout>();

    // Placed by the layout once the canvas's size is known.
    Engine::RectTransform* tabs = Engine::RectTransform::Create("Tabs", &screen->transform());
    layout->tabs = tabs;
    for (int i = 0; i < 2; ++i) {
        Engine::Button* tab = ShopLook::Tab(tabs->transform(), std::string(kTabKeys[i]) + "Button",
                                            LocalizationManager::GetUIText(kTabKeys[i]), {(i - 0.5f) * 380.0f, 0.0f},
                                            {360.0f, 100.0f});
        tab->Listen(tab->onClick, [scene, i] { scene->SwitchCategory(i); });
        scene->categoryTexts[static_cast<size_t>(i)] = WindowLook::Caption(*tab);
        scene->categoryTabs[static_cast<size_t>(i)] = tab->gameObject().GetComponent<Engine::RectTransform>();
        // The layout and the scene share these rects: the layout places the tabs, and
        // SwitchCategory reads their positions to move the focus marker.
        layout->tabButtons[static_cast<size_t>(i)] = scene->categoryTabs[static_cast<size_t>(i)];
    }
    scene->buttonFocus = ShopLook::Focus(tabs->transform(), {300.0f, 16.0f});

    // The preview: a window onto the arena floor, framed like a card, with food lying on it.
    Engine::RectTransform* panel = ShopLook::Card(screen->transform(), "Panel", {0.0f, 75.0f}, kPanelSize,
                                                  WindowLook::kOutlineColor);
    scene->panelRect = panel;
    layout->panel = panel;
    // ShowFloor finds this object by its name, so the two must change together. The mask cuts off
    // the tiles that run past the window's edges.
    Engine::RectTransform* window = Engine::RectTransform::Create("Floor", &panel->transform());
    window->Stretch({10.0f, 10.0f}, {10.0f, 10.0f});
    window->gameObject().AddComponent<Engine::RectMask>();
    for (size_t i = 0; i < std::size(kFoodPlaces); ++i)
        scene->spawnedFoods.push_back(FoodItemMenu::Build(panel->transform(), "Food" + std::to_string(i), kFoodPlaces[i], 150.0f));
    Engine::RectTransform* caption = Engine::RectTransform::Create("Caption", &panel->transform());
    caption->Place({0.5f, 0.0f}, {0.0f, 44.0f}, {600.0f, 70.0f});
    scene->textGroup = ShopLook::Group(*caption);
    // Hidden until the preview has finished opening; HandleAlpha fades it in along with the list.
    scene->textGroup->alpha = 0.0f;
    WindowLook::Well(caption->transform(), "Plate", {0.0f, 0.0f}, {560.0f, 66.0f});
    WindowLook::Label(caption->transform(), "Label", "", 40.0f, {0.0f, 0.0f}, {540.0f, 60.0f});

    Engine::Button* buy = WindowLook::MakeButton(screen->transform(), "BuyCustomizationButton", "",
                                                 WindowLook::ButtonStyle::Green, {0.0f, kBuyButtonY}, kBuyButton);
    scene->buyCustomizationButton = BuyButton::Attach<BuyCustomizationButton>(*buy);
    layout->buy = buy->gameObject().GetComponent<Engine::RectTransform>();
    // With the tabs in a column beside the preview, the nearest control over the button is the
    // currency bar's; a controller goes up into the tabs wherever they stand.
    buy->upInto = Engine::HandleOf(tabs);

    scene->scroller = Engine::RecycledList::Create("Items", &screen->transform(), Engine::RecycledList::Direction::Horizontal);
    auto* listRect = scene->scroller->gameObject().GetComponent<Engine::RectTransform>();
    // Anchored along the bottom edge with the pivot at its foot, so the anchored y is the list's
    // bottom edge, which is what CustomizeLayout::Apply writes.
    listRect->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    listRect->SetPivot({0.5f, 0.0f});
    listRect->SetSizeDelta({-40.0f, kListHeight});
    listRect->SetAnchoredPosition({0.0f, kListBottom});
    scene->scroller->paddingStart = scene->scroller->paddingEnd = 10.0f;
    layout->items = listRect;
    scene->listGroup = ShopLook::Group(*listRect);
    scene->listGroup->alpha = 0.0f;
}

void CustomizeScene::ZelmoraAwake() {
    Ref = this;
    // The handler captures this, so the subscription is kept in a member and dropped in
    // ZelmoraDestroy; otherwise an event could reach a destroyed scene.
    applied = OnCustomizationApplied.Subscribe([this](CustomizationType type) { UpdateSkinVisuals(type); });
}

void CustomizeScene::ZelmoraStart() {
    const ZelmoraManager* hub = Hub();
    if (!hub || !hub->Data) return;
    // Every opening starts on the backgrounds.
    ActiveCustomizationType = CustomizationType::Backgrounds;
    // The saved choices must be in place before SwitchCategory below, which takes the button's
    // item, the highlight and the list's position from them.
    selectedBackgroundIndex = hub->Data->selectedBackground;
    selectedFoodIndex = hub->Data->selectedFood;
    // Set directly rather than through HighlightCell, so the opening announces no change of
    // highlight.
    highlightedItem = selectedBackgroundIndex;
    if (buyCustomizationButton) buyCustomizationButton->SetItemIndex(selectedBackgroundIndex);
    if (scroller) scroller->SetDataSource(this);
    AnimateScreen();
    SwitchCategory(0);
    ShowFloor(selectedBackgroundIndex);
}

void CustomizeScene::ZelmoraDestroy() {
    applied = {};
    // Cleared only while it still points here, so another instance that has already set Ref in its
    // own ZelmoraAwake keeps it.
    if (Ref == this) Ref = nullptr;
}

// Opens the preview from zero height to kPanelHeight at its present width, then lets HandleAlpha
// show the rest.
void CustomizeScene::AnimateScreen() {
    if (!panelRect) return;
    const glm::vec2 size = panelRect->sizeDelta();
    panelRect->SetSizeDelta({size.x, 0.0f});
    // The screen may be gone before the tween ends, so the callback holds a handle and looks the
    // scene up again instead of keeping a raw pointer.
    const Engine::Handle<CustomizeScene> self = Engine::HandleOf(this);
    Engine::UITweens::SizeDelta(*panelRect, {size.x, kPanelHeight}, kAnimationSeconds).OnComplete([self] {
        if (CustomizeScene* scene = self.Get()) scene->HandleAlpha();
    });
}

void CustomizeScene::HandleAlpha() {
    if (listGroup) Engine::UITweens::Fade(*listGroup, 1.0f, kAnimationSeconds).SetEase(Engine::Ease::InSine);
    if (textGroup) Engine::UITweens::Fade(*textGroup, 1.0f, kAnimationSeconds).SetEase(Engine::Ease::InSine);
}

int CustomizeScene::PreviewedIndex() const {
    return ActiveCustomizationType == CustomizationType::Foods ? selectedFoodIndex : selectedBackgroundIndex;
}

void CustomizeScene::SwitchCategory(int index) {
    // Pressing the tab that is already open does nothing: no sound, no glide and no reload of the
    // list.
    if (index == selectedCategory || index < 0 || index > 1) return;
    ZelmoraManager* hub = Hub();
    const int previous = selectedCategory;
    // -1 means no tab has been opened yet, so the first opening plays no sound and has no old
    // label to recolour.
    if (selectedCategory != -1) {
        if (Engine::UIText* old = categoryTexts[static_cast<size_t>(selectedCategory)]; old && hub)
            old->color = hub->gameConfig.navigationHighlight;
        if (hub && hub->Audio) hub->Audio->PlaySoundNavigation(SoundType::NavigationButton);
    }
    selectedCategory = index;
    if (Engine::UIText* label = categoryTexts[static_cast<size_t>(index)]) label->color = Engine::Color::White();
    if (buttonFocus && categoryTabs[static_cast<size_t>(index)]) {
        Engine::RectTransform& tab = *categoryTabs[static_cast<size_t>(index)];
        // It glides from under the tab it left to its place under this one.
        const Engine::RectTransform* from = previous >= 0 ? categoryTabs[static_cast<size_t>(previous)] : nullptr;
        // The offset is measured from the new tab. In a row, going from the tab at -190 to the one
        // at 190 starts the marker at -380 and slides it to 0; in a column both tabs share one x,
        // so it starts at 0 and does not glide.
        const float start = from ? from->anchoredPosition().x - tab.anchoredPosition().x : 0.0f;
        ShopLook::MoveFocus(*buttonFocus, tab);
        buttonFocus->SetAnchoredPosition({start, buttonFocus->anchoredPosition().y});
        Engine::UITweens::AnchorPosX(*buttonFocus, 0.0f, kFocusSeconds).SetEase(Engine::Ease::InSine);
    }
    // Must be set before the steps below: PreviewedIndex, the caption and the list's item count
    // all read it.
    ActiveCustomizationType = static_cast<CustomizationType>(index);
    const int previewed = PreviewedIndex();
    if (buyCustomizationButton) buyCustomizationButton->SetItemIndex(previewed);
    HighlightCell(previewed);
    UpdateSkinVisuals(ActiveCustomizationType);
    // The list counts the open tab's items.
    if (scroller) {
        // Reloaded before the jump, because the index belongs to the new tab's items and the two
        // tabs may hold different numbers of them.
        scroller->ReloadData();
        scroller->JumpToDataIndex(previewed, 0.5f, 0.5f);
    }
}

// Floors and foods share this one highlighted index, so going from floor 2 to food 2 counts as no
// change and sends no event.
void CustomizeScene::HighlightCell(int newIndex) {
    if (newIndex == highlightedItem) return;
    const int old = highlightedItem;
    // Stored before the event goes out, so a listener that reads it already sees the new index.
    highlightedItem = newIndex;
    OnHighlightChanged.Invoke(old, newIndex);
}

// Redraws the preview for the given type, which need not be the open tab's. The buy button follows
// only when the type is the open one, and the caption goes by the open tab whatever the type.
void CustomizeScene::UpdateSkinVisuals(CustomizationType type) {
    const ZelmoraManager* hub = Hub();
    if (!hub) return;
    if (type == CustomizationType::Foods) {
        for (FoodItemMenu* food : spawnedFoods)
            if (food) food->SetSkin(selectedFoodIndex);
    } else {
        ShowFloor(selectedBackgroundIndex);
    }
    if (buyCustomizationButton && type == ActiveCustomizationType)
        buyCustomizationButton->SetItemIndex(type == CustomizationType::Foods ? selectedFoodIndex : selectedBackgroundIndex);
    // The caption names what is being looked at.
    if (panelRect) {
        if (Engine::Transform* label = panelRect->transform().Find("Caption/Label")) {
            std::string text;
            // Foods are captioned by their display name, floors by a number counted from 1, so the
            // floor at index 0 reads as number 1.
            if (ActiveCustomizationType == CustomizationType::Foods &&
                selectedFoodIndex < static_cast<int>(hub->gameConfig.allFoods.size()))
                text = hub->gameConfig.allFoods[static_cast<size_t>(selectedFoodIndex)].displayName;
            else
                text = ModalTexts::Format("FloorNumber", selectedBackgroundIndex + 1);
            label->gameObject().GetComponent<Engine::UIText>()->SetText("<b>" + text + "</b>");
        }
    }
}

// Lays the floor's picture over the preview window in a grid of tiles, replacing the previous
// grid. An index outside the configured backgrounds leaves the present floor as it is.
void CustomizeScene::ShowFloor(int backgroundIndex) {
    const ZelmoraManager* hub = Hub();
    if (!hub || !panelRect || backgroundIndex < 0 ||
        backgroundIndex >= static_cast<int>(hub->gameConfig.allBackgrounds.size()))
        return;
    Engine::Transform* floor = panelRect->transform().Find("Floor");
    if (!floor) return;
    for (Engine::UIImage* tile : floorPreview)
        if (tile) Engine::GameObject::Destroy(&tile->gameObject());
    // The list must not keep pointers to the tiles just destroyed, since the next call would
    // destroy them again.
    floorPreview.clear();
    const BackgroundConfig& background = hub->gameConfig.allBackgrounds[static_cast<size_t>(backgroundIndex)];
    const std::string sprite = ArtNames::Background(background.pseudoID);
    // The tile spans what its picture spans, as in the arena, scaled to the preview.
    glm::vec2 tile(std::max(1.0f, background.backgroundTexture.tileSize));
    // The sprite's own size takes over from the configured tileSize when the sprite can be found.
    // Both have a lower limit, 0.5 here and 1 above, which keeps the divisions below away from
    // zero and the number of tiles bounded.
    if (Engine::Application::IsOpen() && Engine::Application::Sprites().pageSize() > 0)
        if (const Engine::Sprite* s = Engine::Application::Sprites().Find(sprite)) tile = glm::max(s->WorldSize(), glm::vec2(0.5f));
    tile *= kPreviewUnit;
    // Rounded up with one to spare, so the grid always reaches past the far edge: a panel 1000
    // wide with tiles of 300 would get ceil(3.33) + 1 = 5 columns.
    const int columns = static_cast<int>(std::ceil(kPanelSize.x / tile.x)) + 1;
    const int rows = static_cast<int>(std::ceil(kPanelSize.y / tile.y)) + 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            Engine::RectTransform* t = Engine::RectTransform::Create("Tile", floor);
            // Places count from the window's top left corner, hence the negative y. With tiles of
            // 300 the first centres lie at 150 and 450; the extra unit of size makes neighbours
            // overlap, so no seam shows between them.
            t->Place({0.0f, 1.0f}, {(c + 0.5f) * tile.x, -(r + 0.5f) * tile.y}, tile + glm::vec2(1.0f));
            auto* image = t->gameObject().AddComponent<Engine::UIImage>();
            image->SetSprite(sprite);
            image->raycastTarget = false;
            floorPreview.push_back(image);
        }
}

// The count follows the open tab, which is why a change of tab has to reload the list; without a
// manager the list is empty.
int CustomizeScene::GetNumberOfCells(Engine::RecycledList&) {
    const ZelmoraManager* hub = Hub();
    if (!hub) return 0;
    return static_cast<int>(ActiveCustomizationType == CustomizationType::Foods ? hub->gameConfig.allFoods.size()
                                                                                : hub->gameConfig.allBackgrounds.size());
}

float CustomizeScene::GetCellViewSize(Engine::RecycledList&, int) { return CustomizeZelmoraCell::kWidth; }

// Both tabs use the same kind of cell under one identifier; SetData fills it for its row on each
// request, and a null cell is handed back as it is.
Engine::RecycledListCell* CustomizeScene::GetCellView(Engine::RecycledList& list, int dataIndex, int) {
    ZelmoraCellView* cell = ZelmoraCellView::ForRow(list, "SkinCell", "SkinCell", CustomizeZelmoraCell::Build, dataIndex);
    if (cell) cell->SetData();
    return cell;
}

}  // namespace Zelmora::Game
