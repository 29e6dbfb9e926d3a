/*
 * Builds a demonstration scene in code: a dotted floor with 240 circling balls, and over it a
 * canvas with a title, a wallet, a button and a long list. Registration comes first and hands the
 * art painters, the two text icons and the scene builder to the engine; the builder fills the
 * scene when it is loaded. A press then runs the button's listener, which raises the counter,
 * plays a sound, bounces the button and rewrites the wallet. The counter and the sound bank live
 * at file scope, outside the scene's objects.
 */
#include "tests/engine/app/Showcase.h"

#include "engine/app/Application.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Clock.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/RecycledListCell.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIResources.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"

#include <cmath>
#include <memory>
#include <string>

namespace Zelmora::Engine {

namespace {
// Raised by the button's listener and set back to 0 by BuildScene, so a reload starts both the
// count and the wallet's sum afresh.
int presses = 0;
// Null until Register fills it, hence the listener's test before it plays a sound.
std::unique_ptr<SoundBank> sounds;

constexpr const char* kBall = "showcase/ball";
constexpr const char* kFloor = "showcase/floor";
constexpr const char* kCoin = "showcase/coin";
constexpr const char* kGem = "showcase/gem";
constexpr const char* kPanel = UISprites::kRoundedPanel;
constexpr glm::vec4 kPanelBorder = UISprites::kRoundedPanelBorder;

void RegisterArt() {
    SpriteLibrary& lib = Application::Sprites();
    // Painted in white and pale grey because BuildScene gives each ball's renderer a palette
    // colour; strong colours here would muddy that tint.
    lib.Register({kBall, {64, 64}, 64.0f, glm::vec2(0.5f), [](Painter& p) {
                      p.FillCircle({32, 32}, 30, Paint::Radial({24, 22}, 36, {{0.0f, Color::Hex(0xFFFFFF)}, {0.35f, Color::Hex(0xFFFFFF, 0.95f)}, {1.0f, Color::Hex(0xB8B8C8)}}));
                  }});
    // 128 pixels at 32 to the unit make a tile 4 units wide, which is the step between tiles in
    // BuildScene. Change one and the floor shows gaps or overlaps.
    lib.Register({kFloor, {128, 128}, 32.0f, glm::vec2(0.5f), [](Painter& p) {
                      p.FillRect({0, 0}, {128, 128}, Color::Hex(0x1B2A3A));
                      // Dots sit at 16, 48, 80 and 112, half a step from each edge, so the spacing
                      // of 32 carries on across the seam: 112 to 128 + 16 = 144.
                      for (int i = 0; i < 4; ++i)
                          for (int j = 0; j < 4; ++j)
                              p.FillCircle({16.0f + 32.0f * i, 16.0f + 32.0f * j}, 3.0f, Color::Hex(0x2C4259));
                  }, true});
    lib.Register({kCoin, {64, 64}, 64.0f, glm::vec2(0.5f), [](Painter& p) {
                      p.FillCircle({32, 32}, 30, Color::Hex(0xC98A12));
                      p.FillCircle({32, 32}, 25, Paint::Linear({20, 10}, {44, 54}, {{0.0f, Color::Hex(0xFFE27A)}, {1.0f, Color::Hex(0xF2B021)}}));
                      p.StrokeCircle({32, 32}, 18, 3, Color::Hex(0xD9951A));
                  }});
    lib.Register({kGem, {64, 64}, 64.0f, glm::vec2(0.5f), [](Painter& p) {
                      const glm::vec2 outline[] = {{14, 22}, {24, 8}, {40, 8}, {50, 22}, {32, 58}};
                      p.FillPolygon(outline, Paint::Linear({14, 8}, {50, 58}, {{0.0f, Color::Hex(0x9BE7FF)}, {1.0f, Color::Hex(0x2F7BEA)}}));
                      const glm::vec2 facet[] = {{24, 8}, {40, 8}, {32, 22}};
                      p.FillPolygon(facet, Color::Hex(0xFFFFFF, 0.55f));
                  }});
    // These numbers are the ones the texts name: <sprite=1> shows the coin and <sprite=2> the gem.
    UIResources::RegisterIcon(1, kCoin);
    UIResources::RegisterIcon(2, kGem);
}

// Balls circling over the floor: many sprites of one atlas, drawn in one batch.
class Orbit : public Component {
public:
    float radius = 1.0f;
    float speed = 1.0f;
    float phase = 0.0f;
    glm::vec2 centre{0.0f};
    void Update() override {
        // The angle comes from the absolute clock rather than from a sum of frame steps, so a long
        // frame makes a ball jump ahead on its circle but never drift off it.
        const float a = phase + speed * static_cast<float>(Clock::time);
        transform().SetPosition({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0.0f});
    }
};

// Keeps pointers to the parts that change from row to row, so that refilling a cell needs no
// component lookup.
class RowCell : public RecycledListCell {
public:
    UIText* label = nullptr;
    UIImage* background = nullptr;
};

class Rows : public Component, public IRecycledListDataSource {
public:
    int GetNumberOfCells(RecycledList&) override { return 1000; }
    // With the list's spacing of 8, rows start 84 + 8 = 92 units apart.
    float GetCellViewSize(RecycledList&, int) override { return 84.0f; }
    RecycledListCell* GetCellView(RecycledList& list, int dataIndex, int) override {
        // The lambda builds a blank cell and sets only what is the same for each row. The cast to
        // RowCell holds because cells named "row" are made here; another kind of cell needs a name
        // of its own.
        auto* cell = static_cast<RowCell*>(list.GetCellView("row", [](Transform* parent) -> RecycledListCell* {
            RectTransform* rt = RectTransform::Create("Row", parent);
            auto* bg = rt->gameObject().AddComponent<UIImage>();
            bg->SetSliced(kPanel, kPanelBorder, 0.5f);
            auto* c = rt->gameObject().AddComponent<RowCell>();
            c->cellIdentifier = "row";
            c->background = bg;
            RectTransform* text = RectTransform::Create("Label", &rt->transform());
            text->Stretch({24, 0}, {24, 0});
            c->label = text->gameObject().AddComponent<UIText>();
            c->label->fontSize = 34;
            c->label->horizontalAlignment = UIText::HorizontalAlign::Left;
            return c;
        }));
        // Set on each call, outside the lambda, because a recycled cell still carries the colour
        // and text of its former row. Index 0 gives "Row 1" with 10 coins, index 999 gives "Row
        // 1000" with 10000.
        cell->background->color = dataIndex % 2 ? Color::Hex(0x2E3F66) : Color::Hex(0x26355A);
        cell->label->SetText("Row " + std::to_string(dataIndex + 1) + "    <sprite=1> " + std::to_string((dataIndex + 1) * 10));
        return cell;
    }
};

void BuildScene(Scene&) {
    presses = 0;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 9.0f;
    camera->backgroundColor = Color::Hex(0x101820);

    // Nine by five tiles with centres from -16 to 16 and -8 to 8 cover 36 by 20 units around the
    // origin.
    for (int x = -4; x <= 4; ++x)
        for (int y = -2; y <= 2; ++y) {
            GameObject* tile = GameObject::Create("Floor");
            tile->transform().SetPosition({x * 4.0f, y * 4.0f, 0.0f});
            tile->AddComponent<SpriteRenderer>(kFloor, -10);
        }
    const Color palette[] = {Color::Hex(0xFF6B6B), Color::Hex(0xFFD93D), Color::Hex(0x6BCB77), Color::Hex(0x4D96FF),
                             Color::Hex(0xC77DFF)};
    for (int i = 0; i < 240; ++i) {
        GameObject* ball = GameObject::Create("Ball");
        // The order i runs from 0 to 239, so overlapping balls have a fixed order among themselves
        // and stay above the floor at -10.
        auto* r = ball->AddComponent<SpriteRenderer>(kBall, i);
        r->color = palette[i % 5];
        // Four sizes, 0.35 to 0.65. The radius below grows from 1.0 to about 7.69, and as speed
        // and colour both follow i % 5, balls of one colour turn at one speed.
        const float s = 0.35f + 0.1f * static_cast<float>(i % 4);
        ball->transform().SetLocalScale({s, s, 1.0f});
        auto* orbit = ball->AddComponent<Orbit>();
        orbit->centre = {-6.0f, 0.0f};
        orbit->radius = 1.0f + 0.028f * static_cast<float>(i);
        orbit->speed = 0.4f + 0.15f * static_cast<float>(i % 5);
        orbit->phase = static_cast<float>(i) * 0.7f;
        // Puts the ball on its circle at once; until its first regular Update it would otherwise
        // sit at the origin.
        orbit->Update();
    }

    EventSystem::Create();
    Canvas* canvas = Canvas::Create("Canvas", {1920.0f, 1080.0f}, 0.5f);
    Transform* root = &canvas->transform();

    RectTransform* title = RectTransform::Create("Title", root);
    title->Place({0.5f, 1.0f}, {0, -70}, {1400, 100});
    auto* titleText = title->gameObject().AddComponent<UIText>();
    titleText->fontSize = 64;
    titleText->SetText("Squirmix engine showcase");

    RectTransform* wallet = RectTransform::Create("Wallet", root);
    wallet->Place({0.0f, 1.0f}, {330, -170}, {560, 90});
    auto* walletBg = wallet->gameObject().AddComponent<UIImage>();
    walletBg->SetSliced(kPanel, kPanelBorder, 0.5f);
    walletBg->color = Color::Hex(0x000000, 0.45f);
    RectTransform* walletLabel = RectTransform::Create("Label", &wallet->transform());
    walletLabel->Stretch();
    auto* walletText = walletLabel->gameObject().AddComponent<UIText>();
    walletText->fontSize = 46;
    walletText->SetText("<sprite=1> 150     <sprite=2> 25");

    RectTransform* button = RectTransform::Create("PlayButton", root);
    button->Place({0.0f, 0.0f}, {330, 170}, {420, 140});
    auto* buttonBg = button->gameObject().AddComponent<UIImage>();
    buttonBg->SetSliced(kPanel, kPanelBorder, 1.0f);
    buttonBg->color = Color::Hex(0x35C46A);
    auto* play = button->gameObject().AddComponent<Button>();
    RectTransform* buttonLabel = RectTransform::Create("Label", &button->transform());
    buttonLabel->Stretch();
    auto* buttonText = buttonLabel->gameObject().AddComponent<UIText>();
    buttonText->fontSize = 56;
    buttonText->SetText("PLAY");
    Transform* buttonTransform = &button->transform();
    play->Listen(play->onClick, [buttonTransform, walletText] {
        ++presses;
        if (sounds) Application::Audio().PlayOneShot(sounds->Get("ButtonUI"));
        // A second press can come within the 0.45 seconds of the bounce. The running sequence is
        // dropped and the scale put back to 1 first, or the new bounce would start from a
        // half-grown button and fight the old one. SetTarget below is what lets KillAll find the
        // sequence by its object.
        TweenManager::KillAll(buttonTransform->gameObject(), false);
        buttonTransform->SetLocalScale(glm::vec3(1.0f));
        Sequence::Create()
            .Append(Tween::Scale(*buttonTransform, 1.15f, 0.1f).SetEase(Ease::OutSine))
            .Append(Tween::Scale(*buttonTransform, 1.0f, 0.35f).SetEase(Ease::OutElastic))
            .SetTarget(buttonTransform->gameObject());
        // Computed from the counter, not from the text shown: the first press gives 160, the
        // second 170.
        walletText->SetText("<sprite=1> " + std::to_string(150 + presses * 10) + "     <sprite=2> 25");
    });

    RectTransform* listPanel = RectTransform::Create("ListPanel", root);
    listPanel->Place({1.0f, 0.5f}, {-420, -40}, {720, 820});
    auto* listBg = listPanel->gameObject().AddComponent<UIImage>();
    listBg->SetSliced(kPanel, kPanelBorder, 1.0f);
    listBg->color = Color::Hex(0x18223A, 0.92f);
    RecycledList* list = RecycledList::Create("List", &listPanel->transform());
    list->gameObject().GetComponent<RectTransform>()->Stretch({20, 20}, {20, 20});
    list->spacing = 8.0f;
    auto* rows = list->gameObject().AddComponent<Rows>();
    list->SetDataSource(rows);
}
}  // namespace

void Showcase::Register() {
    RegisterArt();
    // A repeated Register keeps the loaded bank, while the art and the scene are registered again.
    if (!sounds) {
        sounds = std::make_unique<SoundBank>();
        sounds->Load(Paths::Data("sounds.json"));
    }
    SceneManager::RegisterScene(kSceneName, 0, BuildScene);
}

int Showcase::pressCount() { return presses; }

}  // namespace Zelmora::Engine
