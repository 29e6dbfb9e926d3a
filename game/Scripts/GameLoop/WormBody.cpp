/*
 * Draws a worm's body as a run of sprites read from its records, and leads from a touched object
 * back to its worm. Submit refreshes the cached pictures only when the library or the skin differs
 * from the last call, then sends each segment that may be in view to the batch.
 */
#include "game/Scripts/GameLoop/WormBody.h"

#include "engine/render/SpriteBatch.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "framework/Scripts/ZelmoraManager.h"
#include "game/Scripts/Art/ArtNames.h"
#include "game/Scripts/Configs/GameConfig.h"
#include "game/Scripts/GameLoop/WormController.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace Zelmora::Game {

WormController* WormBody::OwnerOf(const Engine::GameObject& object) {
    const auto* body = object.GetComponent<WormBody>();
    return body ? body->wormController : nullptr;
}

void WormBody::Submit(Engine::SpriteBatch& batch, const Engine::SpriteLibrary& library) {
    const WormController* worm = wormController;
    if (!worm || worm->bodyParts.empty()) return;
    if (resolvedIn != &library || resolvedSkin != worm->skinID) {
        palette.clear();
        if (ZelmoraManager* hub = ZelmoraManager::Ref) {
            const GameConfig& config = hub->gameConfig;
            const int count = ArtNames::WormBodyCount(config, worm->skinID);
            for (int k = 0; k < count; ++k) palette.push_back(&library.FindOrPlaceholder(ArtNames::WormBody(config, worm->skinID, k)));
        }
        // Without a hub or any picture for the skin, the placeholder keeps the palette filled:
        // front() and the modulo by its size below both need at least one entry.
        if (palette.empty()) palette.push_back(&library.Placeholder());
        resolvedIn = &library;
        resolvedSkin = worm->skinID;
    }
    // How far a segment's picture reaches from its centre in any turn, so a segment out of view
    // is passed over before its turn is worked out.
    const glm::vec2 size = palette.front()->WorldSize();
    // Half the diagonal: a 3 by 4 picture reaches 2.5 units.
    const float reach = 0.5f * std::sqrt(size.x * size.x + size.y * size.y);
    const auto count = palette.size();
    // The test runs before the decrement, so the unsigned index goes from size - 1 down to 0
    // without wrapping inside the loop.
    for (size_t i = worm->bodyParts.size(); i-- > 0;) {
        const WormBodyPart& part = worm->bodyParts[i];
        const glm::vec2 at(part.position.x, part.position.y);
        const float scale = std::max(std::abs(part.scale.x), std::abs(part.scale.y));
        if (!batch.MaySee(at, reach * scale)) continue;
        // Pictures repeat from the head: with three, segment 7 shows picture 1.
        batch.Draw({palette[i % count], at, glm::degrees(glm::roll(part.rotation)), {part.scale.x, part.scale.y},
                    Engine::Color::White(), kSortingOrder});
    }
}

}  // namespace Zelmora::Game
