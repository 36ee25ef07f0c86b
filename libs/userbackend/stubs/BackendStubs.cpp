#include "libs/userbackend/stubs/BackendStubs.h"

#include <algorithm>

namespace HLDN::Backend::UserBackend::Testing {

void AuthenticatorStub::AuthenticateRequestHeaders(std::map<std::string, std::string>& headers)
{
    if (m_AuthToken && !m_AuthToken->empty()) {
        headers["Authorization"] = "Bearer " + *m_AuthToken;
    }
}

std::vector<std::shared_ptr<IBackendUserStub>> BackendStub::Users()
{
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
    for (const auto& student : students) {
        if (student && student->user &&
            std::find(stub.students.begin(), stub.students.end(), student->user->id) != stub.students.end()) {
            group->profiles.push_back(*student->user);
        }
    }
    return group;
}

} // namespace HLDN::Backend::UserBackend::Testing
