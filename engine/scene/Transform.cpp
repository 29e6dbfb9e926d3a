/*
 * Turns local position, rotation and scale into world values on demand, and world values back into
 * local ones. Local setters store the value and call MarkDirty; the const getters climb the parent
 * chain and cache what they work out. World setters first convert through the parent, then go
 * through the local setters. Without a parent, world and local values are the same, so those paths
 * skip the conversion.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Zelmora::Engine {

void Transform::MarkDirty() {
    ++stamp;
    if (dirty && rotationDirty && scaleDirty) return;  // descendants are all dirty already
    dirty = rotationDirty = scaleDirty = true;
    for (Transform* c : children) c->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    localRotation = q;
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale = s;
    MarkDirty();
}

glm::vec3 Transform::GetLocalEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

const glm::mat4& Transform::LocalToWorld() const {
    if (dirty) {
        // Translation times rotation times scale, written out: the rotation's columns scaled, the
        // position last. Multiplying the three matrices gives the same values, as every other term
        // of those products is a zero or a one, at many times the cost.
        const glm::mat3 r = glm::mat3_cast(localRotation);
        glm::mat4 local(glm::vec4(r[0] * localScale.x, 0.0f), glm::vec4(r[1] * localScale.y, 0.0f),
                        glm::vec4(r[2] * localScale.z, 0.0f), glm::vec4(localPosition, 1.0f));
        if (parent) {
            // This call must come before the test below: it brings the parent's worldIsIdentity up
            // to date along with its matrix.
            const glm::mat4& above = parent->LocalToWorld();
            // Holders that stay at the origin unturned (a worm's segments) need no product at all.
            if (!parent->worldIsIdentity) local = above * local;
        }
        worldMatrix = local;
        worldIsIdentity = worldMatrix == glm::mat4(1.0f);
        dirty = false;
    }
    return worldMatrix;
}

glm::vec3 Transform::GetPosition() const {
    if (!parent) return localPosition;
    return glm::vec3(LocalToWorld()[3]);
}

void Transform::SetPosition(const glm::vec3& p) {
    // The parent's whole transform is undone: under an unturned parent at (10, 0, 0) with scale 2,
    // world (14, 0, 0) is stored as local (2, 0, 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

glm::quat Transform::GetRotation() const {
    if (!parent) return localRotation;
    if (rotationDirty) {
        worldRotation = parent->GetRotation() * localRotation;
        rotationDirty = false;
    }
    return worldRotation;
}

void Transform::SetRotation(const glm::quat& q) {
    // World is parent times local, so the parent's inverse goes on the left; quaternion products
    // depend on order. With the parent at 90 degrees about z, a wanted 120 is stored as 30.
    SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * q : q);
}

glm::vec3 Transform::GetEulerAngles() const { return glm::degrees(glm::eulerAngles(GetRotation())); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

glm::vec3 Transform::GetLossyScale() const {
    if (!parent) return localScale;
    if (scaleDirty) {
        // Multiplied axis by axis, so the skew that a turned child gets under an unevenly scaled
        // parent is not represented.
        worldScale = parent->GetLossyScale() * localScale;
        scaleDirty = false;
    }
    return worldScale;
}

void Transform::SetUp(const glm::vec3& up) {
    // The angle is measured from +y, counter-clockwise: up (1, 0, 0) gives atan2(-1, 0), or -90
    // degrees, which turns +y onto +x. The whole rotation is replaced, so an earlier tilt about x
    // or y is lost.
    const float angle = std::atan2(-up.x, up.y);
    SetRotation(glm::angleAxis(angle, glm::vec3(0, 0, 1)));
}

void Transform::Rotate(float degreesZ) {
    SetLocalRotation(localRotation * glm::angleAxis(glm::radians(degreesZ), glm::vec3(0, 0, 1)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Refusing itself and its descendants keeps the hierarchy free of cycles; the upward walks in
    // root, IsChildOf and LocalToWorld would not end in one.
    if (newParent == parent || newParent == this || (newParent && newParent->IsChildOf(this))) return;
    // Read before the links change, because these getters work through the current parent.
    const glm::vec3 worldPos = GetPosition();
    const glm::quat worldRot = GetRotation();
    const glm::vec3 worldScale = GetLossyScale();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    // Forced through even when this one is dirty already, so the stamp moves on.
    dirty = rotationDirty = scaleDirty = false;
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // A world scale of 6 under a new parent scaled by 2 is stored as 3. Where the parent's
        // scale is zero, the world value is stored undivided.
        const glm::vec3 parentScale = parent ? parent->GetLossyScale() : glm::vec3(1.0f);
        SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z));
    }
    // Comes last, so the owner is told once the new parent and the final local values are in
    // place.
    owner->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent) return 0;
    auto it = std::find(parent->children.begin(), parent->children.end(), this);
    return static_cast<int>(it - parent->children.begin());
}

// The index counts positions with this one taken out: in A, B, C, moving A to 1 gives B, A, C. A
// negative or too large index means the end, which SetAsLastSibling relies on.
void Transform::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& list = parent->children;
    std::erase(list, this);
    if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
    list.insert(list.begin() + index, this);
}

// Goes down one level per name; among siblings with equal names the first in order is taken, with
// no return to try the others. An empty path answers this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children)
            if (c->gameObject().name == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent) t = t->parent;
    return t;
}

}  // namespace Zelmora::Engine
