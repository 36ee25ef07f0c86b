#pragma once
// The in-memory back end of the offline mode: students, teachers and classes as
// configured, an emulated network (delay and error switches) and an emulated
// authenticator. Nothing the twins change is stored; it lives as long as the
// process. The configured values (users, classes, switches) are settings
// records, read from the offline mode's settings assets.

#include "libs/net/authentication/IAuthenticator.h"
#include "libs/userbackend/UserInfo.h"
#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace HLDN::Backend::UserBackend::Testing {

class INetworkStub {
public:
    virtual ~INetworkStub() = default;
    virtual double Delay() const = 0;
    virtual bool InternalError() const = 0;
    virtual bool NetworkError() const = 0;
};

class NetworkStub : public INetworkStub, public Platform::Io::Serializable {
public:
    double delay = 0.5;
    bool internalError = false;
    bool networkError = false;

    double Delay() const override { return delay; }
    bool InternalError() const override { return internalError; }
    bool NetworkError() const override { return networkError; }
    void SetNetworkError(bool value) { networkError = value; }
    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

class INetworkServiceStub {
public:
    virtual ~INetworkServiceStub() = default;
    virtual void SetNetwork(std::shared_ptr<INetworkStub> network) = 0;
};

class IAuthenticatorStub : public HLDN::Backend::Authenticator::IAuthenticator {
public:
    // Unset unless written.
    virtual std::optional<std::string> AuthToken() const = 0;
};

class AuthenticatorStub : public IAuthenticatorStub, public Platform::Io::Serializable {
public:
    explicit AuthenticatorStub(bool canAuthenticate_ = true) : canAuthenticate(canAuthenticate_) {}

    bool canAuthenticate;

    std::optional<std::string> AuthToken() const override { return m_AuthToken; }
    void SetAuthToken(std::optional<std::string> value) { m_AuthToken = std::move(value); }
    bool CanAuthenticate() const override { return canAuthenticate; }
    // "Authorization" = "Bearer " + the token when there is a non-empty one.
    void AuthenticateRequestHeaders(std::map<std::string, std::string>& headers) override;
    // Only the flag is a setting; the token never is.
    void VisitFields(Platform::Io::FieldVisitor& fields) override;

private:
    std::optional<std::string> m_AuthToken;
};

class IBackendUserStub {
public:
    virtual ~IBackendUserStub() = default;
    virtual std::optional<std::string> AuthorizationToken() const = 0;
    virtual std::shared_ptr<UserInfoBase> UserInfo() const = 0;
};

template <class T>
class BackendUserStub : public IBackendUserStub, public Platform::Io::Serializable {
public:
    BackendUserStub() : user(std::make_shared<T>()) {}
    explicit BackendUserStub(std::shared_ptr<T> user_) : user(std::move(user_)) {}

    std::shared_ptr<T> user;

    const std::shared_ptr<T>& User() const { return user; }
    std::shared_ptr<UserInfoBase> UserInfo() const override { return user; }
    // Not part of the settings: always unset.
    std::optional<std::string> AuthorizationToken() const override { return std::nullopt; }
    void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("user", user); }
};

using BackendStudentStub = BackendUserStub<UserStudentInfo>;
using BackendTeacherStub = BackendUserStub<UserTeacherInfo>;

struct BackendGroupStub : public Platform::Io::Serializable {
    BackendGroupStub() = default;
    BackendGroupStub(std::string id_, std::string name_, std::string code_, std::vector<std::string> teachers_,
                     std::vector<std::string> students_)
        : id(std::move(id_)), name(std::move(name_)), code(std::move(code_)), teachers(std::move(teachers_)),
          students(std::move(students_))
    {
    }

    std::string id;
    std::string name;
    std::string code;
    std::vector<std::string> teachers;
    std::vector<std::string> students;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

class IBackendStub {
public:
    virtual ~IBackendStub() = default;
    virtual bool InternalServerError() const = 0;
    // Every student, then every teacher.
    virtual std::vector<std::shared_ptr<IBackendUserStub>> Users() = 0;
    virtual const std::vector<std::shared_ptr<BackendStudentStub>>& Students() = 0;
    virtual const std::vector<std::shared_ptr<BackendGroupStub>>& Groups() = 0;
    virtual std::shared_ptr<GroupInfo> GetGroupFromStub(const BackendGroupStub& stub) = 0;
};

class BackendStub : public IBackendStub, public Platform::Io::Serializable {
public:
    std::vector<std::shared_ptr<BackendStudentStub>> students;
    std::vector<std::shared_ptr<BackendTeacherStub>> teachers;
    std::vector<std::shared_ptr<BackendGroupStub>> groups;
    bool internalServerError = false;

    bool InternalServerError() const override { return internalServerError; }
    void SetInternalServerError(bool value) { internalServerError = value; }
    std::vector<std::shared_ptr<IBackendUserStub>> Users() override;
    const std::vector<std::shared_ptr<BackendStudentStub>>& Students() override { return students; }
    const std::vector<std::shared_ptr<BackendTeacherStub>>& Teachers() { return teachers; }
    const std::vector<std::shared_ptr<BackendGroupStub>>& Groups() override { return groups; }
    void SetStudents(const std::vector<std::shared_ptr<BackendStudentStub>>& value) { students = value; }
    void SetTeachers(const std::vector<std::shared_ptr<BackendTeacherStub>>& value) { teachers = value; }
    void SetGroups(const std::vector<std::shared_ptr<BackendGroupStub>>& value) { groups = value; }
    // A new record with the class's id, name and code and, as its profiles, the
    // students the class holds, in the order of the student list.
    std::shared_ptr<GroupInfo> GetGroupFromStub(const BackendGroupStub& stub) override;
    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

// Registers the settings records above (and the user records they hold) for reading.
void RegisterStubTypes();

} // namespace HLDN::Backend::UserBackend::Testing
