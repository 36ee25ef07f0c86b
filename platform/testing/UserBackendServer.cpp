/*
 * Serves user, profile and group routes from lists held in memory. For each request Handle first
 * asks the identity provider who the bearer is, then takes the lock, lets Route choose the answer
 * and records the request with its status. Route matches the decoded path segments and the method,
 * and checks the caller's role and group membership before it reads or changes data. The Add
 * methods and the snapshot getters share the lists with it under the same mutex.
 */
#include "platform/testing/UserBackendServer.h"

#include "platform/io/serialization/SerialText.h"

#include <httplib.h>

#include <algorithm>
#include <optional>

namespace Platform::Testing {

namespace {

using Answer = HttpsTestServer::Answer;
using Io::SerialText;
using Io::SerialValue;

// The message is just the number as text: 404 gives {"message":"404"}.
Answer Status(int status)
{
    return {status, "{\"message\":\"" + std::to_string(status) + "\"}", "application/json"};
}

// The path of the target split at "/" first and each segment decoded after, so
// that an encoded "/" stays inside its segment.
std::vector<std::string> Segments(const std::string& target)
{
    // With no "?" the find gives npos and the whole target is kept. "/a%2Fb/c?x=1" becomes "a/b"
    // and "c".
    const std::string path = target.substr(0, target.find('?'));
    std::vector<std::string> segments;
    // Starts behind the leading "/". Because the loop also runs when start equals the size, a
    // trailing "/" yields a last, empty segment: "/api/" gives "api" and "", which changes the
    // segment count that Route compares.
    std::size_t start = 1;
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        // Not as a query: a "+" stays a "+".
        std::string decoded = httplib::detail::decode_url(path.substr(start, slash - start), false);
        segments.push_back(std::move(decoded));
        start = slash + 1;
    }
    return segments;
}

bool Holds(const std::vector<std::string>& ids, const std::string& id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// None covers a body that does not parse, a missing member and one that is not a string, and
// callers answer 400 for all three. An empty string counts as present.
std::optional<std::string> TextMember(const std::string& body, const char* name)
{
    try {
        const SerialValue value = SerialText::FromJson(body);
        const SerialValue* member = value.Find(name);
        if (member != nullptr && member->kind() == SerialValue::Kind::String) {
            return member->AsString();
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

struct UserBackendServer::Impl {
    // Both strings are set before the handler is installed and not written afterwards, so Caller
    // reads them without the lock.
    std::string userinfoEndpoint;
    std::string providerCaFile;
    HttpsTestServer server;
    // Guards the four lists below. Route takes no lock itself and relies on Handle holding this
    // one.
    mutable std::mutex mutex;
    std::vector<Student> students;
    std::vector<Teacher> teachers;
    std::vector<Group> groups;
    std::vector<Exchange> exchanges;

    // The "sub" of the userinfo answer to the bearer token, or none when the
    // provider refuses it.
    std::optional<std::string> Caller(const HttpsTestServer::Received& request) const
    {
        const std::string authorization = request.Header("Authorization");
        static const std::string prefix = "Bearer ";
        // The scheme is matched with its exact case here, and a header with nothing behind it is
        // refused without asking the provider.
        if (authorization.rfind(prefix, 0) != 0 || authorization.size() == prefix.size()) {
            return std::nullopt;
        }
        const std::string scheme = "https://";
        // The search starts behind the "//" of the scheme, so it finds the "/" that begins the
        // path. The endpoint must be an https URL with a path: the part before goes to the client
        // as the host, the rest is requested from it.
        const std::size_t hostEnd = userinfoEndpoint.find('/', scheme.size());
        httplib::Client client(userinfoEndpoint.substr(0, hostEnd));
        // The provider's certificate is checked against its own CA file, so a wrong file makes the
        // request fail and the caller count as unknown.
        client.set_ca_cert_path(providerCaFile.c_str());
        client.enable_server_certificate_verification(true);
        const auto answer = client.Get(userinfoEndpoint.substr(hostEnd).c_str(), {{"Authorization", authorization}});
        if (!answer || answer->status != 200) {
            return std::nullopt;
        }
        return TextMember(answer->body, "sub");
    }

    SerialValue StudentJson(const Student& student) const
    {
        auto value = SerialValue::MakeObject();
        value.Add("id", SerialValue::String(student.id));
        value.Add("identifier", SerialValue::String(student.identifier));
        return value;
    }

    // Walks the students list and not the group's ids, so profiles come in the order the students
    // were added, and an id without a student record is left out. The teachers are not part of the
    // answer.
    SerialValue GroupJson(const Group& group) const
    {
        auto value = SerialValue::MakeObject();
        value.Add("id", SerialValue::String(group.id));
        value.Add("name", SerialValue::String(group.name));
        value.Add("code", SerialValue::String(group.code));
        auto profiles = SerialValue::MakeArray();
        for (const auto& student : students) {
            if (Holds(group.students, student.id)) {
                profiles.AsArray().push_back(StudentJson(student));
            }
        }
        value.Add("profiles", std::move(profiles));
        return value;
    }

    static Answer Json(const SerialValue& value) { return {200, SerialText::ToJson(value), "application/json"}; }

    Answer Route(const HttpsTestServer::Received& request, const std::string& caller)
    {
        const std::vector<std::string> s = Segments(request.target);
        // At least three segments are needed, which makes s[2] valid in all the tests below.
        if (s.size() < 3 || s[0] != "api" || s[1] != "v2") {
            return Status(404);
        }
        // The caller's id is looked up in both lists. The iterators may be end(), so they are
        // dereferenced only behind isStudent or isTeacher. An id the provider knows but neither
        // list holds gets 401.
        const auto student =
            std::find_if(students.begin(), students.end(), [&](const Student& x) { return x.id == caller; });
        const auto teacher =
            std::find_if(teachers.begin(), teachers.end(), [&](const Teacher& x) { return x.id == caller; });
        const bool isStudent = student != students.end();
        const bool isTeacher = teacher != teachers.end();
        if (!isStudent && !isTeacher) {
            return Status(401);
        }
        const std::string& method = request.method;
        const auto findGroup = [&](auto match) { return std::find_if(groups.begin(), groups.end(), match); };
        const auto findStudent = [&](const std::string& id) {
            return std::find_if(students.begin(), students.end(), [&](const Student& x) { return x.id == id; });
        };

        if (s[2] == "users" && s.size() == 4 && s[3] == "me" && method == "GET") {
            if (!isTeacher) {
                return Status(404);
            }
            auto value = SerialValue::MakeObject();
            value.Add("id", SerialValue::String(teacher->id));
            value.Add("first_name", SerialValue::String(teacher->firstName));
            value.Add("last_name", SerialValue::String(teacher->lastName));
            value.Add("email", SerialValue::String(teacher->email));
            return Json(value);
        }
        // Must come before the general profile route, which would take "me" for a student id and
        // refuse a student with 403.
        if (s[2] == "profiles" && s.size() == 4 && s[3] == "me" && method == "GET") {
            return isStudent ? Json(StudentJson(*student)) : Status(404);
        }
        if (s[2] == "profiles" && s.size() == 4 && (method == "GET" || method == "PUT")) {
            if (!isTeacher) {
                return Status(403);
            }
            // The iterator refers to the stored student, so a PUT changes the record itself and
            // the answer shows the new identifier.
            const auto target = findStudent(s[3]);
            if (target == students.end()) {
                return Status(404);
            }
            if (method == "PUT") {
                const auto identifier = TextMember(request.body, "identifier");
                if (!identifier) {
                    return Status(400);
                }
                target->identifier = *identifier;
            }
            return Json(StudentJson(*target));
        }
        if (s[2] == "profiles" && s.size() == 5 && s[4] == "token" && method == "GET") {
            // A student may fetch only their own token. A teacher needs one group that lists both
            // them and the student: teaching group A while the student is only in group B gives
            // 403.
            const bool own = isStudent && s[3] == caller;
            const bool taught = isTeacher && findGroup([&](const Group& g) {
                                                 return Holds(g.teachers, caller) && Holds(g.students, s[3]);
                                             }) != groups.end();
            if (!own && !taught) {
                return Status(403);
            }
            return {200, ProfileToken(s[3]), "text/plain"};
        }
        if (s[2] != "groups") {
            return Status(404);
        }
        // Lists the groups the caller belongs to in either role; a caller in none gets an empty
        // array and not an error.
        if (s.size() == 3 && method == "GET") {
            auto list = SerialValue::MakeArray();
            for (const auto& group : groups) {
                if (Holds(group.students, caller) || Holds(group.teachers, caller)) {
                    list.AsArray().push_back(GroupJson(group));
                }
            }
            return Json(list);
        }
        if (s.size() == 4 && s[3] == "join" && method == "POST") {
            if (!isStudent) {
                return Status(403);
            }
            const auto code = TextMember(request.body, "group_code");
            if (!code) {
                return Status(400);
            }
            // The first group with the code wins, so codes should be unique among the added
            // groups. An unknown code answers 401, not 404.
            const auto group = findGroup([&](const Group& g) { return g.code == *code; });
            if (group == groups.end()) {
                return Status(401);
            }
            // Joining again leaves the list as it is and still answers 200, so the id is not
            // entered twice.
            if (!Holds(group->students, caller)) {
                group->students.push_back(caller);
            }
            return Json(GroupJson(*group));
        }
        if (s.size() == 4 && method == "GET") {
            // An unknown id is 404 and a group the caller does not teach is 403. Its own students
            // get 403 here too, though the list route shows them the group.
            const auto group = findGroup([&](const Group& g) { return g.id == s[3]; });
            if (group == groups.end()) {
                return Status(404);
            }
            return Holds(group->teachers, caller) ? Json(GroupJson(*group)) : Status(403);
        }
        if (s.size() == 5 && s[4] == "profiles" && method == "POST") {
            if (!isTeacher) {
                return Status(403);
            }
            const auto profileId = TextMember(request.body, "profile_id");
            if (!profileId) {
                return Status(400);
            }
            // Unlike the GET above, an unknown group and one the caller does not teach both answer
            // 401. The group is checked before the student, so 404 here means that the group was
            // accepted and the profile id was not found.
            const auto group = findGroup([&](const Group& g) { return g.id == s[3]; });
            if (group == groups.end() || !Holds(group->teachers, caller)) {
                return Status(401);
            }
            if (findStudent(*profileId) == students.end()) {
                return Status(404);
            }
            if (!Holds(group->students, *profileId)) {
                group->students.push_back(*profileId);
            }
            return Json(GroupJson(*group));
        }
        return Status(404);
    }

    Answer Handle(const HttpsTestServer::Received& request)
    {
        // Asked before the lock is taken, so the network round trip to the provider does not hold
        // up the getters or other requests.
        const std::optional<std::string> caller = Caller(request);
        std::lock_guard<std::mutex> lock(mutex);
        Answer answer = caller ? Route(request, *caller) : Status(401);
        // Refused requests are recorded too, with their 401. The entry is added under the lock
        // that covered Route, so a change to the lists and its exchange become visible together.
        exchanges.push_back({request, answer.status});
        return answer;
    }
};

UserBackendServer::UserBackendServer(std::string userinfoEndpoint, std::string providerCaFile)
    : m_Impl(std::make_unique<Impl>())
{
    m_Impl->userinfoEndpoint = std::move(userinfoEndpoint);
    m_Impl->providerCaFile = std::move(providerCaFile);
    m_Impl->server.SetHandler(
        [impl = m_Impl.get()](const HttpsTestServer::Received& request) { return impl->Handle(request); });
}

UserBackendServer::~UserBackendServer() = default;

std::string UserBackendServer::BaseUrl() const
{
    return m_Impl->server.Url("");
}
const std::filesystem::path& UserBackendServer::CaFile() const
{
    return m_Impl->server.CaFile();
}

void UserBackendServer::AddStudent(Student student)
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->students.push_back(std::move(student));
}

void UserBackendServer::AddTeacher(Teacher teacher)
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->teachers.push_back(std::move(teacher));
}

void UserBackendServer::AddGroup(Group group)
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    m_Impl->groups.push_back(std::move(group));
}

std::vector<UserBackendServer::Group> UserBackendServer::Groups() const
{
    // Returns a copy made under the lock, so a test can inspect it while requests go on changing
    // the groups.
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->groups;
}

std::vector<UserBackendServer::Exchange> UserBackendServer::Exchanges() const
{
    std::lock_guard<std::mutex> lock(m_Impl->mutex);
    return m_Impl->exchanges;
}

} // namespace Platform::Testing
