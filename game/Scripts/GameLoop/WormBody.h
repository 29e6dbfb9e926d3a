// The scene side of a worm's segments: the component on the worm's segment holder
// (`bodyPartsHolder`, a root object at the origin). That object carries the body's tag
// ("PlayerBody" or "BotBody"), the worm layer and one ChainCollider with a volume per segment,
// which the worm keeps in step with its records; so a head that touches any segment hears the
// holder, and OwnerOf names the worm it belongs to. WormBody draws the segments from the worm's
// records, tail first, so each lies under the one before it and all of them under the head.
// Hiding the holder hides the body and takes its volumes out of the world.
#pragma once

#include "engine/render/SpriteListRenderer.h"

#include <vector>

namespace Zelmora::Engine {
class ChainCollider;
class GameObject;
struct Sprite;
}  // namespace Zelmora::Engine

namespace Zelmora::Game {

class WormController;

class WormBody : public Engine::SpriteListRenderer {
public:
    // Segments draw beneath their head (a step above) and over the floor and food.
    static constexpr int kSortingOrder = 10;

    WormController* wormController = nullptr;
    Engine::ChainCollider* volumes = nullptr;

    // The worm whose body the object is, or null for anything else (a head included).
    static WormController* OwnerOf(const Engine::GameObject& object);

    void Submit(Engine::SpriteBatch& batch, const Engine::SpriteLibrary& library) override;

private:
    // The skin's segment pictures, looked up by name once per library and skin, not per frame.
    std::vector<const Engine::Sprite*> palette;
    const Engine::SpriteLibrary* resolvedIn = nullptr;
    int resolvedSkin = -1;
};

}  // namespace Zelmora::Game
