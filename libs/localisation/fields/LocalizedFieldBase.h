#pragma once
// A binding of one member of a container of type T, named by text, to a localisation
// key; it resolves its member whenever it is given another container.

#include "libs/localisation/fields/LocalizedMember.h"

#include <any>
#include <memory>
#include <string>

namespace HLDN::Zezireduzoziz {

template <class T>
class LocalizedFieldBase {
public:
    explicit LocalizedFieldBase(std::string name_, std::string key_ = {}) : name(std::move(name_)), key(std::move(key_))
    {
    }

    const std::string& Name() const { return name; }
    const std::string& Key() const { return key; }
    const std::shared_ptr<T>& Container() const { return container; }
    // Another container than the current one is kept and the member looked up on its
    // run-time type; the same one again changes nothing.
    void SetContainer(std::shared_ptr<T> c)
    {
        if (c == container) {
            return;
        }
        container = std::move(c);
        containerRef = container ? Platform::Core::ObjectRef::Of(container) : Platform::Core::ObjectRef{};
        member.Reset();
        const Platform::Core::TypeInfo* type = containerRef.Type();
        if (type == nullptr) {
            return;
        }
        const auto* field = type->GetField(name, Platform::Core::kAnyInstance);
        member.Resolve(field, field ? nullptr : type->GetProperty(name, Platform::Core::kAnyInstance));
        if (IsInitialized()) {
            member.InitializeChildren(containerRef, name, {});
        }
    }

    bool IsInitialized() const { return member.MemberType() != LocalizedFieldMemberType::None; }
    LocalizedFieldMemberType MemberType() const { return member.MemberType(); }
    LocalizableType LocalizableMode() const { return member.LocalizableMode(); }
    bool IsEnumerable() const { return member.IsEnumerable(); }
    const Platform::Core::TypeInfo* FieldType() const { return member.FieldType(); }
    std::any GetValue() const { return member.GetValue(containerRef); }
    void SetValue(const std::any& value) const { member.SetValue(containerRef, value); }

private:
    std::string name;
    std::string key;
    std::shared_ptr<T> container;
    Platform::Core::ObjectRef containerRef;
    LocalizedMember member;
};

} // namespace HLDN::Zezireduzoziz
