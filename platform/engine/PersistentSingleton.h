#pragma once
// A process-wide component: the first copy survives scene changes, and a second
// copy destroys its object at once when it wakes.

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Platform::Engine {

template <typename T>
class PersistentSingleton : public Component {
public:
    static T* Instance() { return s_Instance; }
    static void ResetInstance() { s_Instance = nullptr; }

    void Awake() override
    {
        if (s_Instance && s_Instance != this) {
            World::DestroyImmediate(gameObject());
            return;
        }
        s_Instance = static_cast<T*>(this);
        World::DontDestroyOnLoad(gameObject());
        OnSingletonAwake();
    }

    void OnDestroy() override
    {
        if (s_Instance == this) {
            s_Instance = nullptr;
        }
        OnSingletonDestroy();
    }

protected:
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}

private:
    static inline T* s_Instance = nullptr;
};

} // namespace Platform::Engine
