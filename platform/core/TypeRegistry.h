#pragma once
// Run-time type questions that C++ cannot answer by itself: creation by class
// name, the exact type of an object, "derived from" and "implements" tests, "every
// class extending X", generic definitions and their type arguments, and fields and
// properties found by name and read or written. Each class is registered by one line
// naming its direct base, the interfaces it declares and its full dotted name
// ("Mirabon.Zovudedu.Core.Elements.ElementPoint"); the simple name is the part after
// the last dot. Each member is registered by one line too:
//
//   TypeRegistry::RegisterInterface<ILocalizable>("HLDN.Zezireduzoziz.ILocalizable");
//   TypeRegistry::Register<Label, Graphic>("Platform.Ui.Label");
//   TypeRegistry::RegisterProperty<Label>("text", &Label::text, &Label::SetText);
//   TypeRegistry::RegisterField<Holder>("items", &Holder::items, Visibility::Private);
//
// A private member is registered from a place that can name it (a static function of
// the class). A member's declared type is the registered type of its C++ type, a
// shared pointer standing for its pointee and a vector for an array of its elements.
// The text, integer, single, double and boolean types are registered from the start as
// "System.String", "System.Int32", "System.Single", "System.Double", "System.Boolean".
//
// Registration and lookup run on the main thread (registration normally happens
// once, before first use of the types).

#include "platform/core/MemberInfo.h"
#include "platform/core/ObjectRef.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <typeinfo>
#include <vector>

namespace Platform::Core {

enum class TypeKind { Class, Interface, ValueType, GenericDefinition, Array };

class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;
    ~TypeInfo();

    const std::string& FullName() const { return m_FullName; }
    const std::string& Name() const { return m_Name; }
    // The registered direct base, or none for a root.
    const TypeInfo* Base() const { return m_Base; }
    bool IsAbstract() const { return !m_Create; }
    std::type_index Type() const { return m_Type; }

    TypeKind Kind() const { return m_Kind; }
    bool IsClass() const { return m_Kind == TypeKind::Class; }
    bool IsInterface() const { return m_Kind == TypeKind::Interface; }
    bool IsValueType() const { return m_Kind == TypeKind::ValueType; }
    bool IsArray() const { return m_Kind == TypeKind::Array; }
    bool IsGenericTypeDefinition() const { return m_Kind == TypeKind::GenericDefinition; }
    // An instance of a registered generic definition (LocalizationTypeManager<TextKind>).
    bool IsGenericType() const { return GenericTypeDefinition() != nullptr; }
    const TypeInfo* GenericTypeDefinition() const;
    // The type arguments, in order; none for an argument that is not registered.
    std::vector<const TypeInfo*> GenericTypeArguments() const;
    // The element type of an array, else none.
    const TypeInfo* ElementType() const { return m_ElementType; }

    // True when `base` is this type's base, or a base of that base, and so on.
    // A type never extends itself.
    bool Extends(const TypeInfo& base) const;
    // The type itself or one that extends it.
    bool IsOrExtends(const TypeInfo& base) const { return this == &base || Extends(base); }

    // The interfaces the type declares (for an interface: those it extends).
    const std::vector<const TypeInfo*>& DeclaredInterfaces() const { return m_Interfaces; }
    // Every interface it implements: its own, those they extend, then its bases',
    // each once. An interface is not among its own.
    std::vector<const TypeInfo*> GetInterfaces() const;
    bool ImplementsInterface(const TypeInfo& iface) const;

    // A member found by name as .NET finds one: the type's own members that match
    // the flags, then the instance members of its bases that match and are not
    // private to the base declaring them.
    const FieldInfo* GetField(std::string_view name,
                              BindingFlags flags = BindingFlags::Instance | BindingFlags::Public) const;
    const PropertyInfo* GetProperty(std::string_view name,
                                    BindingFlags flags = BindingFlags::Instance | BindingFlags::Public) const;
    // Every such member, this type's first, then each base's; a name hidden by a
    // nearer member is left out.
    std::vector<const FieldInfo*> GetFields(BindingFlags flags = BindingFlags::Instance | BindingFlags::Public) const;
    std::vector<const PropertyInfo*> GetProperties(BindingFlags flags = BindingFlags::Instance |
                                                                        BindingFlags::Public) const;

private:
    friend class TypeRegistry;
    friend struct TypeInfoMembers;
    TypeInfo(std::string fullName, std::type_index type, TypeKind kind);

    std::string m_FullName;
    std::string m_Name;
    const TypeInfo* m_Base = nullptr;
    std::type_index m_Type;
    TypeKind m_Kind;
    // Makes a new object; empty for abstract types. The pointer is to the object
    // as its own type; m_ToBase moves it to the direct base's subobject.
    std::function<std::shared_ptr<void>()> m_Create;
    void* (*m_ToBase)(void*) = nullptr;
    std::vector<const TypeInfo*> m_Interfaces;
    std::vector<void* (*)(void*)> m_ToInterface;
    // A generic instance knows its definition and arguments by C++ type, looked up
    // when asked, so that the order of registration does not matter.
    bool m_IsGenericInstance = false;
    std::type_index m_GenericDefinitionKey = typeid(void);
    std::vector<const TypeInfo* (*)()> m_TypeArguments;
    const TypeInfo* m_ElementType = nullptr;
    std::vector<std::unique_ptr<FieldInfo>> m_Fields;
    std::vector<std::unique_ptr<PropertyInfo>> m_Properties;
};

// The key of a generic definition: the class template itself.
template <template <class...> class G>
struct GenericTag {
};

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {
};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
};
template <class T>
struct IsVector : std::false_type {
};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {
};
template <class T>
struct GenericTraits {
    static constexpr bool IsInstance = false;
};
template <template <class...> class G, class... A>
struct GenericTraits<G<A...>> {
    static constexpr bool IsInstance = true;
    using Tag = GenericTag<G>;
};
} // namespace detail

class TypeRegistry {
public:
    // Registers T with its direct base (void for a root) and the interfaces it
    // declares. A type that is abstract or has no default constructor cannot be
    // created. Registering the same type again returns the first registration; a full
    // name already used by another type, or a base or interface that is not
    // registered yet (or is of the wrong kind), throws std::logic_error.
    template <class T, class Base = void, class... Ifaces>
    static const TypeInfo& Register(std::string fullName);

    // As Register, with the type's own way of making a new object (for types that
    // finish their construction after the constructor).
    template <class T, class Base = void, class... Ifaces>
    static const TypeInfo& Register(std::string fullName, std::shared_ptr<T> (*create)());

    // As Register, but the type is never created by name even when it could be.
    template <class T, class Base = void, class... Ifaces>
    static const TypeInfo& RegisterAbstract(std::string fullName);

    // An interface and the interfaces it extends.
    template <class I, class... BaseIfaces>
    static const TypeInfo& RegisterInterface(std::string fullName);

    // A value type (an enumeration, a number): no base, no interfaces.
    template <class T>
    static const TypeInfo& RegisterValueType(std::string fullName);

    // A class template; a registered class that is an instance of it
    // (G<TextKind>) is then a generic type of that definition.
    template <template <class...> class G>
    static const TypeInfo& RegisterGenericDefinition(std::string fullName);
    template <template <class...> class G>
    static const TypeInfo* OfGeneric()
    {
        return Find(std::type_index(typeid(GenericTag<G>)));
    }

    // Members of a registered type T; a name used twice on T, or T not registered,
    // throws std::logic_error.
    template <class T, class M>
    static const FieldInfo& RegisterField(std::string name, M T::*field, Visibility visibility = Visibility::Public);
    template <class T, class M>
    static const FieldInfo& RegisterStaticField(std::string name, M* field, Visibility visibility = Visibility::Public);
    // A property read through `getter` (a const member function or a callable taking
    // the object) and written through `setter` (none: read-only).
    template <class T, class Getter, class Setter = std::nullptr_t>
    static const PropertyInfo& RegisterProperty(std::string name, Getter getter, Setter setter = nullptr,
                                                Visibility visibility = Visibility::Public);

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
    // The C++ name of a type as source code writes it ("A::B<int>"), for messages
    // about types that were never registered.
    static std::string CppName(const std::type_info& type);
    // The registered type standing for a member's C++ type: a shared pointer's
    // pointee, a vector's array type; none when not registered.
    template <class M>
    static const TypeInfo* TypeOf();
    // The array type of an element type, made on first use.
    static const TypeInfo& ArrayOf(const TypeInfo& element);

    // Every registered type, in registration order (array types are not listed).
    static std::vector<const TypeInfo*> GetAllTypes();
    // Every registered type that extends `base` (not `base` itself; abstract ones
    // included), in registration order.
    static std::vector<const TypeInfo*> GetAllTypesExtending(const TypeInfo& base);

    // A new object of the type seen as Base, or none when the type is abstract or is
    // not Base or derived from it.
    template <class Base>
    static std::shared_ptr<Base> Create(const TypeInfo& type);

    // The object (a pointer to it as `from`) seen as `to`, a registered base class or
    // interface of `from`; none when `to` is neither.
    static void* Cast(const TypeInfo& from, const TypeInfo& to, void* object);

    // For tests: how many types are registered.
    static std::size_t Count();

private:
    static TypeInfo& Add(std::string fullName, std::type_index type, TypeKind kind);
    static TypeInfo& Registered(std::type_index type, std::string_view what);
    static void RequireInterface(std::type_index type, std::string_view what);
    static void SetBase(TypeInfo& info, std::type_index base);
    static void AddInterface(TypeInfo& info, std::type_index iface, void* (*cast)(void*));
    static const FieldInfo& AddField(TypeInfo& owner, std::unique_ptr<FieldInfo> field);
    static const PropertyInfo& AddProperty(TypeInfo& owner, std::unique_ptr<PropertyInfo> property);

    template <class T, class Base, class... Ifaces>
    static TypeInfo* RegisterImpl(std::string fullName, bool creatable);
    template <class M>
    static MemberInfo::Access ValueAccess(std::function<M*(void*)> locate, bool writable);
    template <class V>
    static ObjectRef ToObjectRef(V& value);
    template <class M>
    static M FromAny(const std::any& value);
};

template <class M>
const TypeInfo* TypeRegistry::TypeOf()
{
    using D = std::remove_cvref_t<M>;
    if constexpr (detail::IsSharedPtr<D>::value) {
        return TypeOf<typename D::element_type>();
    } else if constexpr (detail::IsVector<D>::value) {
        const TypeInfo* element = TypeOf<typename D::value_type>();
        return element ? &ArrayOf(*element) : nullptr;
    } else {
        return Of<D>();
    }
}

// Returns none when T was registered before.
template <class T, class Base, class... Ifaces>
TypeInfo* TypeRegistry::RegisterImpl(std::string fullName, bool creatable)
{
    constexpr bool hasBase = !std::is_void_v<Base>;
    if constexpr (hasBase) {
        static_assert(std::is_base_of_v<Base, T>, "Base must be a base class of T");
    }
    static_assert((std::is_base_of_v<Ifaces, T> && ...), "T must derive from every interface it declares");
    if (Of<T>() != nullptr) {
        return nullptr;
    }
    // Checked before anything is added, so that a failed registration leaves nothing.
    if constexpr (hasBase) {
        Registered(typeid(Base), "Base of " + fullName);
    }
    (RequireInterface(typeid(Ifaces), "Interface of " + fullName), ...);
    TypeInfo& info = Add(std::move(fullName), std::type_index(typeid(T)), TypeKind::Class);
    if constexpr (hasBase) {
        SetBase(info, typeid(Base));
        info.m_ToBase = [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); };
    }
    (AddInterface(info, typeid(Ifaces), [](void* p) -> void* { return static_cast<Ifaces*>(static_cast<T*>(p)); }),
     ...);
    if constexpr (detail::GenericTraits<T>::IsInstance) {
        info.m_IsGenericInstance = true;
        info.m_GenericDefinitionKey = typeid(typename detail::GenericTraits<T>::Tag);
        info.m_TypeArguments = [] {
            return []<template <class...> class G, class... A>(std::type_identity<G<A...>>) {
                return std::vector<const TypeInfo* (*)()>{&TypeRegistry::TypeOf<A>...};
            }(std::type_identity<T>{});
        }();
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
        if (creatable) {
            info.m_Create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        }
    }
    return &info;
}

template <class T, class Base, class... Ifaces>
const TypeInfo& TypeRegistry::Register(std::string fullName)
{
    RegisterImpl<T, Base, Ifaces...>(std::move(fullName), true);
    return *Of<T>();
}

template <class T, class Base, class... Ifaces>
const TypeInfo& TypeRegistry::Register(std::string fullName, std::shared_ptr<T> (*create)())
{
    if (TypeInfo* info = RegisterImpl<T, Base, Ifaces...>(std::move(fullName), false)) {
        info->m_Create = [create] { return std::static_pointer_cast<void>(create()); };
    }
    return *Of<T>();
}

template <class T, class Base, class... Ifaces>
const TypeInfo& TypeRegistry::RegisterAbstract(std::string fullName)
{
    RegisterImpl<T, Base, Ifaces...>(std::move(fullName), false);
    return *Of<T>();
}

template <class I, class... BaseIfaces>
const TypeInfo& TypeRegistry::RegisterInterface(std::string fullName)
{
    static_assert((std::is_base_of_v<BaseIfaces, I> && ...), "an interface must derive from those it extends");
    if (const TypeInfo* known = Of<I>()) {
        return *known;
    }
    (RequireInterface(typeid(BaseIfaces), "Interface of " + fullName), ...);
    TypeInfo& info = Add(std::move(fullName), std::type_index(typeid(I)), TypeKind::Interface);
    (AddInterface(info, typeid(BaseIfaces),
                  [](void* p) -> void* { return static_cast<BaseIfaces*>(static_cast<I*>(p)); }),
     ...);
    return info;
}

template <class T>
const TypeInfo& TypeRegistry::RegisterValueType(std::string fullName)
{
    if (const TypeInfo* known = Of<T>()) {
        return *known;
    }
    TypeInfo& info = Add(std::move(fullName), std::type_index(typeid(T)), TypeKind::ValueType);
    if constexpr (std::is_default_constructible_v<T>) {
        info.m_Create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    }
    return info;
}

template <template <class...> class G>
const TypeInfo& TypeRegistry::RegisterGenericDefinition(std::string fullName)
{
    if (const TypeInfo* known = OfGeneric<G>()) {
        return *known;
    }
    return Add(std::move(fullName), std::type_index(typeid(GenericTag<G>)), TypeKind::GenericDefinition);
}

template <class M>
M TypeRegistry::FromAny(const std::any& value)
{
    if (!value.has_value()) {
        if constexpr (std::is_default_constructible_v<M>) {
            return M{};
        } else {
            throw MemberAccessException("none cannot be written into a member of this type");
        }
    }
    if (const M* typed = std::any_cast<M>(&value)) {
        return *typed;
    }
    throw MemberAccessException("a value of another type cannot be written into this member");
}

template <class V>
ObjectRef TypeRegistry::ToObjectRef(V& value)
{
    using D = std::remove_cv_t<V>;
    if constexpr (detail::IsSharedPtr<D>::value) {
        return value ? ObjectRef::Of(value) : ObjectRef{};
    } else if constexpr (std::is_class_v<D> && !detail::IsVector<D>::value) {
        return ObjectRef::Of(value);
    } else {
        return ObjectRef{};
    }
}

template <class M>
MemberInfo::Access TypeRegistry::ValueAccess(std::function<M*(void*)> locate, bool writable)
{
    MemberInfo::Access access;
    if constexpr (std::is_copy_constructible_v<M>) {
        access.get = [locate](void* p) { return std::any(*locate(p)); };
    }
    if constexpr (std::is_copy_assignable_v<M>) {
        if (writable) {
            access.set = [locate](void* p, const std::any& value) { *locate(p) = FromAny<M>(value); };
        }
    }
    access.getObject = [locate](void* p) { return ToObjectRef(*locate(p)); };
    if constexpr (detail::IsVector<M>::value) {
        access.getElements = [locate](void* p) {
            std::vector<ObjectRef> out;
            for (auto& element : *locate(p)) {
                out.push_back(ToObjectRef(element));
            }
            return out;
        };
    }
    return access;
}

template <class T, class M>
const FieldInfo& TypeRegistry::RegisterField(std::string name, M T::*field, Visibility visibility)
{
    TypeInfo& owner = Registered(typeid(T), "Owner of field " + name);
    using V = std::remove_const_t<M>;
    auto access =
        ValueAccess<V>([field](void* p) { return const_cast<V*>(&(static_cast<T*>(p)->*field)); }, !std::is_const_v<M>);
    return AddField(owner, std::make_unique<FieldInfo>(std::move(name), &owner, &TypeRegistry::TypeOf<V>, visibility,
                                                       false, std::move(access)));
}

template <class T, class M>
const FieldInfo& TypeRegistry::RegisterStaticField(std::string name, M* field, Visibility visibility)
{
    TypeInfo& owner = Registered(typeid(T), "Owner of field " + name);
    using V = std::remove_const_t<M>;
    auto access = ValueAccess<V>([field](void*) { return const_cast<V*>(field); }, !std::is_const_v<M>);
    return AddField(owner, std::make_unique<FieldInfo>(std::move(name), &owner, &TypeRegistry::TypeOf<V>, visibility,
                                                       true, std::move(access)));
}

template <class T, class Getter, class Setter>
const PropertyInfo& TypeRegistry::RegisterProperty(std::string name, Getter getter, Setter setter,
                                                   Visibility visibility)
{
    TypeInfo& owner = Registered(typeid(T), "Owner of property " + name);
    using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
    MemberInfo::Access access;
    access.get = [getter](void* p) { return std::any(V(std::invoke(getter, *static_cast<T*>(p)))); };
    access.getObject = [getter](void* p) {
        V value = std::invoke(getter, *static_cast<T*>(p));
        ObjectRef ref = ToObjectRef(value);
        // A value object read by copy would not outlive this call.
        return detail::IsSharedPtr<V>::value ? ref : ObjectRef{};
    };
    if constexpr (detail::IsVector<V>::value) {
        access.getElements = [getter](void* p) {
            std::vector<ObjectRef> out;
            for (auto& element : std::invoke(getter, *static_cast<T*>(p))) {
                out.push_back(detail::IsSharedPtr<std::remove_cvref_t<decltype(element)>>::value ? ToObjectRef(element)
                                                                                                 : ObjectRef{});
            }
            return out;
        };
    }
    if constexpr (!std::is_null_pointer_v<Setter>) {
        access.set = [setter](void* p, const std::any& value) {
            std::invoke(setter, *static_cast<T*>(p), FromAny<V>(value));
        };
    }
    return AddProperty(owner, std::make_unique<PropertyInfo>(std::move(name), &owner, &TypeRegistry::TypeOf<V>,
                                                             visibility, false, std::move(access)));
}

template <class Base>
std::shared_ptr<Base> TypeRegistry::Create(const TypeInfo& type)
{
    const TypeInfo* target = Of<Base>();
    if (target == nullptr || type.IsAbstract()) {
        return nullptr;
    }
    std::shared_ptr<void> object = type.m_Create();
    auto* asBase = static_cast<Base*>(Cast(type, *target, object.get()));
    if (asBase == nullptr) {
        return nullptr;
    }
    // Shares ownership with the object as created, so it is destroyed as its own type.
    return std::shared_ptr<Base>(std::move(object), asBase);
}

template <class T>
ObjectRef ObjectRef::Of(T& object)
{
    using U = std::remove_const_t<T>;
    if constexpr (detail::IsSharedPtr<U>::value) {
        // A shared pointer named as an lvalue: the object it points to, owned.
        return Of<typename U::element_type>(static_cast<const U&>(object));
    }
    U& target = const_cast<U&>(object);
    if constexpr (std::is_polymorphic_v<U>) {
        if (const TypeInfo* dynamic = TypeRegistry::Find(std::type_index(typeid(target)))) {
            return ObjectRef(dynamic_cast<void*>(&target), dynamic);
        }
    }
    if (const TypeInfo* declared = TypeRegistry::Of<U>()) {
        return ObjectRef(static_cast<void*>(&target), declared);
    }
    return ObjectRef{};
}

template <class T>
ObjectRef ObjectRef::Of(const std::shared_ptr<T>& object)
{
    if (!object) {
        return ObjectRef{};
    }
    ObjectRef ref = Of(*object);
    ref.m_Owner = std::const_pointer_cast<std::remove_const_t<T>>(object);
    return ref;
}

template <class T>
T* ObjectRef::As() const
{
    const TypeInfo* target = TypeRegistry::Of<std::remove_const_t<T>>();
    if (!*this || target == nullptr) {
        return nullptr;
    }
    return static_cast<T*>(TypeRegistry::Cast(*m_Type, *target, m_Object));
}

template <class T>
std::shared_ptr<T> ObjectRef::AsShared() const
{
    T* typed = As<T>();
    return typed && m_Owner ? std::shared_ptr<T>(m_Owner, typed) : nullptr;
}

} // namespace Platform::Core
