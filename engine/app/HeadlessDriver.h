// Drives the application without a window, for tests and tools: frames at the fixed frame time,
// touches, keys and taps on interface elements by path, objects read back, screenshots of any
// frame. It is the same application as the windowed game; only the input comes from here.
#pragma once

#include "engine/app/Application.h"
#include "engine/core/Input.h"

#include <filesystem>
#include <string_view>

namespace Zelmora::Engine {

class GameObject;

class HeadlessDriver {
public:
    // Opens the application headless (drawing into an offscreen renderer when rendering). Unless
    // a player folder was chosen already (Paths::SetPlayerDir), the run gets a fresh temporary one,
    // removed afterwards, so a test never reads or writes a real player's settings and saves.
    explicit HeadlessDriver(bool rendering = true, glm::ivec2 size = {1280, 720});
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    bool ok() const { return opened; }

    void RunFrames(int count) { Application::RunFrames(count); }
    // Frames at the fixed frame time until this much real (= frame) time has passed.
    void RunSeconds(float seconds);
    // Frames until the condition holds or maxFrames ran; answers whether it held.
    template <typename F>
    bool RunUntil(F&& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            RunFrames(1);
        }
        return condition();
    }

    // A finger: down, moved, up. The phase is seen by the next frame.
    void Touch(int fingerId, glm::vec2 screen, TouchPhase phase) { Input::InjectTouch(fingerId, screen, phase); }
    // A key press held for one frame.
    void PressKey(Key key);
    // Taps the interface element at this path; false (logged) when it is not there or covered.
    bool Tap(std::string_view path);

    // The object at this path in any loaded scene, or null.
    GameObject* Find(std::string_view path) const;
    // Draws the current state and writes it as PNG.
    bool Screenshot(const std::filesystem::path& file) { return Application::SaveScreenshotNow(file); }

private:
    bool opened = false;
    std::filesystem::path ownPlayerDir;
};

}  // namespace Zelmora::Engine
