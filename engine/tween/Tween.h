// A handle to one tween, and the factories that start them. A tween moves a value from where it
// is when the tween starts to an end value over a duration, with the default ease (OutQuad) unless
// told otherwise; it starts in the next tween step and is gone (its handle inactive) once it has
// completed or been killed.
//
//   Tween::To([&] { return bar.value; }, [&](float v) { bar.value = v; }, 0.6f, 0.3f).SetTarget(bar);
//   Tween::LocalMoveY(icon, 15.0f, 0.4f).SetRelative().SetLoops(-1, LoopType::Yoyo);
//   Tween::DelayedCall(2.0f, [] { EndUnzoom(); });
//
// The transform factories bind the tween to the transform's object, so it dies with it; other
// tweens get SetTarget from their caller (interface images bind to their component).
#pragma once

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/ValueTweenCore.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Zelmora::Engine {

class Transform;

class Tween : public TweenOptions<Tween> {
public:
    Tween() = default;
    // Any handle, a sequence's included, can be kept as a plain Tween.
    Tween(const TweenHandle& other) : TweenOptions<Tween>(CoreOf(other)) {}

    // From what getter reads at the start to end. The value type is the getter's: float, int,
    // glm::vec2/3/4, glm::quat.
    template <typename Getter, typename Setter>
    static Tween To(Getter getter, Setter setter, std::decay_t<std::invoke_result_t<Getter&>> end, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        auto core = std::make_shared<ValueTweenCore<T>>();
        core->getter = std::move(getter);
        core->setter = std::move(setter);
        core->endSetting = end;
        return Start(std::move(core), duration);
    }
    // A value with no owner: from and to fixed, each point handed to onValue.
    template <typename T>
    static Tween Value(T from, std::type_identity_t<T> to, float duration,
                       std::function<void(std::type_identity_t<T>)> onValue) {
        auto core = std::make_shared<ValueTweenCore<T>>();
        core->from = from;
        core->setter = std::move(onValue);
        core->endSetting = to;
        return Start(std::move(core), duration);
    }
    // onProgress gets the eased progress, 0 to 1 (beyond, for the overshooting eases).
    static Tween Custom(float duration, std::function<void(float)> onProgress);
    // Runs callback after seconds of game time (or real time); completing it early runs it too,
    // killing it does not. Linear, so its elapsed time reads true.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool realTime = false);

    // World position, and one axis of it.
    static Tween Move(Transform& transform, const glm::vec3& end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    // Position relative to the parent.
    static Tween LocalMove(Transform& transform, const glm::vec3& end, float duration);
    static Tween LocalMoveX(Transform& transform, float end, float duration);
    static Tween LocalMoveY(Transform& transform, float end, float duration);
    // Local scale: all three axes, the same factor on all three, or one axis.
    static Tween Scale(Transform& transform, const glm::vec3& end, float duration);
    static Tween Scale(Transform& transform, float end, float duration);
    static Tween ScaleX(Transform& transform, float end, float duration);
    static Tween ScaleY(Transform& transform, float end, float duration);
    // Rotation along the shorter arc to a world or local rotation.
    static Tween Rotate(Transform& transform, const glm::quat& end, float duration);
    static Tween LocalRotate(Transform& transform, const glm::quat& end, float duration);
    // The angle about z in degrees, as a plain number: −360 relative turns a full circle, and an
    // incremental loop keeps turning.
    static Tween RotateZ(Transform& transform, float degrees, float duration);
    static Tween LocalRotateZ(Transform& transform, float degrees, float duration);

private:
    explicit Tween(std::weak_ptr<TweenCore> core) : TweenOptions<Tween>(std::move(core)) {}
    static Tween Start(std::shared_ptr<TweenCore> core, float duration);
    using ReadVector = glm::vec3 (*)(const Transform&);
    using WriteVector = void (*)(Transform&, const glm::vec3&);
    static Tween Vector(Transform& transform, ReadVector read, WriteVector write, const glm::vec3& end, float duration);
    static Tween Axis(Transform& transform, ReadVector read, WriteVector write, int axis, float end, float duration);
};

}  // namespace Zelmora::Engine
