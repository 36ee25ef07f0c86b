/*
 * Holds a scene object's state and finds components by type on the object, below it or above it.
 * Create makes the object and registers it with the world; AddComponent builds a component and
 * hands it to Attach, which links the two. The searches build on GetComponent and GetComponents,
 * which leave out destroyed components, and walk the transforms to reach other objects.
 */
#pragma once
// A named scene object: a transform, an active flag, a layer and components.

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {

struct Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    // Objects are made through Create so that the world knows them.
    static std::shared_ptr<GameObject> Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject();
    // The transform and the components point back at this object, so a copy would carry pointers
    // to the original.
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int layer() const { return m_Layer; }
    void SetLayer(int layer); // 0..31, clamped

    Transform& transform() { return m_Transform; }
    const Transform& transform() const { return m_Transform; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    bool IsDestroyed() const { return m_Destroyed; }
    Scene* scene() const { return m_Scene; }

    // The component is attached after its constructor has finished, so gameObject() is still null
    // inside that constructor; set-up that needs the object belongs in Awake.
    template <typename T, typename... Args>
    std::shared_ptr<T> AddComponent(Args&&... args)
    {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(c);
        return c;
    }

    // Matches by dynamic cast, so a base class or an interface such as IInjectable works as T.
    // With several matches the one added first is returned.
    template <typename T>
    std::shared_ptr<T> GetComponent() const
    {
        for (const auto& c : m_Components) {
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->IsDestroyed()) {
                return t;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponents() const
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& c : m_Components) {
            if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->IsDestroyed()) {
                out.push_back(t);
            }
        }
        return out;
    }

    // Depth first, this object first; inactive objects only when asked.
    template <typename T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const
    {
        // Activity depends on the whole parent chain, so a search from an object below an inactive
        // parent finds nothing, even if its own flag is on.
        if (!includeInactive && !activeInHierarchy()) {
            return nullptr;
        }
        if (auto t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : m_Transform.children()) {
            // The first child's whole branch is searched before the second child. If A has
            // children B and C, and B has child D, the order is A, B, D, C.
            if (auto t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<std::shared_ptr<T>> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    // This object first, then up the parent chain.
    template <typename T>
    std::shared_ptr<T> GetComponentInParent() const
    {
        // Activity is not checked on the way up, so components on inactive objects are found too.
        for (const Transform* t = &m_Transform; t; t = t->parent()) {
            if (auto c = t->gameObject()->GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }

    // The raw list, which can include destroyed components; callers test IsDestroyed themselves,
    // as SceneContext::Start does.
    const std::vector<std::shared_ptr<Component>>& components() const { return m_Components; }

    // Shared ownership of this object, as the world holds it.
    std::shared_ptr<GameObject> shared() { return shared_from_this(); }

    // Only Create holds the key, so that the object and its count are one allocation.
    class CreateKey {
        friend class GameObject;
        CreateKey() = default;
    };
    // Public because make_shared constructs the object from outside the class.
    GameObject(CreateKey, std::string name);

private:
    friend class Transform;
    friend class World;
    friend class SceneManager;
    explicit GameObject(std::string name);

    // Appends to one shared vector through the recursion, so results come out in visiting order.
    template <typename T>
    void CollectInChildren(std::vector<std::shared_ptr<T>>& out, bool includeInactive) const
    {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        auto mine = GetComponents<T>();
        out.insert(out.end(), mine.begin(), mine.end());
        for (Transform* child : m_Transform.children()) {
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
        }
    }

    void Attach(const std::shared_ptr<Component>& component);
    void OnParentChanged(bool wasActiveInHierarchy);
    int RootSiblingIndex() const;

    std::string m_Name;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    // This object's own switch; activeInHierarchy combines it with those of its ancestors.
    bool m_ActiveSelf = true;
    bool m_Destroyed = false;
    bool m_Dead = false; // OnDestroy has run; waiting to be dropped
    Scene* m_Scene = nullptr;
    Transform m_Transform;
    std::vector<std::shared_ptr<Component>> m_Components;
};

} // namespace Platform::Engine

namespace Platform::Engine {

// Defined here because it needs the complete GameObject, so code that calls GetComponent on a
// component must include this header. A component without an object gets null.
template <typename T>
std::shared_ptr<T> Component::GetComponent() const
{
    return m_GameObject ? m_GameObject->GetComponent<T>() : nullptr;
}

} // namespace Platform::Engine
