/*
 * Names the user records for the type registry and lists their fields for serialization.
 * VisitFields passes each field with its JSON name, so changing a name there changes the format
 * shared with the back end. RegisterTypes has to run before the records are deserialized, which
 * the services' constructors see to.
 */
#include "libs/userbackend/UserInfo.h"

#include "platform/core/TypeRegistry.h"

namespace HLDN::Backend::UserBackend {

void UserInfoBase::RegisterTypes()
{
    // The initialiser of a local static runs once, even when several threads arrive together, so
    // repeated calls cost next to nothing.
    static const bool registered = [] {
        using Platform::Core::TypeRegistry;
        using Platform::Io::Serializable;
        Serializable::RootType();
        // Bases are registered before the types that name them. This one is abstract because
        // SetUserName has no body in it.
        TypeRegistry::RegisterAbstract<UserInfoBase, Serializable>("HLDN.Backend.UserBackend.UserInfoBase");
        TypeRegistry::Register<UserStudentInfo, UserInfoBase>("HLDN.Backend.UserBackend.UserStudentInfo");
        TypeRegistry::Register<UserTeacherInfo, UserInfoBase>("HLDN.Backend.UserBackend.UserTeacherInfo");
        TypeRegistry::Register<GroupInfo, Serializable>("HLDN.Backend.UserBackend.GroupInfo");
        return true;
    }();
    (void)registered;
}

void UserInfoBase::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("id", id);
}

void UserStudentInfo::VisitFields(Platform::Io::FieldVisitor& fields)
{
    // The base adds the id first, so the id leads the record.
    UserInfoBase::VisitFields(fields);
    fields.Field("identifier", identifier);
}

void UserTeacherInfo::VisitFields(Platform::Io::FieldVisitor& fields)
{
    UserInfoBase::VisitFields(fields);
    fields.Field("first_name", first_name);
    fields.Field("last_name", last_name);
    fields.Field("email", email);
}

void UserTeacherInfo::SetUserName(const std::string& value)
{
    const auto first = value.find_first_not_of(' ');
    if (first == std::string::npos) {
        first_name.clear();
        last_name.clear();
        return;
    }
    // For "  Ines Roy " first is 2 and the last non-blank is at 9, so 8 characters remain: "Ines
    // Roy".
    const std::string trimmed = value.substr(first, value.find_last_not_of(' ') - first + 1);
    const auto blank = trimmed.find(' ');
    // Without a blank the position is npos and substr takes the whole text, so "Ines" becomes the
    // first name alone.
    first_name = trimmed.substr(0, blank);
    last_name = blank == std::string::npos ? std::string() : trimmed.substr(blank + 1);
}

std::string UserTeacherInfo::ToString() const
{
    return "HLDN.Backend.UserBackend.UserTeacherInfo <id: " + id + "> <id: " + UserName() + "> <name: " + FullName() +
           "> <email: " + email + ">";
}

void GroupInfo::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("id", id);
    fields.Field("name", name);
    fields.Field("code", code);
    fields.Field("profiles", profiles);
}

} // namespace HLDN::Backend::UserBackend
