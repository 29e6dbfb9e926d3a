/*
 * Adds in 64 bits, then caps: 95 plus 10 with limit 100 gives 100.
 */
#include "game/Scripts/Rules/ProgressCounter.h"

#include <algorithm>
#include <cstdint>

namespace Zelmora::Game {

int ProgressCounter::AddCapped(int progress, int amount, int limit) {
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(progress) + amount, limit));
}

}  // namespace Zelmora::Game
