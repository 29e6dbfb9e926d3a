/*
 * Factories that fill a ValueTweenCore, hand it to TweenManager through Start and return a weak
 * handle. The transform factories pair a read and a write function and pass them through Vector
 * for a whole vector or Axis for one component; both end in To, which takes the value type from
 * the getter. Rotations call To directly because they work on quaternions.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Transform.h"

namespace Zelmora::Engine {

namespace {
using ReadVector = glm::vec3 (*)(const Transform&);
using WriteVector = void (*)(Transform&, const glm::vec3&);

// Lambdas without captures convert to plain function pointers, so Vector and Axis can take any of
// these pairs and copy them into the tween's own closures.
constexpr ReadVector kPosition = [](const Transform& t) { return t.GetPosition(); };
constexpr WriteVector kSetPosition = [](Transform& t, const glm::vec3& v) { t.SetPosition(v); };
constexpr ReadVector kLocalPosition = [](const Transform& t) { return t.GetLocalPosition(); };
constexpr WriteVector kSetLocalPosition = [](Transform& t, const glm::vec3& v) { t.SetLocalPosition(v); };
constexpr ReadVector kLocalScale = [](const Transform& t) { return t.GetLocalScale(); };
constexpr WriteVector kSetLocalScale = [](Transform& t, const glm::vec3& v) { t.SetLocalScale(v); };
constexpr ReadVector kEuler = [](const Transform& t) { return t.GetEulerAngles(); };
constexpr WriteVector kSetEuler = [](Transform& t, const glm::vec3& v) { t.SetEulerAngles(v); };
constexpr ReadVector kLocalEuler = [](const Transform& t) { return t.GetLocalEulerAngles(); };
constexpr WriteVector kSetLocalEuler = [](Transform& t, const glm::vec3& v) { t.SetLocalEulerAngles(v); };
}  // namespace

// A negative duration counts as 0. The handle must be made before core is moved into the manager,
// since core is empty afterwards.
Tween Tween::Start(std::shared_ptr<TweenCore> core, float duration) {
    core->duration = std::max(0.0f, duration);
    Tween handle{std::weak_ptr<TweenCore>(core)};
    TweenManager::Add(std::move(core));
    return handle;
}

// Running from 0 to 1 makes the value itself the eased progress.
Tween Tween::Custom(float duration, std::function<void(float)> onProgress) {
    return Value(0.0f, 1.0f, duration, std::move(onProgress));
}

// The wait is the duration of a float tween that has no setter; the callback is stored as its end
// action. from is fixed here because there is no getter to read a start from.
Tween Tween::DelayedCall(float seconds, std::function<void()> callback, bool realTime) {
    auto core = std::make_shared<ValueTweenCore<float>>();
    core->from = 0.0f;
    core->endAction = std::move(callback);
    core->ease = Eases::Linear;
    core->realTime = realTime;
    return Start(std::move(core), seconds);
}

Tween Tween::Vector(Transform& transform, ReadVector read, WriteVector write, const glm::vec3& end, float duration) {
    // The closures outlive this call, so they hold the transform's address and copies of the
    // function pointers. SetTarget then ties the tween to the transform those closures use.
    Transform* t = &transform;
    return To([t, read] { return read(*t); }, [t, write](glm::vec3 v) { write(*t, v); }, end, duration)
        .SetTarget(transform);
}

// One axis of a vector; the other two are read again at every step, so tweens of two axes of the
// same vector do not fight.
Tween Tween::Axis(Transform& transform, ReadVector read, WriteVector write, int axis, float end, float duration) {
    Transform* t = &transform;
    // Returns a single float, so To builds a float tween even though the transform stores a
    // vector.
    return To([t, read, axis] { return read(*t)[axis]; },
              [t, read, write, axis](float value) {
                  // With y at 2 now, an x step to 5 writes (5, 2, z) and keeps whatever another
                  // tween has just put in y.
                  glm::vec3 v = read(*t);
                  v[axis] = value;
                  write(*t, v);
              },
              end, duration)
        .SetTarget(transform);
}

// Writes all three components at every step, so it competes with a MoveX or MoveY running on the
// same transform.
Tween Tween::Move(Transform& t, const glm::vec3& end, float d) { return Vector(t, kPosition, kSetPosition, end, d); }
Tween Tween::MoveX(Transform& t, float end, float d) { return Axis(t, kPosition, kSetPosition, 0, end, d); }
Tween Tween::MoveY(Transform& t, float end, float d) { return Axis(t, kPosition, kSetPosition, 1, end, d); }
Tween Tween::LocalMove(Transform& t, const glm::vec3& end, float d) {
    return Vector(t, kLocalPosition, kSetLocalPosition, end, d);
}
Tween Tween::LocalMoveX(Transform& t, float end, float d) { return Axis(t, kLocalPosition, kSetLocalPosition, 0, end, d); }
Tween Tween::LocalMoveY(Transform& t, float end, float d) { return Axis(t, kLocalPosition, kSetLocalPosition, 1, end, d); }
Tween Tween::Scale(Transform& t, const glm::vec3& end, float d) { return Vector(t, kLocalScale, kSetLocalScale, end, d); }
// The axes share the end value but keep their own starts: (1, 2, 1) scaled to 3 ends at (3, 3, 3).
Tween Tween::Scale(Transform& t, float end, float d) { return Scale(t, glm::vec3(end), d); }
Tween Tween::ScaleX(Transform& t, float end, float d) { return Axis(t, kLocalScale, kSetLocalScale, 0, end, d); }
Tween Tween::ScaleY(Transform& t, float end, float d) { return Axis(t, kLocalScale, kSetLocalScale, 1, end, d); }
// Works on the z angle as a number, not along the shorter arc: from a reading of 350 to an end of
// 10 it turns back through 340 degrees.
Tween Tween::RotateZ(Transform& t, float degrees, float d) { return Axis(t, kEuler, kSetEuler, 2, degrees, d); }
Tween Tween::LocalRotateZ(Transform& t, float degrees, float d) {
    return Axis(t, kLocalEuler, kSetLocalEuler, 2, degrees, d);
}

// The getter returns a quaternion, so To picks a quaternion tween, which Vector's glm::vec3
// functions could not provide.
Tween Tween::Rotate(Transform& transform, const glm::quat& end, float duration) {
    Transform* t = &transform;
    return To([t] { return t->GetRotation(); }, [t](glm::quat q) { t->SetRotation(q); }, end, duration)
        .SetTarget(transform);
}

// Same scheme as Rotate, but reading and writing the rotation relative to the parent.
Tween Tween::LocalRotate(Transform& transform, const glm::quat& end, float duration) {
    Transform* t = &transform;
    return To([t] { return t->GetLocalRotation(); }, [t](glm::quat q) { t->SetLocalRotation(q); }, end, duration)
        .SetTarget(transform);
}

}  // namespace Zelmora::Engine
