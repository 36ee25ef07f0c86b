/*
 * Answers questions about the context tree by comparing containers. A context's container knows
 * its parent and ancestor containers, and ContextsOf turns those back into contexts by searching
 * the registry. A null context, or one without a container, has no relatives.
 */
#include "libs/scenecontexts/SceneContextExtensions.h"

#include "platform/di/DiContainer.h"
#include "platform/di/SceneContext.h"
#include "platform/di/SceneContextRegistry.h"

#include <algorithm>

namespace HLDN::SceneContexts {

namespace {

using ContextPtr = SceneContextExtensions::ContextPtr;
using Containers = std::vector<std::shared_ptr<Platform::Di::DiContainer>>;

// Walks the registry rather than the containers, which fixes the order and drops containers that
// no registered context owns. Containers P, Q and a registry listing Q, X, P give Q, P.
std::vector<ContextPtr> ContextsOf(const Containers& containers, Platform::Di::SceneContextRegistry& registry)
{
    std::vector<ContextPtr> out;
    for (const auto& c : registry.SceneContexts()) {
        // Containers are matched by identity, and the null test keeps a context without a
        // container from matching a null entry.
        if (c->Container() && std::find(containers.begin(), containers.end(), c->Container()) != containers.end()) {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

std::vector<ContextPtr> SceneContextExtensions::GetParentContexts(const ContextPtr& context,
                                                                  Platform::Di::SceneContextRegistry& registry)
{
    if (!context || !context->Container()) {
        return {};
    }
    return ContextsOf(context->Container()->ParentContainers(), registry);
}

ContextPtr SceneContextExtensions::GetParentContext(const ContextPtr& context,
                                                    Platform::Di::SceneContextRegistry& registry)
{
    auto parents = GetParentContexts(context, registry);
    // With several parents this is the one the registry lists first, whatever the order of the
    // parent containers.
    return parents.empty() ? nullptr : parents.front();
}

std::vector<ContextPtr> SceneContextExtensions::GetAncestorContexts(const ContextPtr& context,
                                                                    Platform::Di::SceneContextRegistry& registry)
{
    if (!context || !context->Container()) {
        return {};
    }
    return ContextsOf(context->Container()->AncestorContainers(), registry);
}

bool SceneContextExtensions::IsAncestorOf(const ContextPtr& context, const ContextPtr& candidate)
{
    if (!context || !candidate || !context->Container() || !candidate->Container()) {
        return false;
    }
    // Kept in a local so that both iterators of the search come from the same list.
    const auto ancestors = candidate->Container()->AncestorContainers();
    return std::find(ancestors.begin(), ancestors.end(), context->Container()) != ancestors.end();
}

} // namespace HLDN::SceneContexts
