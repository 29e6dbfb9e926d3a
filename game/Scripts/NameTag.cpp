/*
 * A name label that can be handed from one followed object to the next. Initialize sets the name
 * and target and wipes what the last use left, MarkAsPlayer then recolours it for the player, and
 * OnReturned lets go of the target. MarkAsPlayer has to come after Initialize, which puts the
 * ordinary colour back.
 */
#include "game/Scripts/NameTag.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "framework/Scripts/Modals/WindowLook.h"

namespace Zelmora::Game {

namespace {
constexpr glm::vec2 kTagSize{360.0f, 44.0f};
constexpr Engine::Color kOthersColor{1.0f, 1.0f, 1.0f, 0.92f};
constexpr Engine::Color kPlayerColor = Engine::Color::Hex(0x7CFF6B);
}  // namespace

Engine::GameObject* NameTag::Build(Engine::Transform* parent) {
    Engine::RectTransform* root = Engine::RectTransform::Create("NameTag", parent);
    // The pivot is the middle of the bottom edge, so the tag stands above the point it is placed
    // at.
    root->Place({0.0f, 0.0f}, {0.0f, 0.0f}, kTagSize, {0.5f, 0.0f});
    auto* tag = root->gameObject().AddComponent<NameTag>();
    tag->rect = root;
    tag->nameText = WindowLook::Label(root->transform(), "Name", "", 28.0f, {0.0f, 0.0f}, kTagSize, kOthersColor);
    return &root->gameObject();
}

void NameTag::Initialize(std::string_view playerName, Engine::GameObject* followed) {
    name = std::string(playerName);
    // A null object gives an empty handle, so the tag then follows nothing.
    target = followed ? followed->GetHandle() : Engine::Handle<Engine::GameObject>();
    isPlayer = false;
    if (nameText) {
        nameText->SetText(name);
        nameText->color = kOthersColor;
    }
    transform().SetLocalScale(glm::vec3(1.0f));
}

void NameTag::MarkAsPlayer() {
    isPlayer = true;
    if (nameText) nameText->color = kPlayerColor;
}

void NameTag::OnReturned() {
    target = {};
    isPlayer = false;
}

}  // namespace Zelmora::Game
