// One running game per player folder. Two games on one folder would interleave their saves (each
// writing its own profile over the other's), so the first start holds an exclusive lock on the
// folder for as long as it runs; a second start finds it held, says the game is already running
// and stops before it reads or writes anything there. The lock is the system's: it goes with the
// process, however that ends, so a crashed game never blocks the next start.
#pragma once

#include <filesystem>

namespace Zelmora::Engine {

class InstanceLock {
public:
    enum class Outcome { Held, HeldElsewhere };

    // Takes the lock on `folder` (made when missing) until Release or the end of the process.
    // A folder that cannot even be opened counts as held: nothing can be written there anyway,
    // and the stores then say so.
    static Outcome Take(const std::filesystem::path& folder);
    static void Release();
};

}  // namespace Zelmora::Engine
