// The stored profile as the game loads it: the text, then the live profile fitted to the shipped
// catalogue, saved again. A saved text must load again, and loading what was saved must change
// nothing more (the fitted profile is a fixed point), whatever the stored text held.
#include "fuzz/FuzzTarget.h"

#include "framework/Scripts/DataManager.h"
#include "game/Scripts/Configs/CatalogueLoader.h"

namespace {
using namespace Zelmora;

const Game::GameConfig& Catalogue() {
    static const Game::GameConfig config = [] {
        auto result = Game::CatalogueLoader::Load();
        FUZZ_CHECK(result.config.has_value());
        return *result.config;
    }();
    return config;
}

Game::GameData LoadAndSave(Game::GameData record) {
    Game::DataManager data;
    data.SetCatalogue(&Catalogue());
    data.LoadGameData(std::move(record));
    return data.SaveRecord();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    const std::string text(Fuzz::Text(data, size));
    if (!Game::GameData::IsValidProfileText(text)) return 0;
    auto record = Game::GameData::FromJson(text);
    if (!record) return 0;

    // The record alone: its text loads back to the same record.
    const std::string saved = record->ToJson();
    const auto reread = Game::GameData::FromJson(saved);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(reread->ToJson() == saved);

    // Through the live profile and the catalogue, twice.
    const Game::GameData once = LoadAndSave(*record);
    const auto onceText = Game::GameData::FromJson(once.ToJson());
    FUZZ_CHECK(onceText.has_value());
    const Game::GameData twice = LoadAndSave(*onceText);
    FUZZ_CHECK(twice.ToJson() == once.ToJson());
    return 0;
}
