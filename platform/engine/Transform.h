/*
 * Holds a local pose and plain pointers to the parent and children. World values are not stored
 * but worked out through the parents at each call, so a change to a parent shows in its children
 * at once. Links change through SetParent, DetachChild and the two friend classes.
 */
#pragma once
// Position, rotation and scale of a scene object, local to its parent, with the
// children in sibling order.

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

#include <string>
#include <vector>

namespace Platform::Engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : m_GameObject(owner) {}
    // Parents and children refer to a transform by its address, so a copy would carry links that
    // nobody points back to.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return m_GameObject; }

    Core::Vector3 localPosition() const { return m_LocalPosition; }
    Core::Quaternion localRotation() const { return m_LocalRotation; }
    Core::Vector3 localScale() const { return m_LocalScale; }
    Core::Vector3 localEulerAngles() const { return m_LocalRotation.eulerAngles(); }
    void SetLocalPosition(Core::Vector3 p) { m_LocalPosition = p; }
    void SetLocalRotation(Core::Quaternion q) { m_LocalRotation = q; }
    void SetLocalScale(Core::Vector3 s) { m_LocalScale = s; }
    void SetLocalEulerAngles(Core::Vector3 e) { m_LocalRotation = Core::Quaternion::Euler(e); }

    Core::Vector3 position() const;
    Core::Quaternion rotation() const;
    Core::Vector3 lossyScale() const;
    void SetPosition(Core::Vector3 world);
    void SetRotation(Core::Quaternion world);

    // Local to world and back, through the whole parent chain.
    Core::Vector3 TransformPoint(Core::Vector3 local) const;
    Core::Vector3 InverseTransformPoint(Core::Vector3 world) const;

    Transform* parent() const { return m_Parent; }
    // With worldPositionStays the object keeps its world pose; otherwise its local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    // This is the live list: code that may relink children while walking it must take a copy
    // first, as World does when it destroys an object.
    const std::vector<Transform*>& children() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Find(const std::string& childName) const;

private:
    friend class GameObject;
    friend class World;
    void DetachChild(Transform* child);

    // Must not be null, as SetParent and Find use it without a test.
    GameObject* m_GameObject;
    Core::Vector3 m_LocalPosition;
    Core::Quaternion m_LocalRotation;
    Core::Vector3 m_LocalScale = Core::Vector3::one();
    Transform* m_Parent = nullptr;
    // Does not own the children. Must agree with their m_Parent: a link changed on one side has to
    // change on the other.
    std::vector<Transform*> m_Children;
};

} // namespace Platform::Engine
