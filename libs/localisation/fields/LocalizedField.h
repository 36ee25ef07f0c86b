#pragma once
// A binding of one member of an ILocalizable object, named by text, to a localisation
// key. The member is looked up on the object's run-time type and, when not there, on
// its direct base type only, public or not.

#include "libs/localisation/fields/LocalizedMember.h"

#include <any>
#include <string>
#include <vector>

namespace HLDN::Zezireduzoziz {

class ILocalizable;

class LocalizedField {
public:
    explicit LocalizedField(std::string name, std::string key = {});
    // Resolves the member on the container at once.
    LocalizedField(ILocalizable& container, std::string name, std::string key);

    const std::string& Name() const { return name; }
    const std::string& Key() const { return key; }
    // The object that owns the member; it outlives its own bindings.
    ILocalizable* Container() const { return container; }
    void SetContainer(ILocalizable* c);

    LocalizedFieldMemberType MemberType() const { return member.MemberType(); }
    const Platform::Core::FieldInfo* FieldInfo() const { return member.FieldInfo(); }
    void SetFieldInfo(const Platform::Core::FieldInfo* f) { member.SetFieldInfo(f); }
    const Platform::Core::PropertyInfo* PropertyInfo() const { return member.PropertyInfo(); }
    void SetPropertyInfo(const Platform::Core::PropertyInfo* p) { member.SetPropertyInfo(p); }
    LocalizableType LocalizableMode() const { return member.LocalizableMode(); }
    void SetLocalizableMode(LocalizableType mode) { member.SetLocalizableMode(mode); }
    bool IsEnumerable() const { return member.IsEnumerable(); }
    void SetIsEnumerable(bool on) { member.SetIsEnumerable(on); }
    // Resolved to a field or a property that is known.
    bool IsInitialized() const;
    const Platform::Core::TypeInfo* FieldType() const { return member.FieldType(); }
    ILocalizable* LocalizableValue() const { return member.LocalizableValue(containerRef); }
    std::vector<ILocalizable*> LocalizableElements() const { return member.LocalizableElements(containerRef); }

    void InitializeSelf(ILocalizable& c);
    // Resolves the member when not yet resolved (an InvalidOperationException when it
    // cannot be), then prepares the bindings below it. `path` only enters messages.
    void InitializeHierarchy(ILocalizable& c, const std::string& path = {});

    std::any GetValue() const { return member.GetValue(containerRef); }
    void SetValue(const std::any& value) const { member.SetValue(containerRef, value); }

    // The name, a space and the record's full type name.
    std::string ToString() const;

private:
    std::string name;
    std::string key;
    ILocalizable* container = nullptr;
    Platform::Core::ObjectRef containerRef;
    LocalizedMember member;
};

} // namespace HLDN::Zezireduzoziz
