/*
 * Creates scene objects and handles changes to their activity, parent and components. Changes that
 * can affect activation update the object's own state first and then call
 * World::RefreshActivation, so the world sees the new state.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace Platform::Engine {

GameObject::GameObject(std::string name) : m_Name(std::move(name)), m_Transform(this) {}

GameObject::GameObject(CreateKey, std::string name) : GameObject(std::move(name)) {}

GameObject::~GameObject() = default;

std::shared_ptr<GameObject> GameObject::Create(std::string name, Transform* parent)
{
    auto go = std::make_shared<GameObject>(CreateKey{}, std::move(name));
    // A child joins its parent's scene; a root goes where SceneManager puts new objects.
    go->m_Scene = parent ? parent->gameObject()->m_Scene : SceneManager::SceneForNewObjects();
    World::Instance().Register(go);
    if (parent) {
        go->m_Transform.SetParent(parent, false);
    }
    return go;
}

void GameObject::SetLayer(int layer)
{
    m_Layer = std::clamp(layer, 0, 31);
}

bool GameObject::activeInHierarchy() const
{
    for (const Transform* t = &m_Transform; t; t = t->parent()) {
        // One switched-off ancestor is enough to make the whole branch inactive.
        if (!t->gameObject()->m_ActiveSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active)
{
    if (m_ActiveSelf == active) {
        return;
    }
    m_ActiveSelf = active;
    World::Instance().RefreshActivation(this);
}

void GameObject::Attach(const std::shared_ptr<Component>& component)
{
    component->m_GameObject = this;
    m_Components.push_back(component);
    World::Instance().RefreshActivation(this);
}

// The caller must read the old activity before it changes the parent. An object that is detached
// keeps the scene it had.
void GameObject::OnParentChanged(bool wasActiveInHierarchy)
{
    if (const Transform* p = m_Transform.parent()) {
        m_Scene = p->gameObject()->m_Scene;
    }
    if (wasActiveInHierarchy != activeInHierarchy()) {
        World::Instance().RefreshActivation(this);
    }
}

// Counts the living roots of the same scene that precede this object in world order. With roots A
// and B, then a child of A, then root D, D gets 2.
int GameObject::RootSiblingIndex() const
{
    int index = 0;
    for (const auto& go : World::Instance().Objects()) {
        if (go.get() == this) {
            return index;
        }
        if (!go->m_Transform.parent() && go->m_Scene == m_Scene && !go->m_Dead) {
            ++index;
        }
    }
    return index;
}

} // namespace Platform::Engine
