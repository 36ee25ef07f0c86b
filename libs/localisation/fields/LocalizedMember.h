#pragma once
// What the three binding records share: the member a name resolved to on an object
// (a field or a property), its declared type, whether it holds a plain value looked up
// by key, an ILocalizable or a list of them, and reading and writing it.

#include "platform/core/TypeRegistry.h"

#include <any>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

class ILocalizable;

enum class LocalizedFieldMemberType { None = 0, Field = 1, Property = 2 };
enum class LocalizableType { BuiltIn = 0, Custom = 1 };

class LocalizedMember {
public:
    LocalizedFieldMemberType MemberType() const { return memberType; }
    const Platform::Core::FieldInfo* FieldInfo() const { return fieldInfo; }
    void SetFieldInfo(const Platform::Core::FieldInfo* f) { fieldInfo = f; }
    const Platform::Core::PropertyInfo* PropertyInfo() const { return propertyInfo; }
    void SetPropertyInfo(const Platform::Core::PropertyInfo* p) { propertyInfo = p; }
    LocalizableType LocalizableMode() const { return localizableMode; }
    void SetLocalizableMode(LocalizableType mode) { localizableMode = mode; }
    bool IsEnumerable() const { return isEnumerable; }
    void SetIsEnumerable(bool on) { isEnumerable = on; }
    // The declared type of the resolved member; none when unresolved.
    const Platform::Core::TypeInfo* FieldType() const;

    // Forgets what was resolved.
    void Reset();
    // Takes the field, else the property (none for either: unresolved), and sets the
    // mode from the member's declared type.
    void Resolve(const Platform::Core::FieldInfo* field, const Platform::Core::PropertyInfo* property);

    // Both throw InvalidOperationException when the member is not resolved.
    std::any GetValue(const Platform::Core::ObjectRef& container) const;
    void SetValue(const Platform::Core::ObjectRef& container, const std::any& value) const;
    // The member's value as an ILocalizable (Custom), else none.
    ILocalizable* LocalizableValue(const Platform::Core::ObjectRef& container) const;
    // The elements of a list member, each as an ILocalizable (none for an element
    // that is none or is not one).
    std::vector<ILocalizable*> LocalizableElements(const Platform::Core::ObjectRef& container) const;

    // Prepares the bindings below the member (lists of ILocalizable, then a Custom
    // value), with child paths built from `path` and `name` when a path is given.
    void InitializeChildren(const Platform::Core::ObjectRef& container, const std::string& name,
                            const std::string& path) const;

private:
    const Platform::Core::MemberInfo* Member() const;

    LocalizedFieldMemberType memberType = LocalizedFieldMemberType::None;
    const Platform::Core::FieldInfo* fieldInfo = nullptr;
    const Platform::Core::PropertyInfo* propertyInfo = nullptr;
    LocalizableType localizableMode = LocalizableType::BuiltIn;
    bool isEnumerable = false;
};

} // namespace HLDN::Zezireduzoziz
