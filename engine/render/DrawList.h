// The list of things of one kind the render phase draws: every one now enabled on an active
// object, in the order they became so (the order of drawing among equal draw orders). The sprite
// renderers and the sprite lists each keep one; a member joins on enable and leaves on disable or
// destruction, and leaving keeps the others' order.
#pragma once

#include <algorithm>
#include <vector>

namespace Zelmora::Engine {

template <typename T>
class DrawList {
public:
    static const std::vector<T*>& All() { return Members(); }

    void Join(T* member) {
        if (listed) return;
        Members().push_back(member);
        listed = true;
    }
    void Leave(T* member) {
        if (!listed) return;
        auto& all = Members();
        all.erase(std::find(all.begin(), all.end(), member));
        listed = false;
    }

private:
    static std::vector<T*>& Members() {
        static std::vector<T*> members;
        return members;
    }
    bool listed = false;
};

}  // namespace Zelmora::Engine
