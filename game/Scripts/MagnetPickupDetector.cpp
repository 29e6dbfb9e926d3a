/*
 * Passes food that enters the magnet's volume to the PlayerController on the volume's owner,
 * provided the owner is tagged PlayerHead; anything else that enters is ignored.
 */
#include "game/Scripts/MagnetPickupDetector.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "legacy/Scripts/PlayerController.h"

namespace Zelmora::Game {

void MagnetPickupDetector::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& object = other.gameObject();
    if (!magnetOwner || !magnetOwner->CompareTag("PlayerHead")) return;
    if (!object.CompareTag("Food") && !object.CompareTag("PlayerFood")) return;
    if (auto* player = magnetOwner->GetComponent<PlayerController>()) player->OnMagnetTriggerEnter(object);
}

}  // namespace Zelmora::Game
