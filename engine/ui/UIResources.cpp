/*
 * Keeps the toolkit's shared drawing resources in static state, and moves a generation counter
 * with each library change so UIImage can tell when its cached sprite pointer is stale.
 */
#include "engine/ui/UIResources.h"

#include "engine/render/SpriteLibrary.h"

namespace Zelmora::Engine {

void UIResources::SetSprites(const SpriteLibrary* value) {
    library = value;
    ++libraryGeneration;
}

const Sprite* UIResources::FindSprite(std::string_view name) {
    return library ? library->Find(name) : nullptr;
}

const Sprite* UIResources::White() { return library ? &library->White() : nullptr; }

void UIResources::RegisterIcon(int index, std::string spriteName) { icons[index] = std::move(spriteName); }

const Sprite* UIResources::Icon(int index) {
    const auto it = icons.find(index);
    return it == icons.end() ? nullptr : FindSprite(it->second);
}

void UIResources::Reset() {
    library = nullptr;
    // Counts on instead of restarting at 0, so a generation remembered from before the reset can't
    // match a later library.
    ++libraryGeneration;
    defaultFont = nullptr;
    icons.clear();
}

}  // namespace Zelmora::Engine
