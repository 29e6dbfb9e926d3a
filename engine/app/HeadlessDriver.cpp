/*
 * Opens the application without a window for the driver's lifetime and steps it by fixed frames,
 * injecting input between them. If no player folder is set, the constructor makes a temporary one
 * and the destructor deletes it; a folder set beforehand is left alone.
 */
#include "engine/app/HeadlessDriver.h"

#include "engine/core/LocalPreferences.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"

#include <cmath>
#include <string>
#include <system_error>

#include <unistd.h>

namespace Zelmora::Engine {

HeadlessDriver::HeadlessDriver(bool rendering, glm::ivec2 size) {
    if (!Paths::HasPlayerDir()) {
        static int serial = 0;
        // The process id keeps parallel processes apart, the counter several drivers within one.
        ownPlayerDir = std::filesystem::temp_directory_path() /
                       ("squirmix-run-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::error_code ec;
        std::filesystem::remove_all(ownPlayerDir, ec);
        std::filesystem::create_directories(ownPlayerDir, ec);
        Paths::SetPlayerDir(ownPlayerDir);
        LocalPreferences::Close();  // reopened in the new folder on first use
    }
    ApplicationOptions options;
    options.headless = true;
    options.headlessRendering = rendering;
    options.size = size;
    // Headless sound is the silent device; the sound service runs on it as in the game.
    options.audio = true;
    opened = Application::Open(options);
}

HeadlessDriver::~HeadlessDriver() {
    if (opened) Application::Close();
    if (!ownPlayerDir.empty()) {
        LocalPreferences::Close();
        Paths::SetPlayerDir({});
        std::error_code ec;
        std::filesystem::remove_all(ownPlayerDir, ec);
    }
}

void HeadlessDriver::RunSeconds(float seconds) {
    // A part of a frame counts as a whole one: 0.51 s is 30.6 frames and runs 31. The small
    // subtraction keeps rounding noise just above 30 from adding a 31st frame to half a second.
    RunFrames(static_cast<int>(std::ceil(seconds / Application::kHeadlessFrameTime - 1e-4f)));
}

void HeadlessDriver::PressKey(Key key) {
    Input::InjectKey(key, true);
    RunFrames(1);
    // Released after the frame, so that frame sees the key down and the release waits for the
    // next.
    Input::InjectKey(key, false);
}

bool HeadlessDriver::Tap(std::string_view path) {
    if (!EventSystem::current) {
        Log::Error("Cannot tap \"{}\": the scene has no event system", path);
        return false;
    }
    return EventSystem::current->Tap(path);
}

GameObject* HeadlessDriver::Find(std::string_view path) const { return SceneManager::Find(path); }

}  // namespace Zelmora::Engine
