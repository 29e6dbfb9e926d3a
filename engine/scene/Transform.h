// Where an object is: local position, rotation and scale under a parent, with the world values
// derived and cached until something above changes. Rotations are glm quaternions so the game's
// rotation arithmetic (turning towards an input, the angle between two rotations) reads as written.
// Every GameObject owns exactly one Transform; children are kept in sibling order.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Zelmora::Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner; }

    // Local values, relative to the parent.
    const glm::vec3& GetLocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& GetLocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& GetLocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 GetLocalEulerAngles() const;           // degrees
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World values.
    glm::vec3 GetPosition() const;
    void SetPosition(const glm::vec3& p);
    glm::quat GetRotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 GetEulerAngles() const;                // degrees
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 GetLossyScale() const;
    glm::vec3 GetUp() const { return GetRotation() * glm::vec3(0, 1, 0); }
    glm::vec3 GetRight() const { return GetRotation() * glm::vec3(1, 0, 0); }
    void SetUp(const glm::vec3& up);                 // turns about z so that up points this way
    void Translate(const glm::vec3& worldDelta) { SetPosition(GetPosition() + worldDelta); }
    void Rotate(float degreesZ);                     // about the local z axis

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    const glm::mat4& LocalToWorld() const;
    // Moves on with every change to this transform's world values (its own local values, any
    // parent's, a new parent) made after its world matrix was last worked out (TransformPoint,
    // LocalToWorld, a child's world values). A reader that reads those values and the stamp may keep
    // what it derived from them for as long as the stamp stands.
    uint64_t changeStamp() const { return stamp; }

    // Hierarchy.
    Transform* GetParent() const { return parent; }
    // Keeps the world position, rotation and scale when worldPositionStays, else the local ones.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // A descendant by a path of names, "Panel/Button/Label"; null when absent.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    Transform* root();

private:
    friend class GameObject;
    void MarkDirty();

    GameObject* owner;
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    // World values derived on demand and kept until something above or here changes. Each has
    // its own flag, and a dirty flag means the same flag is dirty in every descendant.
    mutable glm::mat4 worldMatrix{1.0f};
    mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale{1.0f};
    mutable bool worldIsIdentity = true;  // worldMatrix, when it is not dirty
    mutable bool dirty = true;
    mutable bool rotationDirty = true;
    mutable bool scaleDirty = true;
    uint64_t stamp = 0;
};

}  // namespace Zelmora::Engine
