/*
 * Assembles what the player sees on top of the arena during a match. Build works in one pass over
 * two canvases, one for the interface and a lower one for labels that follow arena points, and
 * also adds the camera shaker, the arena boosters and the minimap's follower. The finished pieces
 * are handed to the objects that use them later: GameScene, MatchLayout, the name factory and the
 * touch manager. Those receivers must exist before Build runs, because it looks each of them up
 * only once.
 */
#include "game/Scripts/GameLoop/MatchDisplay.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "framework/Scripts/Modals/WindowLook.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Animations/SpeedAnimation.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/GameScene.h"
#include "game/Scripts/GameLoop/GamertagFactory.h"
#include "game/Scripts/GameLoop/MatchLayout.h"
#include "game/Scripts/GameLoop/TweenShaker.h"
#include "game/Scripts/GameLoop/WorldBooster.h"
#include "game/Scripts/ModeGoalPanel.h"
#include "legacy/Scripts/BoosterUIButton.h"
#include "legacy/Scripts/BoostersManager.h"
#include "game/Scripts/KillAnnouncer.h"
#include "game/Scripts/Managers/TouchInputManager.h"
#include "game/Scripts/MinimapFollow.h"
#include "game/Scripts/MinimapView.h"
#include "game/Scripts/NameTag.h"
#include "game/Scripts/NameTagManager.h"
#include "game/Scripts/WorldNumberIndicator.h"
#include "legacy/Scripts/CrownController.h"

namespace Zelmora::Game {

using Engine::GameObject;
using Engine::RectTransform;

namespace {

// The boost button shown under the boost finger: a bright ring around the speed booster's icon.
void BuildBoostButton(Engine::Transform& ui, TouchInputManager& touches) {
    // Stands in when no ZelmoraManager exists, so the icon lookup below has a config to read;
    // being static, it is constructed once and reused by later builds.
    static const GameConfig defaults;
    const GameConfig& config = ZelmoraManager::Ref ? ZelmoraManager::Ref->gameConfig : defaults;
    RectTransform* holder = RectTransform::Create("BoostButtonArea", &ui);
    holder->Stretch();
    RectTransform* button = RectTransform::Create("SpeedUpButton", &holder->transform());
    button->Place({0.0f, 0.0f}, {0.0f, 0.0f}, {170.0f, 170.0f});
    auto* ring = button->gameObject().AddComponent<Engine::UIImage>();
    ring->SetSprite(Engine::UISprites::kCircle);
    ring->color = Engine::Color::Hex(0xFFD54F, 0.45f);
    // The ring lies under the finger that boosts, so it stays out of pointer hits and cannot take
    // the touch for itself.
    ring->raycastTarget = false;
    WindowLook::Picture(button->transform(), "Icon", {0.0f, 0.0f}, {110.0f, 110.0f})
        ->SetSprite(ArtNames::BoosterIcon(config, BoosterType::SpeedBooster));
    button->gameObject().AddComponent<SpeedAnimation>()->spriteRenderer = ring;
    // The button starts hidden; the touch manager receives both the object and its rectangle,
    // which lets it show the button and move it to the finger.
    button->gameObject().SetActive(false);
    touches.speedUpButtonUI.buttonGO = button->gameObject().GetHandle();
    touches.speedUpButtonUI.buttonRect = Engine::HandleOf(button);
}

// The name factory of the scene being built (its Awake, which publishes it, runs after the build).
GamertagFactory* FindGamertags() {
    // Searches the scene's objects because GamertagFactory::instance is still unset, or left from
    // elsewhere, at this point. The first factory found wins, and null means that worms go without
    // tags.
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    if (!scene) return nullptr;
    for (GameObject* object : scene->AllObjects())
        if (auto* factory = object->GetComponent<GamertagFactory>()) return factory;
    return nullptr;
}

}  // namespace

void MatchDisplay::RegisterTemplates() { NameTagManager::RegisterTemplate(); }

// Expects scene.matchLayout to be set and the controller to carry its TouchInputManager already. A
// missing layout, name factory, touch manager or player is tolerated: the step that needs it is
// skipped and the rest is still built.
void MatchDisplay::Build(GameScene& scene, GameObject& controller, Engine::Camera& camera, GameObject* player) {
    RegisterTemplates();
    Engine::Canvas* display = Engine::Canvas::Create("MatchDisplay", {1920.0f, 1080.0f}, 0.5f);
    display->minimumSize = MatchLayout::kMinimumCanvas;
    MatchLayout* layout = scene.matchLayout;
    display->sortingOrder = kDisplaySortingOrder;
    Engine::Transform& ui = display->transform();

    // The camera shakes on deaths nearby.
    camera.gameObject().AddComponent<TweenShaker>();

    // Name tags and floating numbers follow arena points but are drawn under the interface.
    Engine::Canvas* labels = Engine::Canvas::Create("ArenaLabels", display->referenceResolution, display->matchWidthOrHeight);
    // The labels canvas copies the reference resolution, match value and minimum size of the
    // interface canvas, so both scale alike and a tag keeps its size relative to the interface.
    labels->minimumSize = display->minimumSize;
    labels->sortingOrder = kArenaLabelsSortingOrder;
    RectTransform* tags = RectTransform::Create("NameTags", &labels->transform());
    tags->Stretch();
    RectTransform* numbers = RectTransform::Create("Numbers", &labels->transform());
    numbers->Stretch();
    // Both fields are class-wide and outlive the scene, so each build has to point them at its own
    // canvas; otherwise new numbers would still refer to the previous match's layer.
    WorldNumberIndicator::labelLayer = numbers->gameObject().GetHandle();
    WorldNumberIndicator::labelCanvas = labels;
    auto* nameTags = labels->gameObject().AddComponent<NameTagManager>();
    nameTags->mainCamera = &camera;
    nameTags->nameTagContainer = &tags->transform();
    nameTags->canvas = labels;
    scene.nameTagManager = nameTags;
    if (GamertagFactory* gamertags = FindGamertags()) {
        // Runs after the build, when a worm asks for its tag. It holds a plain pointer to the tag
        // manager, which therefore has to stay alive for as long as the factory may call it.
        gamertags->createNameTag = [nameTags](Engine::Transform& actor, const std::string& name) {
            NameTag* tag = nameTags->CreateNameTag(actor.gameObject(), name);
            // The manager may return no tag; the worm then gets an empty handle.
            return tag ? tag->gameObject().GetHandle() : Engine::Handle<GameObject>();
        };
    }

    CrownController::Build();

    // A soft backdrop under the ranking's rows (on the interface above), so they read over any floor.
    RectTransform* backdrop = RectTransform::Create("LeaderboardBackdrop", &ui);
    backdrop->Place({1.0f, 1.0f}, {-14.0f, -16.0f}, {332.0f, 372.0f}, {1.0f, 1.0f});
    auto* panel = backdrop->gameObject().AddComponent<Engine::UIImage>();
    panel->SetSliced(Engine::UISprites::kRoundedPanel, Engine::UISprites::kRoundedPanelBorder, 1.0f);
    panel->color = Engine::Color(0.04f, 0.06f, 0.16f, 0.5f);
    // The backdrop is decoration only, so touches on this corner pass through it.
    panel->raycastTarget = false;

    scene.modeGoalPanel = ModeGoalPanel::Build(ui);
    // The layout keeps the rectangles of the pieces built here, so a new piece that it should
    // arrange needs the same kind of registration.
    if (layout) {
        layout->backdrop = backdrop;
        layout->goal = scene.modeGoalPanel->gameObject().GetComponent<RectTransform>();
    }

    // The booster bar along the bottom, one button per booster in type order.
    auto* boosters = controller.AddComponent<BoostersManager>();
    RectTransform* bar = RectTransform::Create("IngameBoosters", &ui);
    bar->Place({0.5f, 0.0f}, {0.0f, 100.0f}, {5.0f * kBoosterButtonSpacing, kBoosterButtonSize});
    boosters->ingameBoostersParent = &bar->gameObject();
    if (layout) layout->boosters = bar;
    for (int i = 0; i < BoostersManager::kBoosterCount; ++i) {
        // Subtracting 2 centres a row of five on the bar: button 0 sits two spacings left of the
        // middle, button 2 at 0 and button 4 two spacings right. Another number of boosters would
        // need a new offset here and a new factor in the bar's width above.
        const float x = (static_cast<float>(i) - 2.0f) * kBoosterButtonSpacing;
        boosters->boosterButtons[static_cast<size_t>(i)] =
            BoosterUIButton::Build(bar->transform(), static_cast<BoosterType>(i), {x, 0.0f}, kBoosterButtonSize);
    }
    // Called after the loop, once the parent and the button array are filled in.
    boosters->DisplayInitialBoostersAtStart();

    // One arena booster of each kind; each shows up at a random place after its first wait.
    GameObject* pickups = GameObject::Create("ArenaBoosters");
    // The loop index doubles as the BoosterType, here and for the buttons, so the enum values must
    // run from 0 without gaps.
    for (int i = 0; i < BoostersManager::kBoosterCount; ++i) WorldBooster::Build(&pickups->transform(), static_cast<BoosterType>(i));

    scene.killAnnouncer = KillAnnouncer::Build(ui);
    if (layout) layout->banner = scene.killAnnouncer->gameObject().GetComponent<RectTransform>();

    GameObject* follow = GameObject::Create("MinimapCamera");
    follow->transform().SetPosition({0.0f, 0.0f, -20.0f});
    auto* minimapFollow = follow->AddComponent<MinimapFollow>();
    // Without a player the follower keeps its default target, and the minimap is still built
    // around it.
    if (player) minimapFollow->target = player->GetHandle();
    MinimapView* minimap = MinimapView::Build(ui, *minimapFollow);
    if (layout) layout->minimap = minimap->gameObject().GetComponent<RectTransform>();

    // A controller without a touch manager gets no boost button, since nothing would drive it.
    if (auto* touches = controller.GetComponent<TouchInputManager>()) BuildBoostButton(ui, *touches);
}

}  // namespace Zelmora::Game
