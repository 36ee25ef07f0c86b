#pragma once
// Questions about the tree of scene contexts, answered from the registry.

#include <memory>
#include <vector>

namespace Platform::Di {
class SceneContext;
class SceneContextRegistry;
} // namespace Platform::Di

namespace HLDN::SceneContexts {

class SceneContextExtensions {
public:
    using ContextPtr = std::shared_ptr<Platform::Di::SceneContext>;

    // The registry's contexts whose container is one of the context's parent
    // containers, in registry order; the first of them, or none.
    static std::vector<ContextPtr> GetParentContexts(const ContextPtr& context,
                                                     Platform::Di::SceneContextRegistry& registry);
    static ContextPtr GetParentContext(const ContextPtr& context, Platform::Di::SceneContextRegistry& registry);
    // Likewise with the ancestor containers (parents, their parents, ...).
    static std::vector<ContextPtr> GetAncestorContexts(const ContextPtr& context,
                                                       Platform::Di::SceneContextRegistry& registry);
    // Whether the context's container is one of the candidate's ancestor containers.
    static bool IsAncestorOf(const ContextPtr& context, const ContextPtr& candidate);
};

} // namespace HLDN::SceneContexts
