// A setting of a collider that game code writes as a plain field (`radius = 2`, `listens = true`,
// `radius *= f`) and reads as one, which also raises its collider's "written" flag. The physics
// step reads every enabled collider at every step, and nearly all of them still hold what they
// held: with the flag down it need not compare each setting with what the world was told.
#pragma once

namespace Zelmora::Engine {

template <typename T>
class ColliderField {
public:
    ColliderField(bool& written, const T& value) : written(&written), value(value) {}
    ColliderField(const ColliderField&) = delete;

    operator const T&() const { return value; }
    const T& get() const { return value; }

    ColliderField& operator=(const T& v) {
        value = v;
        *written = true;
        return *this;
    }
    ColliderField& operator=(const ColliderField& other) { return *this = other.value; }
    template <typename U>
    ColliderField& operator*=(const U& factor) {
        return *this = static_cast<T>(value * factor);
    }
    template <typename U>
    ColliderField& operator+=(const U& delta) {
        return *this = static_cast<T>(value + delta);
    }
    template <typename U>
    ColliderField& operator-=(const U& delta) {
        return *this = static_cast<T>(value - delta);
    }
    template <typename U>
    ColliderField& operator|=(const U& bits) {
        return *this = static_cast<T>(value | bits);
    }
    template <typename U>
    ColliderField& operator&=(const U& bits) {
        return *this = static_cast<T>(value & bits);
    }

private:
    bool* written;
    T value;
};

}  // namespace Zelmora::Engine
