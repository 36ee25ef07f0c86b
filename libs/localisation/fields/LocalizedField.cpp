/*
 * Looks up a member by its text name on an object's run-time type, keeps the result together with
 * a reference to that object, and sends later reads and writes through both. The lookup runs in
 * the constructor when an object is given, otherwise on the first hierarchy pass. That pass then
 * goes down into the localizable values the member holds, whose own bindings run the same pass.
 */
#include "libs/localisation/fields/LocalizedField.h"

#include "libs/appservices/TypeUtils.h"
#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/TypeNames.h"
#include "libs/localisation/fields/ILocalizable.h"

namespace HLDN::Zezireduzoziz {

using Platform::Core::kAnyInstance;
using Platform::Core::ObjectRef;

LocalizedField::LocalizedField(std::string name_, std::string key_) : name(std::move(name_)), key(std::move(key_)) {}

LocalizedField::LocalizedField(ILocalizable& c, std::string name_, std::string key_)
    : name(std::move(name_)), key(std::move(key_))
{
    InitializeSelf(c);
}

void LocalizedField::SetContainer(ILocalizable* c)
{
    container = c;
    // Both references change together, since lookup and value access use containerRef while
    // callers get the raw pointer; null empties both.
    containerRef = c ? ObjectRef::Of(*c) : ObjectRef{};
}

bool LocalizedField::IsInitialized() const
{
    return member.MemberType() != LocalizedFieldMemberType::None &&
           (member.FieldInfo() != nullptr || member.PropertyInfo() != nullptr);
}

void LocalizedField::InitializeSelf(ILocalizable& c)
{
    SetContainer(&c);
    const Platform::Core::TypeInfo* type = containerRef.Type();
    if (type == nullptr) {
        // With no type to search, an earlier result is dropped so that it cannot be used with the
        // new container.
        member.Reset();
        return;
    }
    // The direct base is the last type searched.
    const auto* field = HLDN::Core::TypeUtils::GetField(*type, name, kAnyInstance, true, type->Base());
    // A field wins over a property of the same name.
    const auto* property =
        field ? nullptr : HLDN::Core::TypeUtils::GetProperty(*type, name, kAnyInstance, true, type->Base());
    member.Resolve(field, property);
}

void LocalizedField::InitializeHierarchy(ILocalizable& c, const std::string& path)
{
    // A binding that is already resolved keeps its member and its container, whatever object is
    // passed in.
    if (!IsInitialized()) {
        InitializeSelf(c);
    }
    if (!IsInitialized()) {
        if (!path.empty()) {
            throw InvalidOperationException("The field path is invalid: " + path);
        }
        throw InvalidOperationException("The field with name " + name + " cannot be found in Localizable object " +
                                        FullTypeName(c));
    }
    member.InitializeChildren(containerRef, name, path);
}

std::string LocalizedField::ToString() const
{
    const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::Of<LocalizedField>();
    return name + " " + (type ? type->FullName() : std::string("HLDN.Zezireduzoziz.LocalizedField"));
}

} // namespace HLDN::Zezireduzoziz
