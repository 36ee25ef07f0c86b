/*
 * Holds the outcome of a name lookup and uses it for reads, writes and the walk into nested
 * localizable objects. Resolve stores one field or property and derives the mode and the list flag
 * from its declared type; access then goes through Member, which picks the pointer matching the
 * stored kind. The owning object is not kept here, so it is passed in on each access.
 * InitializeChildren calls the nested bindings, which call it again for their own members, so the
 * walk is recursive.
 */
#include "libs/localisation/fields/LocalizedMember.h"

#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/fields/ILocalizable.h"
#include "libs/localisation/fields/LocalizedField.h"
#include "libs/localisation/utils/ZezireduzozizUtils.h"

namespace HLDN::Zezireduzoziz {

using Platform::Core::ObjectRef;

const Platform::Core::MemberInfo* LocalizedMember::Member() const
{
    // The kind decides, not the pointers: while it is None, a pointer stored through a setter has
    // no effect on reads or writes.
    switch (memberType) {
    case LocalizedFieldMemberType::Field:
        return fieldInfo;
    case LocalizedFieldMemberType::Property:
        return propertyInfo;
    case LocalizedFieldMemberType::None:
        break;
    }
    return nullptr;
}

const Platform::Core::TypeInfo* LocalizedMember::FieldType() const
{
    const auto* member = Member();
    return member ? member->MemberType() : nullptr;
}

void LocalizedMember::Reset()
{
    memberType = LocalizedFieldMemberType::None;
    fieldInfo = nullptr;
    propertyInfo = nullptr;
    localizableMode = LocalizableType::BuiltIn;
    isEnumerable = false;
}

void LocalizedMember::Resolve(const Platform::Core::FieldInfo* field, const Platform::Core::PropertyInfo* property)
{
    // Clearing first ensures that a failed lookup leaves nothing of an earlier one, and that field
    // and property are not both set.
    Reset();
    if (field != nullptr) {
        memberType = LocalizedFieldMemberType::Field;
        fieldInfo = field;
    } else if (property != nullptr) {
        memberType = LocalizedFieldMemberType::Property;
        propertyInfo = property;
    } else {
        return;
    }
    const Platform::Core::TypeInfo* declared = FieldType();
    const Platform::Core::TypeInfo& localizable = ZezireduzozizUtils::LocalizableInterface();
    // The declared type is tested, not the value held, so the mode does not change when another
    // object is assigned to the member.
    const bool custom = declared != nullptr && ZezireduzozizUtils::Implements(*declared, localizable);
    localizableMode = custom ? LocalizableType::Custom : LocalizableType::BuiltIn;
    // Custom takes precedence: a type that implements ILocalizable is handled as one value and not
    // also as a list.
    isEnumerable = !custom && declared != nullptr && ZezireduzozizUtils::IsEnumerableLocalizable(*declared);
}

std::any LocalizedMember::GetValue(const ObjectRef& container) const
{
    const auto* member = Member();
    if (member == nullptr) {
        throw InvalidOperationException("Impossible to get a value: the field was not properly initialized");
    }
    return member->GetValue(container);
}

void LocalizedMember::SetValue(const ObjectRef& container, const std::any& value) const
{
    const auto* member = Member();
    if (member == nullptr) {
        throw InvalidOperationException("Impossible to set a value: the field was not properly initialized");
    }
    member->SetValue(container, value);
}

ILocalizable* LocalizedMember::LocalizableValue(const ObjectRef& container) const
{
    const auto* member = Member();
    if (member == nullptr || localizableMode != LocalizableType::Custom) {
        return nullptr;
    }
    return member->GetObject(container).As<ILocalizable>();
}

std::vector<ILocalizable*> LocalizedMember::LocalizableElements(const ObjectRef& container) const
{
    std::vector<ILocalizable*> out;
    if (const auto* member = Member()) {
        for (const ObjectRef& element : member->GetElements(container)) {
            // Null entries are kept, so positions match the list and callers have to check each
            // pointer.
            out.push_back(element.As<ILocalizable>());
        }
    }
    return out;
}

void LocalizedMember::InitializeChildren(const ObjectRef& container, const std::string& name,
                                         const std::string& path) const
{
    if (isEnumerable) {
        for (ILocalizable* element : LocalizableElements(container)) {
            if (element == nullptr) {
                continue;
            }
            // Counts the bindings within one element and starts again at 0 for the next. With path
            // "root.", member "captions" and a second binding named "text", the child path is
            // "root.captions.text.[1].".
            int n = 0;
            for (const auto& f : element->LocalizedFields()) {
                const std::string child =
                    path.empty() ? std::string() : path + name + "." + f->Name() + ".[" + std::to_string(n) + "].";
                f->InitializeHierarchy(*element, child);
                ++n;
            }
        }
    }
    if (localizableMode == LocalizableType::Custom) {
        if (ILocalizable* value = LocalizableValue(container)) {
            for (const auto& f : value->LocalizedFields()) {
                // An empty path stays empty at each level below, which selects the other error
                // message there.
                f->InitializeHierarchy(*value, path.empty() ? std::string() : path + name + "." + f->Name());
            }
        }
    }
}

} // namespace HLDN::Zezireduzoziz
