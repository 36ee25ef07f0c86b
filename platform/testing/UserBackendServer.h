#pragma once
// The school user backend's "api/v2" routes on loopback, for the tests of its
// client: an HTTPS server with the test CA that keeps students, teachers and
// classes in memory and answers with the offline twins' rules. A request is
// taken only with "Authorization: Bearer <token>" that the OpenID Connect
// provider's userinfo endpoint accepts; the "sub" it answers is the caller's
// user id.

#include "platform/testing/HttpsTestServer.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Platform::Testing {

class UserBackendServer {
public:
    struct Student {
        std::string id;
        std::string identifier;
    };
    struct Teacher {
        std::string id;
        std::string firstName;
        std::string lastName;
        std::string email;
    };
    struct Group {
        std::string id;
        std::string name;
        std::string code;
        std::vector<std::string> teachers;
        std::vector<std::string> students;
    };

    // The provider's userinfo endpoint and the CA its certificate is signed by.
    UserBackendServer(std::string userinfoEndpoint, std::string providerCaFile);
    ~UserBackendServer();

    // "https://127.0.0.1:<port>", the client's base address.
    std::string BaseUrl() const;
    const std::filesystem::path& CaFile() const;

    void AddStudent(Student student);
    void AddTeacher(Teacher teacher);
    void AddGroup(Group group);
    std::vector<Group> Groups() const;
    // The cloud-store token the profile-token route gives for a profile id.
    static std::string ProfileToken(const std::string& profileId) { return "cloud-token-" + profileId; }

    // Every request, and the answer's status, in the order they came.
    struct Exchange {
        HttpsTestServer::Received request;
        int status = 0;
    };
    std::vector<Exchange> Exchanges() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Platform::Testing
