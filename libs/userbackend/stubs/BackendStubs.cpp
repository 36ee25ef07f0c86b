/*
 * Supplies the offline back end's serialization and the few methods that compute something. The
 * configured lists live in BackendStub, and a class refers to its students by id; GetGroupFromStub
 * resolves those ids into the same GroupInfo record that the network client delivers.
 */
#include "libs/userbackend/stubs/BackendStubs.h"

#include "platform/core/TypeRegistry.h"

#include <algorithm>

namespace HLDN::Backend::UserBackend::Testing {

void RegisterStubTypes()
{
    static const bool registered = [] {
        using Platform::Core::TypeRegistry;
        using Platform::Io::Serializable;
        // The stubs hold user records, so those types are registered first.
        UserInfoBase::RegisterTypes();
        const std::string ns = "HLDN.Backend.UserBackend.Testing.";
        TypeRegistry::Register<NetworkStub, Serializable>(ns + "NetworkStub");
        TypeRegistry::Register<AuthenticatorStub, Serializable>(ns + "AuthenticatorStub");
        TypeRegistry::Register<BackendStudentStub, Serializable>(ns + "BackendStudentStub");
        TypeRegistry::Register<BackendTeacherStub, Serializable>(ns + "BackendTeacherStub");
        TypeRegistry::Register<BackendGroupStub, Serializable>(ns + "BackendGroupStub");
        TypeRegistry::Register<BackendStub, Serializable>(ns + "BackendStub");
        return true;
    }();
    (void)registered;
}

void NetworkStub::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("delay", delay);
    fields.Field("internalError", internalError);
    fields.Field("networkError", networkError);
}

void AuthenticatorStub::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("canAuthenticate", canAuthenticate);
}

void BackendGroupStub::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("id", id);
    fields.Field("name", name);
    fields.Field("code", code);
    fields.Field("teachers", teachers);
    // These are user ids, matched against the student list by GetGroupFromStub.
    fields.Field("students", students);
}

void BackendStub::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("students", students);
    fields.Field("teachers", teachers);
    fields.Field("groups", groups);
    fields.Field("internalServerError", internalServerError);
}

void AuthenticatorStub::AuthenticateRequestHeaders(std::map<std::string, std::string>& headers)
{
    // With an unset or empty token the headers stay as they are; an existing "Authorization" entry
    // is otherwise replaced.
    if (m_AuthToken && !m_AuthToken->empty()) {
        headers["Authorization"] = "Bearer " + *m_AuthToken;
    }
}

std::vector<std::shared_ptr<IBackendUserStub>> BackendStub::Users()
{
    // Copies the pointers and not the users, so a change made through the result shows in the
    // stub.
    std::vector<std::shared_ptr<IBackendUserStub>> users(students.begin(), students.end());
    users.insert(users.end(), teachers.begin(), teachers.end());
    return users;
}

std::shared_ptr<GroupInfo> BackendStub::GetGroupFromStub(const BackendGroupStub& stub)
{
    UserInfoBase::RegisterTypes();
    auto group = std::make_shared<GroupInfo>();
    group->id = stub.id;
    group->name = stub.name;
    group->code = stub.code;
    // Walks the student list and not the class's ids: with students p1, p2, p3 and the ids p3, p1,
    // p9 the profiles are p1, p3. The unknown p9 is dropped silently, and an id listed twice still
    // adds its student once.
    for (const auto& student : students) {
        // Entries without a student or a user are skipped; the null checks must come before the id
        // is read.
        if (student && student->user &&
            std::find(stub.students.begin(), stub.students.end(), student->user->id) != stub.students.end()) {
            // Copies the student, so later edits to the returned class do not reach the stub's
            // data.
            group->profiles.push_back(*student->user);
        }
    }
    return group;
}

} // namespace HLDN::Backend::UserBackend::Testing
