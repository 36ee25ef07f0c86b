/*
 * Keeps weak references to contexts in one static list, so being listed does not keep a context
 * alive. Lookups go through SceneContexts, which returns the live entries as shared pointers in
 * the order they were added; callers can hold that list while the registry changes.
 */
#include "platform/di/SceneContextRegistry.h"

#include "platform/di/SceneContext.h"
#include "platform/engine/Scene.h"

#include <algorithm>

namespace Platform::Di {

namespace {
std::vector<std::weak_ptr<SceneContext>>& Contexts()
{
    static std::vector<std::weak_ptr<SceneContext>> contexts;
    return contexts;
}
} // namespace

SceneContextRegistry& SceneContextRegistry::Instance()
{
    // Carries no state of its own; the static members work on the list above.
    static SceneContextRegistry registry;
    return registry;
}

void SceneContextRegistry::Add(const std::shared_ptr<SceneContext>& context)
{
    Contexts().push_back(context);
}

void SceneContextRegistry::Remove(const SceneContext& context)
{
    auto& list = Contexts();
    // Entries whose context has already gone are swept out in the same pass.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& w) {
                                  const auto c = w.lock();
                                  return !c || c.get() == &context;
                              }),
               list.end());
}

std::vector<std::shared_ptr<SceneContext>> SceneContextRegistry::SceneContexts()
{
    std::vector<std::shared_ptr<SceneContext>> out;
    for (const auto& w : Contexts()) {
        if (auto c = w.lock()) {
            out.push_back(std::move(c));
        }
    }
    return out;
}

std::shared_ptr<SceneContext> SceneContextRegistry::GetSceneContextForScene(const Engine::Scene& scene)
{
    for (const auto& c : SceneContexts()) {
        if (c->scene() == &scene) {
            return c;
        }
    }
    return nullptr;
}

std::shared_ptr<SceneContext> SceneContextRegistry::GetSceneContextForScene(const std::string& sceneName)
{
    for (const auto& c : SceneContexts()) {
        // By name, a scene counts only once loaded. If two share a name, the context added first
        // wins.
        if (c->scene() && c->scene()->isLoaded && c->scene()->name == sceneName) {
            return c;
        }
    }
    return nullptr;
}

void SceneContextRegistry::Reset()
{
    Contexts().clear();
}

} // namespace Platform::Di
