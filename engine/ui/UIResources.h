// What the interface toolkit draws with: the sprite library its images look names up in, the
// default font of its texts, and the icons that "<sprite=N>" stands for in rich text. The
// application sets them once after building its art; tests set their own. Everything here may be
// missing: images then draw plain colour and texts lay out with a fixed-width stand-in.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Zelmora::Engine {

class Font;
class SpriteLibrary;
struct Sprite;

class UIResources {
public:
    static void SetSprites(const SpriteLibrary* library);
    static const SpriteLibrary* sprites() { return library; }
    // Bumped whenever the library changes, so images that cached a sprite look it up again.
    static int generation() { return libraryGeneration; }

    // The sprite of that name, or null (logged by the library) when missing or without a library.
    static const Sprite* FindSprite(std::string_view name);
    // A white square for plain colour, or null without a library.
    static const Sprite* White();

    static void SetDefaultFont(Font* font) { defaultFont = font; }
    static Font* DefaultFont() { return defaultFont; }

    // "<sprite=N>" in rich text draws this sprite, scaled to the line height.
    static void RegisterIcon(int index, std::string spriteName);
    static const Sprite* Icon(int index);
    static bool HasIcon(int index) { return icons.contains(index); }

    // Back to nothing, for tests.
    static void Reset();

private:
    static inline const SpriteLibrary* library = nullptr;
    static inline int libraryGeneration = 0;
    static inline Font* defaultFont = nullptr;
    static inline std::map<int, std::string> icons;
};

}  // namespace Zelmora::Engine
