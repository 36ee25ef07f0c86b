#pragma once
// The dependency-injection container. Bindings map a contract type to a way of
// making an instance: created by the container (once for a single binding, each
// time for a transient one, at start for an eager one), a given instance, or a
// factory function. One binding statement can bind a class under itself and all
// its interfaces, sharing one instance. A container sees its parents' bindings;
// a contract bound several times resolves to every instance, in binding order.
//
//   container.Bind<IClock>().To<GameClock>().AsSingle();
//   container.BindInterfacesAndSelfTo<ApplicationEventManager>().AsSingle().NonLazy();
//   container.Bind<Settings>().FromInstance(settings);
//
// C++ cannot list a class's interfaces or constructor parameters by itself, so
// a class the container makes declares them:
//
//   using Interfaces = Di::Interfaces<IApplicationEventManager, Di::IInitializable>;
//   using Inject = Di::Inject<IClock, Di::All<IHandler>, Di::Optional<ILog>>;
//
// and gets its constructor called with shared pointers (a vector for All, none
// for an absent Optional), resolved in that order.

#include "platform/core/TypeRegistry.h"
#include "platform/di/IInitializable.h"
#include "platform/di/IInjectable.h"
#include "platform/di/Installer.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Platform::Di {

class DiContainer;

class DiException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class... I>
struct Interfaces {
};
template <class... P>
struct Inject {
};
template <class I>
struct All {
};
template <class I>
struct Optional {
};

namespace detail {

template <class T>
std::string TypeName()
{
    if (const auto* info = Core::TypeRegistry::Of<T>()) {
        return info->FullName();
    }
    return Core::TypeRegistry::CppName(typeid(T));
}

struct BindingGroup {
    std::string concreteName;
    // Makes the concrete object; the pointer is to the object as its own class.
    std::function<std::shared_ptr<void>(DiContainer&)> create;
    bool single = false;
    bool nonLazy = false;
    bool creating = false;
    std::shared_ptr<void> instance;
};

struct Binding {
    std::type_index contract = typeid(void);
    std::string contractName;
    std::shared_ptr<BindingGroup> group;
    // From the concrete object to its contract's subobject.
    std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> cast;
    DiContainer* owner = nullptr;
};

template <class T>
struct Param {
    using Type = std::shared_ptr<T>;
    static Type Get(DiContainer& c);
};
template <class T>
struct Param<All<T>> {
    using Type = std::vector<std::shared_ptr<T>>;
    static Type Get(DiContainer& c);
};
template <class T>
struct Param<Optional<T>> {
    using Type = std::shared_ptr<T>;
    static Type Get(DiContainer& c);
};

template <class T, class List>
struct Maker;
template <class T, class... P>
struct Maker<T, Inject<P...>> {
    static std::shared_ptr<T> Make(DiContainer& c)
    {
        // Braces resolve the parameters from left to right.
        std::tuple<typename Param<P>::Type...> args{Param<P>::Get(c)...};
        return std::apply([](auto&&... a) { return std::make_shared<T>(std::move(a)...); }, std::move(args));
    }
};

template <class T>
concept DeclaresInject = requires
{
    typename T::Inject;
};
template <class T>
concept DeclaresInterfaces = requires
{
    typename T::Interfaces;
};

template <class C>
std::function<std::shared_ptr<void>(DiContainer&)> DefaultCreate()
{
    if constexpr (std::is_abstract_v<C>) {
        return [](DiContainer&) -> std::shared_ptr<void> {
            throw DiException("Cannot create '" + TypeName<C>() +
                              "': it is abstract; bind it to a class or an instance");
        };
    } else if constexpr (DeclaresInject<C>) {
        return [](DiContainer& c) { return std::static_pointer_cast<void>(Maker<C, typename C::Inject>::Make(c)); };
    } else if constexpr (std::is_default_constructible_v<C>) {
        return [](DiContainer&) { return std::static_pointer_cast<void>(std::make_shared<C>()); };
    } else {
        return [](DiContainer&) -> std::shared_ptr<void> {
            throw DiException("Cannot create '" + TypeName<C>() +
                              "': it declares no Inject list and has no default constructor");
        };
    }
}

} // namespace detail

// The fluent end of one binding statement; every call changes the bindings it made.
template <class C, class... Contracts>
class ConcreteBinder {
    static_assert(sizeof...(Contracts) > 0, "a binding needs at least one contract");
    static_assert(((std::is_same_v<Contracts, C> || std::is_base_of_v<Contracts, C>)&&...),
                  "the class must derive from every contract it is bound to");

public:
    ConcreteBinder(std::shared_ptr<detail::BindingGroup> group, std::vector<std::shared_ptr<detail::Binding>> bindings)
        : m_Group(std::move(group)), m_Bindings(std::move(bindings))
    {
        m_Group->concreteName = detail::TypeName<C>();
        m_Group->create = detail::DefaultCreate<C>();
        std::size_t i = 0;
        ((m_Bindings[i++]->cast =
              [](const std::shared_ptr<void>& p) {
                  return std::shared_ptr<void>(std::static_pointer_cast<Contracts>(std::static_pointer_cast<C>(p)));
              }),
         ...);
    }

    // The class that the contracts resolve to.
    template <class D>
    ConcreteBinder<D, Contracts...> To()
    {
        return ConcreteBinder<D, Contracts...>(m_Group, m_Bindings);
    }

    // One instance for every resolve (and every contract of the statement).
    ConcreteBinder& AsSingle()
    {
        m_Group->single = true;
        return *this;
    }
    // A new instance for every resolve.
    ConcreteBinder& AsTransient()
    {
        m_Group->single = false;
        return *this;
    }
    // Made when the container is initialised, even when nothing asks for it.
    ConcreteBinder& NonLazy()
    {
        m_Group->nonLazy = true;
        return *this;
    }
    ConcreteBinder& FromInstance(std::shared_ptr<C> instance)
    {
        if (!instance) {
            throw DiException("Cannot bind a null instance of '" + detail::TypeName<C>() + "'");
        }
        m_Group->instance = std::static_pointer_cast<void>(std::move(instance));
        m_Group->single = true;
        return *this;
    }
    // The factory is called with the container the binding was made in.
    ConcreteBinder& FromMethod(std::function<std::shared_ptr<C>(DiContainer&)> factory)
    {
        m_Group->create = [factory = std::move(factory)](DiContainer& c) -> std::shared_ptr<void> {
            auto made = factory(c);
            if (!made) {
                throw DiException("The factory of '" + detail::TypeName<C>() + "' made nothing");
            }
            return std::static_pointer_cast<void>(std::move(made));
        };
        return *this;
    }

private:
    std::shared_ptr<detail::BindingGroup> m_Group;
    std::vector<std::shared_ptr<detail::Binding>> m_Bindings;
};

class DiContainer : public std::enable_shared_from_this<DiContainer> {
public:
    explicit DiContainer(std::vector<std::shared_ptr<DiContainer>> parents = {});
    ~DiContainer();
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // Binding. Bind<A, B>() binds several contracts in one statement; the class
    // is the first contract until To<>() names another.
    template <class First, class... Rest>
    ConcreteBinder<First, First, Rest...> Bind()
    {
        return MakeBinder<First, First, Rest...>();
    }
    template <class C>
    ConcreteBinder<C, C> BindInstance(std::shared_ptr<C> instance)
    {
        auto binder = Bind<C>();
        binder.FromInstance(std::move(instance));
        return binder;
    }
    template <class C>
    auto BindInterfacesTo()
    {
        static_assert(detail::DeclaresInterfaces<C>, "the class must declare its Interfaces list");
        return BindList<C, false>(typename C::Interfaces{});
    }
    template <class C>
    auto BindInterfacesAndSelfTo()
    {
        static_assert(detail::DeclaresInterfaces<C>, "the class must declare its Interfaces list");
        return BindList<C, true>(typename C::Interfaces{});
    }

    // Whether the contract is bound here or in an ancestor.
    template <class T>
    bool HasBinding() const
    {
        return !Matches(typeid(T), true).empty();
    }

    // Resolving. Resolve fails when nothing or more than one binding matches in
    // the nearest container that binds the contract; TryResolve returns none when
    // nothing matches.
    template <class T>
    std::shared_ptr<T> Resolve()
    {
        auto found = TryResolve<T>();
        if (!found) {
            throw DiException("Unable to resolve '" + detail::TypeName<T>() + "'");
        }
        return found;
    }
    template <class T>
    std::shared_ptr<T> TryResolve()
    {
        const auto matches = Matches(typeid(T), false);
        if (matches.empty()) {
            return nullptr;
        }
        if (matches.size() > 1) {
            throw DiException("Found multiple matches when only one was expected for type '" + detail::TypeName<T>() +
                              "'");
        }
        return std::static_pointer_cast<T>(Get(*matches.front()));
    }
    // Every instance bound to the contract: this container's in binding order,
    // then each ancestor's.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll()
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& b : Matches(typeid(T), true)) {
            out.push_back(std::static_pointer_cast<T>(Get(*b)));
        }
        return out;
    }

    // A new object made with its declared parameters, not bound.
    template <class C>
    std::shared_ptr<C> Instantiate()
    {
        return std::static_pointer_cast<C>(detail::DefaultCreate<C>()(*this));
    }
    // Runs an installer on this container.
    void Install(IInstaller& installer);
    template <class TInstaller, class... Args>
    void Install(Args&&... args)
    {
        TInstaller installer(std::forward<Args>(args)...);
        Install(static_cast<IInstaller&>(installer));
    }

    // Hands the container to an object that takes its collaborators itself.
    void Inject(IInjectable& object) { object.InjectFrom(*this); }

    // Makes the eager instances and initialises, once and in binding order, every
    // instance bound here as IInitializable.
    void Initialize();
    // Disposes, in reverse binding order, the instances bound here as IDisposable,
    // then those bound as ILateDisposable, that were made; then forgets every
    // binding. Errors are logged and teardown goes on. Once only.
    void Dispose();
    bool IsInitialized() const { return m_Initialized; }
    bool IsDisposed() const { return m_Disposed; }

    const std::vector<std::shared_ptr<DiContainer>>& ParentContainers() const { return m_Parents; }
    // Parents, their parents and so on, nearest first, each once.
    std::vector<std::shared_ptr<DiContainer>> AncestorContainers() const;

private:
    template <class C, class... Contracts>
    ConcreteBinder<C, Contracts...> MakeBinder()
    {
        auto group = std::make_shared<detail::BindingGroup>();
        std::vector<std::shared_ptr<detail::Binding>> bindings;
        ((bindings.push_back(AddBinding(typeid(Contracts), detail::TypeName<Contracts>(), group))), ...);
        return ConcreteBinder<C, Contracts...>(group, std::move(bindings));
    }
    template <class C, bool Self, class... I>
    auto BindList(Interfaces<I...>)
    {
        if constexpr (Self) {
            return MakeBinder<C, C, I...>();
        } else {
            return MakeBinder<C, I...>();
        }
    }

    std::shared_ptr<detail::Binding> AddBinding(std::type_index contract, std::string contractName,
                                                std::shared_ptr<detail::BindingGroup> group);
    // Bindings of the contract: all of them (here, then ancestors), or those of
    // the nearest container that has any.
    std::vector<std::shared_ptr<detail::Binding>> Matches(std::type_index contract, bool all) const;
    std::shared_ptr<void> Get(const detail::Binding& binding);
    template <class I, class Call>
    void ForEachMade(Call&& call, bool reverse);

    std::vector<std::shared_ptr<DiContainer>> m_Parents;
    std::vector<std::shared_ptr<detail::Binding>> m_Bindings;
    bool m_Initialized = false;
    bool m_Disposed = false;
};

namespace detail {

template <class T>
typename Param<T>::Type Param<T>::Get(DiContainer& c)
{
    return c.Resolve<T>();
}
template <class T>
typename Param<All<T>>::Type Param<All<T>>::Get(DiContainer& c)
{
    return c.ResolveAll<T>();
}
template <class T>
typename Param<Optional<T>>::Type Param<Optional<T>>::Get(DiContainer& c)
{
    return c.TryResolve<T>();
}

} // namespace detail

} // namespace Platform::Di
