#pragma once
// A field or property of a registered type, found by name: its declared type, its
// visibility, and reading and writing it on an object. Values travel as std::any
// holding the member's own C++ type; an empty value writes the type's default (none
// for a shared pointer). Members are registered one line each, see TypeRegistry.

#include "platform/core/ObjectRef.h"

#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Platform::Core {

class TypeInfo;

enum class Visibility { Public, Protected, Private };

// Which members a lookup sees: instance and/or static ones, public and/or the others.
enum class BindingFlags : unsigned { None = 0, Instance = 1, Static = 2, Public = 4, NonPublic = 8 };
constexpr BindingFlags operator|(BindingFlags a, BindingFlags b)
{
    return static_cast<BindingFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag)
{
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0;
}
// Instance members, public or not: what member bindings by name look for.
constexpr BindingFlags kAnyInstance = BindingFlags::Instance | BindingFlags::Public | BindingFlags::NonPublic;

// Reading a write-only member, writing a read-only one, a value of another type, or
// an object that is not of the member's declaring type.
class MemberAccessException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class MemberInfo {
public:
    enum class Kind { Field, Property };

    MemberInfo(const MemberInfo&) = delete;
    MemberInfo& operator=(const MemberInfo&) = delete;
    virtual ~MemberInfo() = default;

    const std::string& Name() const { return m_Name; }
    Kind MemberKind() const { return m_Kind; }
    const TypeInfo& DeclaringType() const { return *m_DeclaringType; }
    // The declared type: a shared pointer's pointee, a vector as an array of its
    // elements; none when that type is not registered.
    const TypeInfo* MemberType() const { return m_MemberType(); }
    Visibility GetVisibility() const { return m_Visibility; }
    bool IsPublic() const { return m_Visibility == Visibility::Public; }
    bool IsStatic() const { return m_Static; }
    bool CanRead() const { return static_cast<bool>(m_Get); }
    bool CanWrite() const { return static_cast<bool>(m_Set); }
    bool Matches(BindingFlags flags) const;

    // The object is ignored for a static member.
    std::any GetValue(const ObjectRef& object) const;
    void SetValue(const ObjectRef& object, const std::any& value) const;
    // The member's value as a registered object (none for other values or none held).
    ObjectRef GetObject(const ObjectRef& object) const;
    // The elements of an array member, each as a registered object (none for an
    // element that is none or not a registered object).
    std::vector<ObjectRef> GetElements(const ObjectRef& object) const;

    // Filled by the registry's typed registration.
    struct Access {
        std::function<std::any(void*)> get;
        std::function<void(void*, const std::any&)> set;
        std::function<ObjectRef(void*)> getObject;
        std::function<std::vector<ObjectRef>(void*)> getElements;
    };

protected:
    MemberInfo(Kind kind, std::string name, const TypeInfo* declaringType, const TypeInfo* (*memberType)(),
               Visibility visibility, bool isStatic, Access access);

private:
    // The object as the declaring type, or an error.
    void* Target(const ObjectRef& object) const;

    Kind m_Kind;
    std::string m_Name;
    const TypeInfo* m_DeclaringType;
    const TypeInfo* (*m_MemberType)();
    Visibility m_Visibility;
    bool m_Static;
    std::function<std::any(void*)> m_Get;
    std::function<void(void*, const std::any&)> m_Set;
    std::function<ObjectRef(void*)> m_GetObject;
    std::function<std::vector<ObjectRef>(void*)> m_GetElements;
};

class FieldInfo : public MemberInfo {
public:
    FieldInfo(std::string name, const TypeInfo* declaringType, const TypeInfo* (*memberType)(), Visibility visibility,
              bool isStatic, Access access)
        : MemberInfo(Kind::Field, std::move(name), declaringType, memberType, visibility, isStatic, std::move(access))
    {
    }
    const TypeInfo* FieldType() const { return MemberType(); }
};

class PropertyInfo : public MemberInfo {
public:
    PropertyInfo(std::string name, const TypeInfo* declaringType, const TypeInfo* (*memberType)(),
                 Visibility visibility, bool isStatic, Access access)
        : MemberInfo(Kind::Property, std::move(name), declaringType, memberType, visibility, isStatic,
                     std::move(access))
    {
    }
    const TypeInfo* PropertyType() const { return MemberType(); }
};

} // namespace Platform::Core
