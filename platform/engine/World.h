#pragma once
// Owner of every scene object, and the frame client that calls their components'
// callbacks in creation order. Destruction is deferred to the end of the frame.

#include "platform/core/FrameLoop.h"
#include "platform/engine/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {

class Component;

class World final : public Core::IFrameClient {
public:
    static World& Instance();
    // Destroys everything at once (OnDestroy runs) and forgets all scenes: tests
    // call it between cases.
    static void Reset();

    // Frame steps.
    void PumpEvents() override;
    void FixedStep() override;
    void Update() override;
    void LateUpdate() override;
    void GUI() override;
    void EndOfFrame() override;

    bool InFrame() const { return m_InFrame; }

    // Destruction at the end of this frame, or once the frame stamp has passed the delay.
    static void Destroy(GameObject* object, float delaySeconds = 0.0f);
    static void Destroy(Component* component, float delaySeconds = 0.0f);
    static void DestroyImmediate(GameObject* object);
    static void DestroyImmediate(Component* component);
    static void DontDestroyOnLoad(GameObject* object);

    // First active object with the name, or none.
    static std::shared_ptr<GameObject> Find(const std::string& name);

    template <typename T>
    static std::shared_ptr<T> FindObjectOfType(bool includeInactive = false)
    {
        for (const auto& go : Instance().m_Objects) {
            if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) {
                continue;
            }
            for (const auto& c : go->components()) {
                auto t = std::dynamic_pointer_cast<T>(c);
                if (t && !c->IsDestroyed() && (includeInactive || c->enabled())) {
                    return t;
                }
            }
        }
        return nullptr;
    }

    template <typename T>
    static std::vector<std::shared_ptr<T>> FindObjectsOfType(bool includeInactive = false)
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& go : Instance().m_Objects) {
            if (go->IsDestroyed() || (!includeInactive && !go->activeInHierarchy())) {
                continue;
            }
            for (const auto& c : go->components()) {
                if (auto t = std::dynamic_pointer_cast<T>(c); t && !c->IsDestroyed()) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }

    const std::vector<std::shared_ptr<GameObject>>& Objects() const { return m_Objects; }

    // Bookkeeping called by GameObject and SceneManager.
    void Register(const std::shared_ptr<GameObject>& object);
    void RefreshActivation(GameObject* object);
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);

private:
    World();
    template <typename F>
    void ForEachLiveComponent(F&& call);
    void StartPending();
    void DropDead();

    struct PendingDestroy {
        std::weak_ptr<GameObject> object;
        std::weak_ptr<Component> component;
        double when;
    };

    std::vector<std::shared_ptr<GameObject>> m_Objects;
    std::vector<PendingDestroy> m_PendingDestroy;
    bool m_InFrame = false;
};

} // namespace Platform::Engine
