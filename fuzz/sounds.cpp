// The sound definitions as the sound bank renders them at start-up: any text loads as sounds or
// as silence with a line, in bounded time and memory (libFuzzer's limits catch a definition that
// would render for ever).
#include "fuzz/FuzzTarget.h"

#include "engine/audio/SoundBank.h"

using namespace Zelmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Quiet();
    Engine::SoundBank bank;
    bank.LoadFromText(Fuzz::Text(data, size), "sounds.json");
    for (const auto& name : bank.Names()) bank.Get(name);
    return 0;
}
