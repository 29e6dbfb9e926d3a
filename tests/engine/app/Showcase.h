// A small scene that shows the engine at work before the game's own screens exist: a field of
// sprites drawn in batches, texts with inline currency icons, a button that bounces and clicks
// when pressed, and a scrolling list of a thousand rows that only builds the rows it shows.
// It lives beside its test, which takes its screenshot headless: the engine library carries
// nothing that only a test uses.
#pragma once

#include <string_view>

namespace Zelmora::Engine {

class Showcase {
public:
    static constexpr std::string_view kSceneName = "Showcase";
    // Registers the scene and its art; call before Application::BuildArt.
    static void Register();
    // How many times the button was pressed since the scene loaded.
    static int pressCount();
};

}  // namespace Zelmora::Engine
