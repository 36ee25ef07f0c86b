#pragma once
// A binding of one member of a scene component, named by text, to a localisation key.
// The member is an instance field, else property, of the component's run-time type,
// public or not; members of base types count unless private to the base declaring them.

#include "libs/localisation/fields/LocalizedMember.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class Component;
}

namespace HLDN::Zezireduzoziz {

class ILocalizable;

class LocalizedComponentField {
public:
    // Neither form resolves the member.
    LocalizedComponentField(std::shared_ptr<Platform::Engine::Component> container, std::string name,
                            std::string key = {});
    virtual ~LocalizedComponentField() = default;

    const std::shared_ptr<Platform::Engine::Component>& Container() const { return container; }
    const std::string& Name() const { return name; }
    const std::string& Key() const { return key; }

    LocalizedFieldMemberType MemberType() const { return member.MemberType(); }
    const Platform::Core::FieldInfo* FieldInfo() const { return member.FieldInfo(); }
    void SetFieldInfo(const Platform::Core::FieldInfo* f) { member.SetFieldInfo(f); }
    const Platform::Core::PropertyInfo* PropertyInfo() const { return member.PropertyInfo(); }
    void SetPropertyInfo(const Platform::Core::PropertyInfo* p) { member.SetPropertyInfo(p); }
    LocalizableType LocalizableMode() const { return member.LocalizableMode(); }
    void SetLocalizableMode(LocalizableType mode) { member.SetLocalizableMode(mode); }
    bool IsEnumerable() const { return member.IsEnumerable(); }
    void SetIsEnumerable(bool on) { member.SetIsEnumerable(on); }
    bool Initialized() const { return member.MemberType() != LocalizedFieldMemberType::None; }
    const Platform::Core::TypeInfo* FieldType() const { return member.FieldType(); }
    ILocalizable* LocalizableValue() const { return member.LocalizableValue(containerRef); }
    std::vector<ILocalizable*> LocalizableElements() const { return member.LocalizableElements(containerRef); }

    // Resolves the member (a missing container leaves it unresolved) and prepares the
    // bindings below it.
    void Initialize();
    std::any GetValue() const { return member.GetValue(containerRef); }
    void SetValue(const std::any& value) const { member.SetValue(containerRef, value); }

private:
    std::shared_ptr<Platform::Engine::Component> container;
    std::string name;
    std::string key;
    Platform::Core::ObjectRef containerRef;
    LocalizedMember member;
};

} // namespace HLDN::Zezireduzoziz
