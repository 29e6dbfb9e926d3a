/*
 * Makes up random handles from three string tables and a random letter case, and attaches name
 * tags to worms through a callback that the match display plugs in. GenerateNickname draws, cases
 * and records a name. CreatePlayerName reads the nickname already stored on the worm, so that must
 * be set before the tag is requested.
 */
#include "game/Scripts/GameLoop/GamertagFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/Scripts/GameLoop/WormController.h"

namespace Zelmora::Game {

using Engine::Random;

const std::array<std::string_view, 18> GamertagFactory::StartSyllables = {
    "ka", "mo", "zo", "li", "vi", "to", "sa", "be", "ra", "no", "chi", "ta", "ze", "fa", "ki", "jo", "mu", "lu"};
const std::array<std::string_view, 18> GamertagFactory::EndSyllables = {
    "na", "ra", "ko", "za", "chi", "shi", "li", "mi", "ta", "lo", "ne", "te", "mo", "ki", "zi", "vi", "po", "xo"};
// Three empty endings make a plain two-syllable name as likely as any one decorated ending.
const std::array<std::string_view, 15> GamertagFactory::RealisticAddons = {
    "", "", "", "_", ".", "123", "XD", "_YT", "TV", "_x", "xX", "_slk", "001", "vv", "pro"};

namespace {

// Names are ASCII; mapping case by hand keeps the result the same whatever locale the process runs in.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

template <typename Table>
std::string_view Pick(const Table& table) {
    // Range excludes its upper bound, so the draw is a valid index as long as the table is not
    // empty.
    return table[static_cast<size_t>(Random::Range(0, static_cast<int>(table.size())))];
}

}  // namespace

void GamertagFactory::Awake() { instance = this; }

void GamertagFactory::OnDestroy() {
    // A newer factory may have published itself already; its pointer must survive the end of this
    // one.
    if (instance == this) instance = nullptr;
}

std::string GamertagFactory::GenerateNickname() {
    std::string name;
    // The comparison is case-sensitive: with "kana" taken, "KANA" still counts as free.
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        std::string raw = Capitalize(Pick(StartSyllables));
        raw += Pick(EndSyllables);
        raw += Pick(RealisticAddons);
        name = ApplyRandomCase(raw);
        if (!usedNames.contains(name)) break;
    }
    usedNames.insert(name);
    return name;
}

std::string GamertagFactory::Capitalize(std::string_view s) {
    std::string result(s);
    if (!result.empty()) result[0] = Upper(result[0]);
    return result;
}

std::string GamertagFactory::ApplyRandomCase(std::string_view input) { return ApplyCase(input, Random::Range(0, 4)); }

std::string GamertagFactory::ApplyCase(std::string_view input, int caseIndex) {
    std::string result(input);
    switch (caseIndex) {
        case 0:
            for (char& c : result) c = Lower(c);
            return result;
        case 1:
            for (char& c : result) c = Upper(c);
            return result;
        case 2:
            // GenerateNickname passes text that is already capitalised, so this case returns it
            // unchanged, inner capitals included.
            return Capitalize(input);
        default:
            // "KanaTV" becomes "xKanaTVx" here, against "kanatv" for 0 and "KANATV" for 1.
            return "x" + Capitalize(input) + "x";
    }
}

void GamertagFactory::CreatePlayerName(Engine::GameObject& actor) {
    auto* worm = actor.GetComponent<WormController>();
    if (!worm) {
        Engine::Log::Warning("No worm on \"{}\" to give a name tag", actor.name);
        return;
    }
    // Calling an empty std::function throws, so without a callback the worm's nameTag is left as
    // it was.
    if (createNameTag) worm->nameTag = createNameTag(actor.transform(), worm->nickname);
}

}  // namespace Zelmora::Game
