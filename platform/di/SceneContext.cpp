/*
 * Builds a scene's container when the component wakes, fills the scene's components from it on the
 * first frame and disposes it at the end. Awake takes the static prepared values, gets its parents
 * from FindParents, lists the context and then runs the bindings in a fixed order. Start relies on
 * the container that Awake made and does nothing if Awake threw before making it.
 */
#include "platform/di/SceneContext.h"

#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"
#include "platform/di/SceneContextRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace Platform::Di {

void SceneContext::ResetNext()
{
    ParentContainers.reset();
    ExtraBindingsInstallMethod = nullptr;
    ExtraBindingsLateInstallMethod = nullptr;
}

SceneContext::SceneContext(std::vector<std::shared_ptr<IInstaller>> installers, std::vector<std::string> contractNames,
                           std::vector<std::string> parentContractNames)
    : m_Installers(std::move(installers)), m_ContractNames(std::move(contractNames)),
      m_ParentContractNames(std::move(parentContractNames))
{
}

Engine::Scene* SceneContext::scene() const
{
    return gameObject() ? gameObject()->scene() : nullptr;
}

std::vector<std::shared_ptr<DiContainer>> SceneContext::FindParents()
{
    if (ParentContainers) {
        auto parents = std::move(*ParentContainers);
        // Moving the value out leaves the optional engaged, so without this reset the next context
        // would find a leftover list here.
        ParentContainers.reset();
        return parents;
    }
    if (m_ParentContractNames.empty()) {
        return {ProjectContext::Container()};
    }
    std::vector<std::shared_ptr<DiContainer>> parents;
    for (const auto& other : SceneContextRegistry::SceneContexts()) {
        // A context that has no container yet cannot serve as a parent.
        if (other.get() == this || !other->Container()) {
            continue;
        }
        const auto& names = other->ContractNames();
        // One shared name is enough. Several contexts can match, and the parents then follow
        // registry order.
        const bool matches =
            std::any_of(m_ParentContractNames.begin(), m_ParentContractNames.end(),
                        [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); });
        if (matches) {
            parents.push_back(other->Container());
        }
    }
    if (parents.empty()) {
        std::string list;
        for (const auto& n : m_ParentContractNames) {
            list += (list.empty() ? "'" : ", '") + n + "'";
        }
        throw DiException("SceneContext on object " + name() + " of scene " + (scene() ? scene()->name : "") +
                          " could not find any parent SceneContexts with contract names " + list);
    }
    return parents;
}

void SceneContext::Awake()
{
    // The prepared values belong to this context whatever happens next.
    auto extra = std::move(ExtraBindingsInstallMethod);
    auto extraLate = std::move(ExtraBindingsLateInstallMethod);
    // A moved-from std::function has an unspecified state, so both are cleared explicitly.
    ExtraBindingsInstallMethod = nullptr;
    ExtraBindingsLateInstallMethod = nullptr;
    std::vector<std::shared_ptr<DiContainer>> parents;
    try {
        parents = FindParents();
    } catch (...) {
        ParentContainers.reset();
        throw;
    }
    m_Container = std::make_shared<DiContainer>(std::move(parents));
    auto self = std::static_pointer_cast<SceneContext>(shared_from_this());
    // Listed only after the parents are found, so a context whose search throws never gets in.
    SceneContextRegistry::Add(self);
    // This context owns the container, so a strong pointer in the binding would form a cycle that
    // keeps both alive.
    std::weak_ptr<SceneContext> weak = self;
    m_Container->Bind<SceneContext>().FromMethod([weak](DiContainer&) { return weak.lock(); });
    if (extra) {
        extra(*m_Container);
    }
    for (const auto& installer : m_Installers) {
        if (installer) {
            m_Container->Install(*installer);
        }
    }
    if (extraLate) {
        extraLate(*m_Container);
    }
}

void SceneContext::Start()
{
    if (!m_Container) {
        return;
    }
    Engine::Scene* own = scene();
    const auto objects = Engine::World::Instance().Objects();
    for (const auto& go : objects) {
        // Inactive objects are injected too; only destroyed ones and those of other scenes are
        // passed over.
        if (go->IsDestroyed() || go->scene() != own) {
            continue;
        }
        for (const auto& c : go->components()) {
            if (auto injectable = std::dynamic_pointer_cast<IInjectable>(c); injectable && !c->IsDestroyed()) {
                m_Container->Inject(*injectable);
            }
        }
    }
    m_Container->Initialize();
}

void SceneContext::OnDestroy()
{
    // Leaves the registry first, so lookups made during disposal no longer find this context.
    SceneContextRegistry::Remove(*this);
    if (m_Container) {
        m_Container->Dispose();
    }
}

} // namespace Platform::Di
