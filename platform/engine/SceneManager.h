#pragma once
// Scenes built by code registered under their names, loaded whole or on top of
// others, synchronously or asynchronously with activation held until released.

#include "platform/core/Event.h"
#include "platform/engine/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {

enum class LoadSceneMode { Single, Additive };
// Scenes have no physics of their own here: the option is carried, not used.
enum class LocalPhysicsMode { None = 0, Physics2D = 1, Physics3D = 2 };

struct LoadSceneParameters {
    LoadSceneMode loadSceneMode = LoadSceneMode::Single;
    LocalPhysicsMode localPhysicsMode = LocalPhysicsMode::None;
};

// Objects of a scene belong to it alone here, so both options unload the same.
enum class UnloadSceneOptions { None = 0, UnloadAllEmbeddedSceneObjects = 1 };

class AsyncOperation {
public:
    float progress() const { return m_Progress; }
    bool isDone() const { return m_IsDone; }
    bool allowSceneActivation() const { return m_AllowActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowActivation = allow; }
    Core::Event<>& completed() { return m_Completed; }
    // An operation that is already done.
    static std::shared_ptr<AsyncOperation> Completed()
    {
        auto op = std::make_shared<AsyncOperation>();
        op->m_Progress = 1.0f;
        op->m_IsDone = true;
        return op;
    }

private:
    friend class SceneManager;
    std::string m_Scene;
    LoadSceneMode m_Mode = LoadSceneMode::Single;
    float m_Progress = 0.0f;
    bool m_IsDone = false;
    bool m_AllowActivation = true;
    bool m_Failed = false;
    Core::Event<> m_Completed;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Inside a frame the load happens at the end of the frame, as engines do;
    // outside one (start-up, tests) at once. Unknown scenes log an error and return false.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Progress stops at 0.9 while activation is held; none for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneParameters parameters);
    static bool UnloadScene(const std::string& name);
    // The scene is unloaded at the start of the next frame; none when no loaded
    // scene has the name.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name,
                                                            UnloadSceneOptions options = UnloadSceneOptions::None);

    static Scene* GetActiveScene();
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* PersistentScene();

    static Core::Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Core::Event<const std::string&>& sceneUnloaded();

    // Engine bookkeeping.
    static Scene* SceneForNewObjects();
    static void StepAsyncLoads();
    static void ProcessQueuedLoads();
    static void Reset();
};

// Scene object templates, instantiated by resource path.
class ObjectTemplates {
public:
    using Builder = std::function<void(class GameObject&)>;
    static void Register(const std::string& resourcePath, Builder builder);
    static bool Exists(const std::string& resourcePath);
    // Takes a template away (a test of a missing template).
    static void Unregister(const std::string& resourcePath);
    // A new object named after the template's last path segment; none with a log
    // line when no template has that path.
    static std::shared_ptr<class GameObject> Instantiate(const std::string& resourcePath,
                                                         class Transform* parent = nullptr);
};

} // namespace Platform::Engine
