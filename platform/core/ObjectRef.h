#pragma once
// An object seen through the type registry: a pointer to the object as its own
// registered type (its dynamic type for a polymorphic class), with shared ownership
// when it was taken from a shared pointer. Member handles read and write through it,
// and it can be seen as any registered base class or interface.
//
//   auto ref = Platform::Core::ObjectRef::Of(label);      // made in TypeRegistry.h
//   if (auto* graphic = ref.As<Platform::Ui::Graphic>()) ...

#include <memory>

namespace Platform::Core {

class TypeInfo;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(void* object, const TypeInfo* type, std::shared_ptr<void> owner = nullptr)
        : m_Object(object), m_Type(object ? type : nullptr), m_Owner(std::move(owner))
    {
    }

    // The object as its registered type; none for an unregistered type.
    template <class T>
    static ObjectRef Of(T& object);
    template <class T>
    static ObjectRef Of(const std::shared_ptr<T>& object);

    void* Get() const { return m_Object; }
    const TypeInfo* Type() const { return m_Type; }
    explicit operator bool() const { return m_Object != nullptr && m_Type != nullptr; }
    bool operator==(const ObjectRef& other) const { return m_Object == other.m_Object && m_Type == other.m_Type; }

    // The object as T (a registered class or interface it is or derives from), or none.
    template <class T>
    T* As() const;
    // As As, sharing the ownership this reference holds (none when it holds none).
    template <class T>
    std::shared_ptr<T> AsShared() const;

private:
    void* m_Object = nullptr;
    const TypeInfo* m_Type = nullptr;
    std::shared_ptr<void> m_Owner;
};

} // namespace Platform::Core
