// For a component on a pooled object that has to reset itself: the pool calls OnTaken after the
// object is placed and active (a fresh build wakes first, then hears OnTaken too), and OnReturned
// while it is still active, just before it is switched off and put away. Inherit it beside
// Component: class Marker : public Component, public Poolable.
#pragma once

namespace Zelmora::Engine {

class Poolable {
public:
    virtual ~Poolable() = default;
    virtual void OnTaken() {}
    virtual void OnReturned() {}
};

}  // namespace Zelmora::Engine
