// A reference to an object that may be destroyed while the reference lives. Every object carries
// a life token; a Handle watches the token and reads as null once the object is gone, which is
// how "if the target no longer exists" is written. Only handles outlive a frame, never raw pointers.
#pragma once

#include <memory>

namespace Zelmora::Engine {

// Owned by each object; destroyed (and so expired) when the object is destroyed.
using LifeToken = std::shared_ptr<const bool>;
inline LifeToken MakeLifeToken() { return std::make_shared<const bool>(true); }

template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object, const LifeToken& token) : target(object), life(token) {
        if (!object) life.reset();
    }
    template <typename U>
    Handle(const Handle<U>& other) : target(other.target), life(other.life) {}

    T* Get() const { return life.expired() ? nullptr : target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <typename U>
    bool operator==(const Handle<U>& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() { target = nullptr; life.reset(); }

private:
    template <typename U>
    friend class Handle;
    T* target = nullptr;
    std::weak_ptr<const bool> life;
};

}  // namespace Zelmora::Engine
