/*
 * Keeps the bindings of one container and resolves them by searching it first and then its
 * ancestors. Matches finds the bindings, and Get turns one into an instance, either the one held
 * in the shared BindingGroup or a new one from its create function. Initialize and Dispose do
 * their work once and walk this container's own bindings, not those of its parents. After Dispose,
 * AddBinding refuses new bindings.
 */
#include "platform/di/DiContainer.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Platform::Di {

DiContainer::DiContainer(std::vector<std::shared_ptr<DiContainer>> parents) : m_Parents(std::move(parents))
{
    // Null parents are dropped here because the ancestor walk dereferences each entry without a
    // check.
    m_Parents.erase(std::remove(m_Parents.begin(), m_Parents.end(), nullptr), m_Parents.end());
}

DiContainer::~DiContainer() = default;

std::shared_ptr<detail::Binding> DiContainer::AddBinding(std::type_index contract, std::string contractName,
                                                         std::shared_ptr<detail::BindingGroup> group)
{
    if (m_Disposed) {
        throw DiException("Cannot bind '" + contractName + "' in a container that was disposed");
    }
    auto binding = std::make_shared<detail::Binding>();
    binding->contract = contract;
    binding->contractName = std::move(contractName);
    binding->group = std::move(group);
    binding->owner = this;
    m_Bindings.push_back(binding);
    return binding;
}

// Walks level by level. With parents A and B that share a parent R, the result is A, B, R: the
// second R is skipped.
std::vector<std::shared_ptr<DiContainer>> DiContainer::AncestorContainers() const
{
    std::vector<std::shared_ptr<DiContainer>> out;
    std::vector<std::shared_ptr<DiContainer>> frontier = m_Parents;
    while (!frontier.empty()) {
        std::vector<std::shared_ptr<DiContainer>> next;
        for (const auto& c : frontier) {
            if (std::find(out.begin(), out.end(), c) != out.end()) {
                continue;
            }
            out.push_back(c);
            next.insert(next.end(), c->m_Parents.begin(), c->m_Parents.end());
        }
        frontier = std::move(next);
    }
    return out;
}

std::vector<std::shared_ptr<detail::Binding>> DiContainer::Matches(std::type_index contract, bool all) const
{
    std::vector<std::shared_ptr<detail::Binding>> out;
    auto collect = [&](const DiContainer& c) {
        for (const auto& b : c.m_Bindings) {
            if (b->contract == contract) {
                out.push_back(b);
            }
        }
    };
    collect(*this);
    // Without all, the nearest container with a match ends the search, so a child's binding hides
    // its parents'. Several matches there are all returned, which lets the caller detect the
    // ambiguity.
    if (!out.empty() && !all) {
        return out;
    }
    for (const auto& ancestor : AncestorContainers()) {
        collect(*ancestor);
        if (!out.empty() && !all) {
            return out;
        }
    }
    return out;
}

std::shared_ptr<void> DiContainer::Get(const detail::Binding& binding)
{
    detail::BindingGroup& group = *binding.group;
    // Given instances and singles already made end here. The cast is needed because the stored
    // pointer is to the concrete class, not to the contract's subobject.
    if (group.instance) {
        return binding.cast(group.instance);
    }
    // The flag sits in the group, so coming back through another contract of the same statement is
    // caught too.
    if (group.creating) {
        throw DiException("Circular dependency while making '" + group.concreteName + "'");
    }
    group.creating = true;
    std::shared_ptr<void> made;
    try {
        // Made with the container it was bound in: a parent's single does not see a child's bindings.
        made = group.create(*binding.owner);
    } catch (...) {
        // Without this reset, a later resolve would report a circular dependency instead of trying
        // again.
        group.creating = false;
        throw;
    }
    group.creating = false;
    if (group.single) {
        group.instance = made;
    }
    return binding.cast(made);
}

void DiContainer::Install(IInstaller& installer)
{
    // The previous container is put back by Restore's destructor, also when InstallBindings
    // throws.
    DiContainer* previous = installer.m_Container;
    installer.m_Container = this;
    struct Restore {
        IInstaller& installer;
        DiContainer* previous;
        ~Restore() { installer.m_Container = previous; }
    } restore{installer, previous};
    installer.InstallBindings();
}

void DiContainer::Initialize()
{
    if (m_Initialized || m_Disposed) {
        return;
    }
    m_Initialized = true;
    // Works on a copy because making or initialising an instance may add bindings, which could
    // invalidate iterators into m_Bindings. Bindings added meanwhile are not visited.
    const auto bindings = m_Bindings;
    for (const auto& b : bindings) {
        if (b->group->nonLazy) {
            Get(*b);
        }
    }
    std::vector<IInitializable*> done;
    for (const auto& b : bindings) {
        if (b->contract != typeid(IInitializable)) {
            continue;
        }
        auto instance = std::static_pointer_cast<IInitializable>(Get(*b));
        // One object can be reached through several bindings, yet gets a single Initialize call.
        if (std::find(done.begin(), done.end(), instance.get()) != done.end()) {
            continue;
        }
        done.push_back(instance.get());
        instance->Initialize();
    }
}

template <class I, class Call>
void DiContainer::ForEachMade(Call&& call, bool reverse)
{
    std::vector<std::shared_ptr<I>> made;
    for (const auto& b : m_Bindings) {
        // Teardown creates nothing: a single never asked for has no instance, and transient
        // objects are not kept in the group, so neither is called.
        if (b->contract == typeid(I) && b->group->instance) {
            auto instance = std::static_pointer_cast<I>(b->cast(b->group->instance));
            if (std::find(made.begin(), made.end(), instance) == made.end()) {
                made.push_back(std::move(instance));
            }
        }
    }
    if (reverse) {
        std::reverse(made.begin(), made.end());
    }
    for (const auto& instance : made) {
        try {
            call(*instance);
        } catch (const std::exception& e) {
            Core::LogException(e, "disposing a container");
        }
    }
}

void DiContainer::Dispose()
{
    if (m_Disposed) {
        return;
    }
    // Set before the hooks run, so a hook that calls Dispose again returns at once.
    m_Disposed = true;
    ForEachMade<IDisposable>([](IDisposable& d) { d.Dispose(); }, true);
    ForEachMade<ILateDisposable>([](ILateDisposable& d) { d.LateDispose(); }, true);
    // Instances may hold the container or each other: let them go.
    auto bindings = std::move(m_Bindings);
    m_Bindings.clear();
    bindings.clear();
}

} // namespace Platform::Di
