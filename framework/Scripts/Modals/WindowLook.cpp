/*
 * Builds the common pieces of the windows out of plain UI elements: root, body, wells, labels,
 * pictures, stat tiles and buttons. The file-local helpers create a placed or stretched element
 * and put an image or text on it; the public functions stack such elements into finished parts.
 * Later siblings draw over earlier ones, so the order of creation is the order of the layers and
 * must be kept. Some child names matter too, since Title and Caption find their labels by them.
 */
#include "framework/Scripts/Modals/WindowLook.h"

#include "framework/Scripts/Modals/BaseModal.h"
#include "framework/Scripts/Modals/TextShadow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISprites.h"
#include "engine/ui/UIText.h"

#include <string>

namespace Zelmora::Game {

using Engine::Color;
using Engine::RectTransform;
using Engine::Transform;
using Engine::UIImage;
using Engine::UISprites;
using Engine::UIText;

namespace {
constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Width of the border left visible around a window's face.
constexpr float kOutline = 8.0f;
// Height of the darker edge that shows below a button's face.
constexpr float kLip = 10.0f;

struct Shades {
    Color face;
    Color lip;
};

Shades ShadesOf(WindowLook::ButtonStyle style) {
    switch (style) {
        case WindowLook::ButtonStyle::Green: return {Color::Hex(0x3DD15F), Color::Hex(0x1F8A3B)};
        case WindowLook::ButtonStyle::Blue: return {Color::Hex(0x38A8FF), Color::Hex(0x1D64B8)};
        case WindowLook::ButtonStyle::Red: return {Color::Hex(0xFF5A5F), Color::Hex(0xA92A3A)};
        case WindowLook::ButtonStyle::Yellow: return {Color::Hex(0xFFC83A), Color::Hex(0xC27C0E)};
        case WindowLook::ButtonStyle::Purple: return {Color::Hex(0xA66BFF), Color::Hex(0x6233B8)};
    }
    // Reached only by a value that is none of the named styles.
    return {Color::White(), Color::Black()};
}

// A rounded panel image on a new element, tinted color; drawn only, never hit.
UIImage* Rounded(RectTransform& rect, Color color, float cornerScale = 1.0f) {
    auto* image = rect.gameObject().AddComponent<UIImage>();
    image->SetSliced(UISprites::kRoundedPanel, UISprites::kRoundedPanelBorder, cornerScale);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// Fills the parent. The offsets are insets from its lower left and upper right edges, so positive
// values shrink the element and negative ones let it reach beyond the parent, as the window's
// shadow does.
RectTransform* Stretched(std::string_view name, Transform& parent, glm::vec2 minOffset = {}, glm::vec2 maxOffset = {}) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Stretch(minOffset, maxOffset);
    return rect;
}

// The position is measured from the parent's centre, not from a corner.
RectTransform* Centred(std::string_view name, Transform& parent, glm::vec2 position, glm::vec2 size) {
    RectTransform* rect = RectTransform::Create(name, &parent);
    rect->Place(kCentre, position, size);
    return rect;
}

UIText* Text(RectTransform& rect, std::string_view text, float fontSize, Color color) {
    auto* label = rect.gameObject().AddComponent<UIText>();
    label->SetText(text);
    label->fontSize = fontSize;
    // A long text may shrink to half the requested size to fit its box: a 56-unit title goes down
    // to 28.
    label->autoSize = true;
    label->minFontSize = fontSize * 0.5f;
    label->color = color;
    return label;
}

// The shadow of a label that is about to be made at the same place: an earlier sibling, so it
// draws under the label, a few units lower.
void ShadowFor(UIText& label, RectTransform& shadowRect, float opacity) {
    auto* text = shadowRect.gameObject().AddComponent<UIText>();
    text->color = Color(0.04f, 0.05f, 0.18f, opacity);
    auto* shadow = shadowRect.gameObject().AddComponent<TextShadow>();
    shadow->label = Engine::HandleOf(&label);
    shadow->opacity = opacity;
    // Copies text and size at once instead of waiting for the component's Start. It has to come
    // after label and opacity are set, because Follow reads both.
    shadow->Follow();
}
}  // namespace

RectTransform* WindowLook::Root(std::string_view name, Transform* parent, Engine::CanvasGroup** group) {
    RectTransform* root = RectTransform::Create(name, parent);
    root->Stretch();
    auto* canvasGroup = root->gameObject().AddComponent<Engine::CanvasGroup>();
    // The group is added in any case; the out pointer is only for callers that want to keep it,
    // and may be null.
    if (group) *group = canvasGroup;
    return root;
}

RectTransform* WindowLook::Body(RectTransform& root, glm::vec2 size, std::string_view title) {
    RectTransform* body = Centred("Body", root.transform(), {0.0f, -20.0f}, size);
    // On a screen too small for it the window is drawn smaller, title ribbon and shadow included.
    auto* fit = root.gameObject().AddComponent<Engine::ScaleToFit>();
    fit->content = body;
    fit->margin = kFitMargin;

    // The shadow sits low and wide, as if the window floated a little above the screen.
    RectTransform* shadow = Stretched("Shadow", body->transform(), {-40.0f, -64.0f}, {-40.0f, -8.0f});
    auto* shadowImage = shadow->gameObject().AddComponent<UIImage>();
    shadowImage->SetSliced(UISprites::kShadow, UISprites::kShadowBorder, 1.6f);
    shadowImage->color = Color(1.0f, 1.0f, 1.0f, 0.9f);
    shadowImage->raycastTarget = false;

    // The outline takes taps, so a tap on the window itself never reaches the dimmed background.
    auto* outline = Rounded(*Stretched("Outline", body->transform()), kOutlineColor, 1.4f);
    outline->raycastTarget = true;
    Rounded(*Stretched("Face", body->transform(), glm::vec2(kOutline), glm::vec2(kOutline)), kBodyColor, 1.2f);
    // A faint lighter upper half reads as light falling on the face.
    RectTransform* gloss = RectTransform::Create("Gloss", &body->transform());
    gloss->SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
    // Together with the shift below, this leaves the outline's width free at the left, right and
    // top, while the lower edge stays on the 55% line. In a 940 by 620 body the gloss is 924 wide
    // and 271 high (279 less 8).
    gloss->SetSizeDelta({-2.0f * kOutline, -kOutline});
    gloss->SetAnchoredPosition({0.0f, -kOutline * 0.5f});
    Rounded(*gloss, Color(1.0f, 1.0f, 1.0f, 0.07f), 1.2f);

    // Without a title there is no ribbon at all, and Title answers null for such a body.
    if (!title.empty()) {
        RectTransform* ribbon = RectTransform::Create("TitleBar", &body->transform());
        ribbon->Place({0.5f, 1.0f}, {0.0f, 0.0f}, {size.x * kTitleBarShare, 108.0f});
        Rounded(*ribbon, Color::Hex(0xB5560B), 1.0f);
        // The bottom inset of 8 leaves a strip of the darker ribbon showing as its lower edge.
        Rounded(*Stretched("Face", ribbon->transform(), {0.0f, kLip * 0.8f}, {0.0f, 0.0f}), kRibbonColor, 1.0f);
        RectTransform* shine = RectTransform::Create("Shine", &ribbon->transform());
        shine->SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
        shine->SetSizeDelta({-24.0f, -8.0f});
        Rounded(*shine, Color(1.0f, 1.0f, 1.0f, 0.22f), 0.6f);
        // The label must stay "Title" under "TitleBar", the path that Title looks up.
        Label(ribbon->transform(), "Title", "<b>" + std::string(title) + "</b>", 56.0f, {0.0f, 6.0f},
              {size.x * kTitleBarShare - 40.0f, 90.0f});
    }
    return body;
}

RectTransform* WindowLook::Well(Transform& parent, std::string_view name, glm::vec2 position, glm::vec2 size) {
    RectTransform* well = Centred(name, parent, position, size);
    Rounded(*well, kWellColor, 1.0f);
    return well;
}

UIText* WindowLook::Label(Transform& parent, std::string_view name, std::string_view text, float fontSize,
                          glm::vec2 position, glm::vec2 size, Color color, bool shadow) {
    // The shadow's element is made before the label so that it draws beneath, but it can only be
    // linked once the label exists.
    RectTransform* under = shadow ? Centred(std::string(name) + "Shadow", parent, position + glm::vec2(0.0f, -4.0f), size)
                                  : nullptr;
    UIText* label = Text(*Centred(name, parent, position, size), text, fontSize, color);
    if (under) ShadowFor(*label, *under, 0.55f);
    return label;
}

// The image comes without a sprite, which the caller sets on the returned pointer. The sprite
// keeps its proportions inside the given size.
UIImage* WindowLook::Picture(Transform& parent, std::string_view name, glm::vec2 position, glm::vec2 size) {
    auto* image = Centred(name, parent, position, size)->gameObject().AddComponent<UIImage>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

WindowLook::StatTile WindowLook::MakeStatTile(Transform& parent, std::string_view name, glm::vec2 position,
                                              glm::vec2 size, std::string_view caption) {
    RectTransform* tile = Well(parent, name, position, size);
    Transform& t = tile->transform();
    // Everything vertical scales with the tile's height. At 200 the icon is 82 square, centred 50
    // above the middle; the value is 53 units large in a 60-high box at -16, and the caption 23 in
    // a 34-high box at -69.
    const float h = size.y;
    UIImage* icon = Picture(t, "Icon", {0.0f, 0.25f * h}, glm::vec2(0.41f * h));
    UIText* value = Label(t, "Value", "0", 0.265f * h, {0.0f, -0.08f * h}, {size.x - 20.0f, 0.3f * h});
    Label(t, "Caption", caption, 0.115f * h, {0.0f, -0.345f * h}, {size.x - 16.0f, 0.17f * h}, kSoftTextColor, false);
    // The value starts as "0" and the icon empty; the caller fills both through these pointers.
    return {tile, icon, value};
}

Engine::Button* WindowLook::MakeButton(Transform& parent, std::string_view name, std::string_view caption,
                                       ButtonStyle style, glm::vec2 position, glm::vec2 size) {
    const Shades shades = ShadesOf(style);
    RectTransform* root = Centred(name, parent, position, size);
    auto* lip = Rounded(*root, shades.lip, 1.0f);
    // The lip covers the whole button, so it takes the taps for all of it, while the face above it
    // is never hit.
    lip->raycastTarget = true;
    auto* face = Rounded(*Stretched("Face", root->transform(), {0.0f, kLip}, {0.0f, 0.0f}), shades.face, 1.0f);
    RectTransform* shine = RectTransform::Create("Shine", &root->transform());
    shine->SetAnchors({0.0f, 0.6f}, {1.0f, 1.0f});
    shine->SetSizeDelta({-20.0f, -8.0f});
    Rounded(*shine, Color(1.0f, 1.0f, 1.0f, 0.25f), 0.6f);

    auto* button = root->gameObject().AddComponent<Engine::Button>();
    // The button's visual feedback goes to the face, not to the lip that receives the taps.
    button->SetTargetGraphic(face);
    button->pressedScale = 0.94f;
    // Both text boxes lose 18 units of height, but the label's sits 4 higher: on a 100-high button
    // the shadow spans 10 to 92 and the label 14 to 96. The shadow is created first to draw
    // beneath.
    RectTransform* under = Stretched("LabelShadow", root->transform(), {16.0f, kLip}, {16.0f, 8.0f});
    RectTransform* label = Stretched("Label", root->transform(), {16.0f, kLip + 4.0f}, {16.0f, 4.0f});
    ShadowFor(*Text(*label, "<b>" + std::string(caption) + "</b>", size.y * 0.42f, kTextColor), *under, 0.35f);
    return button;
}

Engine::Button* WindowLook::CloseButton(RectTransform& body, BaseModal& window) {
    RectTransform* root = RectTransform::Create("CloseButton", &body.transform());
    root->Place({1.0f, 1.0f}, {-18.0f, -18.0f}, {100.0f, 100.0f});
    auto* rim = root->gameObject().AddComponent<UIImage>();
    rim->SetSprite(UISprites::kCircle);
    rim->color = Color::Hex(0x8E1B2A);
    // The larger inset at the bottom leaves more of the dark rim showing there, like the lip of
    // the other buttons.
    auto* faceRect = Stretched("Face", root->transform(), {8.0f, 12.0f}, {8.0f, 6.0f});
    auto* face = faceRect->gameObject().AddComponent<UIImage>();
    face->SetSprite(UISprites::kCircle);
    face->color = Color::Hex(0xFF5A5F);
    face->raycastTarget = false;
    auto* button = root->gameObject().AddComponent<Engine::Button>();
    button->SetTargetGraphic(face);
    button->pressedScale = 0.9f;
    // Named "Label" like a normal caption, so Caption finds the cross as well.
    RectTransform* cross = Stretched("Label", root->transform(), {0.0f, 6.0f}, {0.0f, 0.0f});
    Text(*cross, "<b>X</b>", 52.0f, kTextColor);
    BaseModal* target = &window;
    // Goes through the virtual CloseModal, so a derived window's override applies and a window
    // with interactableBg off ignores the click. The pointer is held as it is, so the window must
    // exist for as long as the button can be clicked.
    button->Listen(button->onClick, [target] { target->CloseModal(); });
    return button;
}

// The title was set with bold tags around it, so a caller that replaces the text has to add them
// again to keep the weight. Its shadow picks up the change by itself.
UIText* WindowLook::Title(RectTransform& body) {
    Transform* title = body.transform().Find("TitleBar/Title");
    return title ? title->gameObject().GetComponent<UIText>() : nullptr;
}

// Null when the button has no direct "Label" child, as one not built here may not.
UIText* WindowLook::Caption(Engine::Button& button) {
    Transform* label = button.transform().Find("Label");
    return label ? label->gameObject().GetComponent<UIText>() : nullptr;
}

}  // namespace Zelmora::Game
