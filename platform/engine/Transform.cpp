/*
 * Computes world poses from local ones by recursing through m_Parent, and turns world values back
 * into local ones when they are set. TransformPoint and InverseTransformPoint carry the position
 * logic that position and SetPosition build on. SetParent relinks both ends of the hierarchy, then
 * tells the owning object, so activation can follow the new parent.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Platform::Engine {

using Core::Quaternion;
using Core::Vector3;

Vector3 Transform::TransformPoint(Vector3 local) const
{
    Vector3 p = m_LocalRotation * Vector3::Scale(local, m_LocalScale) + m_LocalPosition;
    return m_Parent ? m_Parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const
{
    // Undoes TransformPoint in reverse: the parents first, then translation, rotation and scale.
    // An axis with scale 0 gives 0, not a division by zero.
    const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    const Vector3 unrotated = m_LocalRotation.inverse() * (inParent - m_LocalPosition);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, m_LocalScale.x), safeDiv(unrotated.y, m_LocalScale.y),
            safeDiv(unrotated.z, m_LocalScale.z)};
}

Vector3 Transform::position() const
{
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition;
}

Quaternion Transform::rotation() const
{
    return m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
}

Vector3 Transform::lossyScale() const
{
    return m_Parent ? Vector3::Scale(m_Parent->lossyScale(), m_LocalScale) : m_LocalScale;
}

void Transform::SetPosition(Vector3 world)
{
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quaternion world)
{
    m_LocalRotation = m_Parent ? m_Parent->rotation().inverse() * world : world;
}

void Transform::DetachChild(Transform* child)
{
    m_Children.erase(std::remove(m_Children.begin(), m_Children.end(), child), m_Children.end());
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* t = this; t; t = t->m_Parent) {
        if (t == ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    // IsChildOf counts the object itself, so making it its own parent is refused here too.
    if (parent == m_Parent || (parent && parent->IsChildOf(this))) {
        return; // no change, or a cycle
    }
    // The world pose and the active state depend on m_Parent, so they are read before the links
    // change.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = m_GameObject->activeInHierarchy();
    if (m_Parent) {
        m_Parent->DetachChild(this);
    }
    m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        // World scale 2 under a parent scale of 4 becomes local 0.5; under a parent scale of 0 the
        // world value is kept as it is.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        m_LocalScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    m_GameObject->OnParentChanged(wasActive);
}

Transform* Transform::root()
{
    Transform* t = this;
    while (t->m_Parent) {
        t = t->m_Parent;
    }
    return t;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return m_Children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const
{
    if (!m_Parent) {
        return m_GameObject->RootSiblingIndex();
    }
    const auto& s = m_Parent->m_Children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!m_Parent) {
        return;
    }
    auto& s = m_Parent->m_Children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The range is that of the list without this child: with three siblings, index 5 becomes 2,
    // the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::Find(const std::string& childName) const
{
    // Looks at direct children, not deeper ones, and takes the first match in sibling order,
    // active or not.
    for (Transform* c : m_Children) {
        if (c->m_GameObject->name() == childName) {
            return c;
        }
    }
    return nullptr;
}

} // namespace Platform::Engine
