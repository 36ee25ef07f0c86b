#pragma once
// Base of every behaviour on a scene object, with the engine's callbacks. The
// engine calls them; game code overrides what it needs.

#include "platform/engine/Routine.h"

#include <memory>
#include <string>

namespace Platform::Engine {

class BoxCollider2D;
class GameObject;
class Transform;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return m_GameObject; }
    Transform& transform() const;
    const std::string& name() const;

    // Behaviours can be switched off on their own; plain components are always on.
    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return m_Destroyed; }

    template <typename T>
    std::shared_ptr<T> GetComponent() const;

    // Routines run by the routine runner on this component.
    std::shared_ptr<Coroutine> StartCoroutine(Routine routine);
    void StopCoroutine(const std::shared_ptr<Coroutine>& coroutine);
    void StopAllCoroutines();

    // Callbacks, in the order the engine first calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // A body's box came into a trigger: called on both objects, with the other box.
    virtual void OnTriggerEnter2D(BoxCollider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* m_GameObject = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false; // OnEnable ran and no OnDisable since
    bool m_Destroyed = false;
};

} // namespace Platform::Engine
