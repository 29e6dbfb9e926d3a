// The catalogue loader on any text: it refuses with one line or answers a catalogue, and a
// catalogue it answers is one a new player's profile can be made from.
#include "fuzz/FuzzTarget.h"

#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/CatalogueLoader.h"

using namespace Zelmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const auto result = Game::CatalogueLoader::LoadText(Fuzz::Text(data, size));
    FUZZ_CHECK(result.config.has_value() == result.error.empty());
    if (!result.config) return 0;
    Game::DataManager profile;
    profile.SetCatalogue(&*result.config);
    profile.InitializeBaseData();
    const auto saved = Game::GameData::FromJson(profile.SaveRecord().ToJson());
    FUZZ_CHECK(saved.has_value());
    return 0;
}
