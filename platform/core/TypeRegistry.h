#pragma once
// Run-time type questions that C++ cannot answer by itself: creation by class
// name, the exact type of an object, "derived from" tests and "every class
// extending X". Each class is registered by one line naming its direct base and
// its full dotted name ("Mirabon.Zovudedu.Core.Elements.ElementPoint"); the simple
// name is the part after the last dot.
//
// Registration and lookup run on the main thread (registration normally happens
// once, before first use of the types).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Platform::Core {

class TypeInfo {
public:
    const std::string& FullName() const { return m_FullName; }
    const std::string& Name() const { return m_Name; }
    // The registered direct base, or none for a root.
    const TypeInfo* Base() const { return m_Base; }
    bool IsAbstract() const { return !m_Create; }
    std::type_index Type() const { return m_Type; }

    // True when `base` is this type's base, or a base of that base, and so on.
    // A type never extends itself.
    bool Extends(const TypeInfo& base) const;
    // The type itself or one that extends it.
    bool IsOrExtends(const TypeInfo& base) const { return this == &base || Extends(base); }

private:
    friend class TypeRegistry;
    TypeInfo(std::string fullName, std::type_index type) : m_FullName(std::move(fullName)), m_Type(type) {}

    std::string m_FullName;
    std::string m_Name;
    const TypeInfo* m_Base = nullptr;
    std::type_index m_Type;
    // Makes a new object; empty for abstract types. The pointer is to the object
    // as its own type; m_ToBase moves it to the direct base's subobject.
    std::function<std::shared_ptr<void>()> m_Create;
    void* (*m_ToBase)(void*) = nullptr;
};

class TypeRegistry {
public:
    // Registers T with its direct base (void for a root). A type that is abstract or
    // has no default constructor cannot be created. Registering the same type again
    // returns the first registration; a full name already used by another type, or
    // a base that is not registered yet, throws std::logic_error.
    template <class T, class Base = void>
    static const TypeInfo& Register(std::string fullName);

    // As Register, with the type's own way of making a new object (for types that
    // finish their construction after the constructor).
    template <class T, class Base = void>
    static const TypeInfo& Register(std::string fullName, std::shared_ptr<T> (*create)());

    // As Register, but the type is never created by name even when it could be.
    template <class T, class Base = void>
    static const TypeInfo& RegisterAbstract(std::string fullName);

    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Of()
    {
        return Find(std::type_index(typeid(T)));
    }
    // The exact registered type of an object (its dynamic type), or none.
    template <class T>
    static const TypeInfo* OfObject(const T& object)
    {
        static_assert(std::is_polymorphic_v<T>, "the exact type of an object needs a polymorphic class");
        return Find(std::type_index(typeid(object)));
    }
    static const TypeInfo* FindByFullName(std::string_view fullName);

    // Every registered type that extends `base` (not `base` itself; abstract ones
    // included), in registration order.
    static std::vector<const TypeInfo*> GetAllTypesExtending(const TypeInfo& base);

    // A new object of the type seen as Base, or none when the type is abstract or is
    // not Base or derived from it.
    template <class Base>
    static std::shared_ptr<Base> Create(const TypeInfo& type);

    // For tests: how many types are registered.
    static std::size_t Count();

private:
    static TypeInfo& Add(std::string fullName, std::type_index type, std::type_index base, bool hasBase);
    static void* Upcast(const TypeInfo& from, const TypeInfo& to, void* object);

    template <class T, class Base>
    static TypeInfo* RegisterImpl(std::string fullName, bool creatable);
};

// Returns none when T was registered before.
template <class T, class Base>
TypeInfo* TypeRegistry::RegisterImpl(std::string fullName, bool creatable)
{
    constexpr bool hasBase = !std::is_void_v<Base>;
    if constexpr (hasBase) {
        static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
    }
    const std::type_index baseType = hasBase ? std::type_index(typeid(std::conditional_t<hasBase, Base, int>))
                                             : std::type_index(typeid(void));
    if (Of<T>() != nullptr) {
        return nullptr;
    }
    TypeInfo& info = Add(std::move(fullName), std::type_index(typeid(T)), baseType, hasBase);
    if constexpr (hasBase) {
        info.m_ToBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if (creatable) {
            info.m_Create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        }
    }
    return &info;
}

template <class T, class Base>
const TypeInfo& TypeRegistry::Register(std::string fullName)
{
    RegisterImpl<T, Base>(std::move(fullName), true);
    return *Of<T>();
}

template <class T, class Base>
const TypeInfo& TypeRegistry::Register(std::string fullName, std::shared_ptr<T> (*create)())
{
    if (TypeInfo* info = RegisterImpl<T, Base>(std::move(fullName), false)) {
        info->m_Create = [create] { return std::static_pointer_cast<void>(create()); };
    }
    return *Of<T>();
}

template <class T, class Base>
const TypeInfo& TypeRegistry::RegisterAbstract(std::string fullName)
{
    RegisterImpl<T, Base>(std::move(fullName), false);
    return *Of<T>();
}

template <class Base>
std::shared_ptr<Base> TypeRegistry::Create(const TypeInfo& type)
{
    const TypeInfo* target = Of<Base>();
    if (target == nullptr || type.IsAbstract() || !type.IsOrExtends(*target)) {
        return nullptr;
    }
    std::shared_ptr<void> object = type.m_Create();
    auto* asBase = static_cast<Base*>(Upcast(type, *target, object.get()));
    // Shares ownership with the object as created, so it is destroyed as its own type.
    return std::shared_ptr<Base>(std::move(object), asBase);
}

} // namespace Platform::Core
