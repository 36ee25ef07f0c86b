// The user-backend clients against a loopback HTTPS server: the routes and bodies
// they send, and how they fail.
#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/userbackend/ActivityReport.h"
#include "libs/userbackend/BackendException.h"
#include "libs/userbackend/UserBackendServices.h"
#include "libs/userbackend/stubs/BackendStubs.h"
#include "platform/io/serialization/ObjectJson.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/HttpsTestServer.h"
#include "platform/testing/StepUntil.h"

#include <gtest/gtest.h>

namespace HLDN::Backend::UserBackend {
namespace {

using Mirabon::Net::Http::HttpStatusCode;
using Platform::Async::Task;

// Drives the loop until the task ends and returns its exception, or null when the task succeeded.
template <class T>
std::exception_ptr ErrorOf(Platform::Testing::TestLoop& loop, const Task<T>& task)
{
    // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
    EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
    try {
        // GetResult rethrows what the coroutine threw; the result itself is of no interest here.
        task.GetResult();
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// Gives each test a fresh server and one client per service, all sharing one serializer and one
// authenticator.
class UserBackendServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clients speak HTTPS, so the test server's own authority has to be trusted before the
        // first request.
        Platform::Net::HttpClient::SetTrustedCertificates(server.CaFile().string());
        authenticator->SetAuthToken("access-1");
        // The clients are of four different classes; the list of base pointers lets one loop reach
        // them all.
        for (BackendService* service : std::initializer_list<BackendService*>{&groups, &students, &tokens, &teachers}) {
            service->SetAuthenticator(authenticator);
        }
    }
    // The setting is static and outlives the fixture, so it is written again after each test.
    void TearDown() override { Platform::Net::HttpClient::SetTrustedCertificates(""); }

    // Steps the loop until the task ends and returns its result; an error in the task is thrown
    // into the test and fails it.
    template <class T>
    T Run(const Task<T>& task)
    {
        EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    template <class T>
    std::exception_ptr Fail(const Task<T>& task)
    {
        return ErrorOf(loop, task);
    }

    // Declaration order matters from here on: members are initialised from top to bottom, and the
    // clients below need the server's address and the serializer.
    Platform::Testing::TestLoop loop;
    Platform::Testing::HttpsTestServer server;
    std::shared_ptr<HLDN::Persistence::JsonSerializor> serializer =
        std::make_shared<HLDN::Persistence::JsonSerializor>();
    // Ready by default, as the stub's constructor argument defaults to true.
    std::shared_ptr<Testing::AuthenticatorStub> authenticator = std::make_shared<Testing::AuthenticatorStub>();
    GroupService groups{server.Url(""), serializer};
    Stubs::UserStudentService students{server.Url(""), serializer};
    ExternalAuthorizationProviderService tokens{server.Url(""), serializer};
    UserTeacherService teachers{server.Url(""), serializer};
};

// Makes eight calls first and then checks the recorded requests by index, so the order of the
// calls must match the table of routes.
TEST_F(UserBackendServicesTest, SendsEachRouteWithItsMethodBodyAndBearer)
{
    const std::string group = R"({"id":"g1","name":"CM1","code":"K7","profiles":[{"id":"p1","identifier":"ana"}]})";
    // The answer stays in place until the next SetResponse, so it serves the following three
    // calls.
    server.SetResponse(200, group);
    const auto info = Run(groups.GetGroupInfo("g1", {}));
    EXPECT_EQ(info->Code(), "K7");
    ASSERT_EQ(info->Profiles().size(), 1u);
    EXPECT_EQ(info->Profiles()[0], UserStudentInfo("p1", "ana"));
    Run(groups.AddStudentToGroup("p1", "g1", {}));
    // The quote and the backslash would break the JSON body if the code were pasted in without
    // escaping.
    Run(groups.JoinGroup("a\"b\\c", {}));
    server.SetResponse(200, "[" + group + "," + group + "]");
    EXPECT_EQ(Run(groups.GetGroupsInfo({})).size(), 2u);
    server.SetResponse(200, R"({"id":"p1","identifier":"bea","extra":1})");
    auto student = std::make_shared<UserStudentInfo>("p1", "bea");
    EXPECT_EQ(*Run(students.UpdateStudent(student, {})), *student) << "unknown members are ignored";
    Run(students.GetStudent("p1", {}));
    Run(students.GetUserInfo({}));
    server.SetResponse(200, R"({"id":"t1","first_name":"Ines","last_name":"Roy","email":"i@r"})");
    EXPECT_EQ(Run(teachers.GetUserInfo({}))->FullName(), "Ines Roy");

    const auto requests = server.Requests();
    // ASSERT stops the test here on a wrong count, before the indexing below could run past the
    // end.
    ASSERT_EQ(requests.size(), 8u);
    const std::vector<std::pair<std::string, std::string>> routes{
        {"GET", "/api/v2/groups/g1"},    {"POST", "/api/v2/groups/g1/profiles"},
        {"POST", "/api/v2/groups/join"}, {"GET", "/api/v2/groups"},
        {"PUT", "/api/v2/profiles/p1"},  {"GET", "/api/v2/profiles/p1"},
        {"GET", "/api/v2/profiles/me"},  {"GET", "/api/v2/users/me"}};
    for (std::size_t i = 0; i < routes.size(); ++i) {
        EXPECT_EQ(requests[i].method, routes[i].first) << i;
        EXPECT_EQ(requests[i].target, routes[i].second) << i;
        EXPECT_EQ(requests[i].Header("Authorization"), "Bearer access-1") << i;
    }
    using Platform::Io::SerialText;
    using Platform::Io::SerialValue;
    // Bodies are compared as parsed values, so spacing in the text does not matter, while a
    // missing or additional member does.
    const auto member = [](const std::string& name, const std::string& value) {
        auto object = SerialValue::MakeObject();
        object.Add(name, SerialValue::String(value));
        return object;
    };
    EXPECT_EQ(SerialText::FromJson(requests[1].body), member("profile_id", "p1"));
    EXPECT_EQ(SerialText::FromJson(requests[2].body), member("group_code", "a\"b\\c"));
    EXPECT_EQ(requests[2].Header("Content-Type"), "application/json");
    // The whole object is compared: an update sends id and identifier and nothing else.
    auto record = member("id", "p1");
    record.Add("identifier", SerialValue::String("bea"));
    EXPECT_EQ(SerialText::FromJson(requests[4].body), record);
}

// Caller-supplied ids must stay inside their own path segment, whatever characters they contain.
TEST_F(UserBackendServicesTest, EncodesEachArgumentAsOneSegment)
{
    server.SetResponse(200, R"({"id":"x"})");
    // Slashes, question marks, blanks and hashes are percent-encoded. Dots are encoded when the
    // segment is exactly "..", but stay in "v1.2_x-y~z" and in "..%2Fusers%2Fme".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"../users/me", "/api/v2/groups/..%2Fusers%2Fme"},
        {"a?b", "/api/v2/groups/a%3Fb"},
        {"..", "/api/v2/groups/%2E%2E"},
        {"a b#c", "/api/v2/groups/a%20b%23c"},
        {"v1.2_x-y~z", "/api/v2/groups/v1.2_x-y~z"},
    };
    for (const auto& [id, target] : cases) {
        Run(groups.GetGroupInfo(id, {}));
        // back() is the request just made, since the server's list grows with each case.
        EXPECT_EQ(server.Requests().back().target, target) << id;
    }
}

TEST_F(UserBackendServicesTest, ReadsAnswersAsTheyCome)
{
    // The answer has no profiles member, which reads as an empty list and not as an error.
    server.SetResponse(200, R"({"id":"g1","name":"CM1","code":"K7"})");
    EXPECT_TRUE(Run(groups.GetGroupInfo("g1", {}))->Profiles().empty());
    // The token is handed over byte for byte, so the quotes around it are expected in the result.
    server.SetResponse(200, R"("sig=a&b")", "text/plain");
    EXPECT_EQ(Run(tokens.GetAuthorizationToken("p1", {})), R"("sig=a&b")");
    EXPECT_EQ(server.Requests().back().target, "/api/v2/profiles/p1/token");
    server.SetResponse(200, "not json");
    EXPECT_THROW(std::rethrow_exception(Fail(groups.GetGroupInfo("g1", {}))), Platform::Io::SerializationError);
    // Valid JSON of the wrong shape: this reaches the array check in GetGroupsInfo, while the text
    // above already fails in parsing.
    server.SetResponse(200, R"({"id":"g1"})");
    EXPECT_THROW(std::rethrow_exception(Fail(groups.GetGroupsInfo({}))), Platform::Io::SerializationError);
}

TEST_F(UserBackendServicesTest, RefusalsCarryTheStatus)
{
    // The redirects too: the client follows none, so they carry no answer.
    for (const int status : {404, 401, 403, 500, 301, 307}) {
        // The body is well-formed JSON, so the failure can only come from the status.
        server.SetResponse(status, R"({"message":"no"})");
        try {
            std::rethrow_exception(Fail(groups.JoinGroup("K7", {})));
            ADD_FAILURE() << status;
        } catch (const BackendException& e) {
            // Cast to int to compare with the plain number from the list.
            EXPECT_EQ(static_cast<int>(e.StatusCode), status);
            EXPECT_TRUE(e.InnerException);
        }
    }
}

TEST_F(UserBackendServicesTest, NoAnswerIsANetworkError)
{
    // Shortens the limit for this client only, so that it runs out before the delayed answer
    // arrives.
    groups.timeout = 1;
    server.SetResponseDelay(2500);
    try {
        std::rethrow_exception(Fail(groups.GetGroupsInfo({})));
        ADD_FAILURE();
    } catch (const BackendNetworkException& e) {
        // rfind with position 0 can only match at the start, which makes this a test for the
        // prefix.
        EXPECT_EQ(std::string(e.what()).rfind("Network Error: ", 0), 0u) << e.what();
    }
    // Second way to get no answer: nothing listens on the port, so the connection itself fails and
    // no time limit has to run out.
    GroupService closed("https://127.0.0.1:" + std::to_string(Platform::Testing::HttpsTestServer::ClosedPort()),
                        serializer);
    // Without an authenticator the call would fail earlier, with CannotAuthenticateException, and
    // never try to connect.
    closed.SetAuthenticator(authenticator);
    EXPECT_THROW(std::rethrow_exception(Fail(closed.GetGroupsInfo({}))), BackendNetworkException);
}

TEST_F(UserBackendServicesTest, SendsNothingWithoutAReadyAuthenticator)
{
    tokens.SetAuthenticator(nullptr);
    // An authenticator that is present but answers false to CanAuthenticate, as opposed to the
    // null one above.
    groups.SetAuthenticator(std::make_shared<Testing::AuthenticatorStub>(false));
    // Reduces an error to its text. Another exception type gives "another failure", so the
    // comparisons below fail with a readable message.
    const auto message = [&](std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const HLDN::Backend::Authenticator::CannotAuthenticateException& e) {
            return std::string(e.what());
        } catch (...) {
        }
        return std::string("another failure");
    };
    EXPECT_EQ(message(Fail(tokens.GetAuthorizationToken("p1", {}))), "Authenticator is null");
    EXPECT_EQ(message(Fail(groups.JoinGroup("K7", {}))), "Authentication is not ready");
    // Both calls have to fail before anything goes out, so the server has seen no request.
    EXPECT_TRUE(server.Requests().empty());
}

TEST(UserInfoTest, TeacherNameAndTextForm)
{
    UserTeacherInfo teacher;
    teacher.id = "t1";
    teacher.email = "i@r";
    // Each entry is the name given, then the expected first and last name. The blank entry comes
    // last, after a full name was set, and so also shows that old names are cleared.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"  Ines Roy ", "Ines", "Roy"}, {"Ines", "Ines", ""}, {"Ines de la Roy", "Ines", "de la Roy"}, {"  ", "", ""}};
    for (const auto& [name, first, last] : cases) {
        teacher.SetUserName(name);
        EXPECT_EQ(teacher.FirstName(), first) << name;
        EXPECT_EQ(teacher.LastName(), last) << name;
    }
    // The last case left both names empty, so the name is set again for the text form.
    teacher.SetUserName("Ines Roy");
    EXPECT_EQ(teacher.ToString(),
              "HLDN.Backend.UserBackend.UserTeacherInfo <id: t1> <id: Ines Roy> <name: Ines Roy> <email: i@r>");
}

// The date is stored as text under a member name of its own; this checks the written form, the way
// back and the fallback for a date that cannot be read.
TEST(ActivityReportTest, WritesItsStoredFormsAndReadsThemBack)
{
    ActivityReport::RegisterTypes();
    ActivityReport report;
    report.profileId = "p1";
    report.stars = 3;
    report.errorsPerStep = {0, 2};
    report.reportedAt = Platform::Core::DateTime(2025, 3, 7, 14, 5, 9, Platform::Core::DateTimeKind::Utc);
    report.achievements = std::map<std::string, bool>{{"fast", true}, {"clean", false}};
    using Platform::Io::ObjectJson;
    const std::string text = ObjectJson::ToJson(report);
    EXPECT_NE(text.find("\"serializableReportedAt\":\"2025-03-07T14:05:09.0000000Z\""), std::string::npos) << text;
    // The date must not be written a second time under the field's own name.
    EXPECT_EQ(text.find("\"reportedAt\""), std::string::npos);
    const auto back = ObjectJson::FromJson<ActivityReport>(text);
    EXPECT_EQ(*back, report);

    // The capture has to exist before the parse that logs the message.
    Platform::Testing::LogCapture log;
    const auto undated = ObjectJson::FromJson<ActivityReport>(R"({"serializableReportedAt":"yesterday"})");
    EXPECT_TRUE(log.Contains("Impossible to parse date, string: yesterday"));
    // An unreadable date falls back to the current time, which is later than the report's date in
    // 2025.
    EXPECT_GT(undated->reportedAt, report.reportedAt) << "now";
    // The achievements are absent from the text, yet come back as an empty map and not as unset.
    EXPECT_TRUE(undated->achievements && undated->achievements->empty());
}

} // namespace
} // namespace HLDN::Backend::UserBackend
