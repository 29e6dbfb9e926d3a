#include "framework/Scripts/Utils/Screenshot.h"

#include "engine/app/Application.h"
#include "engine/app/Device.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"

namespace Zelmora::Game {

void Screenshot::Update() {
    if (Engine::Input::GetKeyDown(Engine::Key::K)) Capture();
}

bool Screenshot::Capture() {
    fileName = "screenshot " + Engine::Device::NewIdentifier() + ".png";
    const std::string file = path + fileName;
    // Drawing now leaves the frame in the renderer, so an enlarged copy reads the same pixels.
    if (!Engine::Application::SaveScreenshotNow(file)) return false;
    if (size > 1 && !Engine::Application::Device().SaveScreenshot(file, size)) return false;
    Engine::Log::Info("Screenshot Taken {}{}", path, fileName);
    return true;
}

}  // namespace Zelmora::Game
