/*
 * Writes the running build's version into a text label on each enable, caching the label it finds
 * on its own object.
 */
#include "game/Scripts/VersionLabel.h"

#include "engine/app/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIText.h"

namespace Zelmora::Game {

void VersionLabel::OnEnable() {
    if (!labelText) labelText = gameObject().GetComponent<Engine::UIText>();
    if (labelText) labelText->SetText("Version " + Engine::Device::ApplicationVersion());
}

}  // namespace Zelmora::Game
