// Test helper: restores the login session of the data folder named by
// ZOVUDEDU_DATA_DIR in a process of its own, as the game does at start, and
// prints what it found. The token itself is never printed, only its digest.
#include "libs/loginaccess/LoginAccessController.h"
#include "libs/loginaccess/testdata/TeacherUserService.h"
#include "libs/oauth/frame/OAuthManager.h"
#include "libs/persistence/SecureDataStorage.h"
#include "libs/userbackend/UserBackendServices.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "platform/crypto/Sha256.h"
#include "platform/engine/GameObject.h"
#include "platform/io/DataFolder.h"
#include "platform/io/SecureStore.h"

#include <cstdio>
#include <exception>
#include <string>

// Wires a controller by hand, lets it load the stored session, and prints one "name=value" line
// per fact. The exit code is 0 when all lines were printed and 1 when a standard exception ended
// the run.
int main()
{
    using namespace HLDN;
    try {
        auto object = Platform::Engine::GameObject::Create("DeepLinkReceiver");
        auto manager = object->AddComponent<Backend::OAuth::OAuthManager>();
        // Kept in a variable of its own, since the controller sees this service only through the
        // adapter and the last line queries it directly.
        auto teachers = std::make_shared<Backend::UserBackend::UserTeacherService>(
            "https://127.0.0.1:9", std::make_shared<Persistence::JsonSerializor>());
        auto store = Platform::Io::SecureStore::Open(Platform::Io::DataFolder::Path());
        auto controller = std::make_shared<LoginAccess::LoginAccessController>(
            manager,
            std::make_shared<LoginAccess::Testing::TeacherUserService<Backend::UserBackend::UserTeacherService>>(
                teachers),
            std::make_shared<Persistence::SecureDataStorage>(store));
        int notifications = 0;
        // Subscribed before LoadSession, otherwise a change raised while loading would not be
        // counted.
        controller->OnCurrentUserChanged().Add([&](const LoginAccess::UserPtr&) { ++notifications; });
        controller->LoadSession();

        std::printf("backend=%s\n", store->BackendName().c_str());
        std::printf("notifications=%d\n", notifications);
        const auto user = controller->CurrentUser();
        const auto teacher = std::dynamic_pointer_cast<Backend::UserBackend::UserTeacherInfo>(user);
        // Without a user the line reads "user=none" followed by a space and an empty id.
        std::printf("user=%s %s\n", teacher ? "teacher" : (user ? "other" : "none"), user ? user->Id().c_str() : "");
        // "none" remains when there is no token. With one, the 32 bytes of the hash become 64 hex
        // digits.
        std::string digest = "none";
        if (const auto token = controller->AuthorizationToken()) {
            const std::string& access = token->AccessToken();
            const auto bytes = Platform::Crypto::Sha256(
                std::span(reinterpret_cast<const std::uint8_t*>(access.data()), access.size()));
            digest.clear();
            for (const std::uint8_t b : bytes) {
                // Two digits and the terminating zero. The padding matters: byte 10 must give
                // "0a", or the digest would change length.
                char hex[3];
                std::snprintf(hex, sizeof hex, "%02x", b);
                digest += hex;
            }
        }
        std::printf("token=%s\n", digest.c_str());
        std::printf("expired=%d\n", controller->SessionExpired() ? 1 : 0);
        // Asked of the inner service, so 1 shows that an authenticator got through the adapter to
        // it.
        std::printf("authenticator=%d\n", teachers->Authenticator() ? 1 : 0);
        return 0;
    } catch (const std::exception& e) {
        // Goes to stderr, apart from the result lines; some of those may already have been
        // printed, so a caller should check the exit code first.
        std::fprintf(stderr, "LoginSessionProbe: %s\n", e.what());
        return 1;
    }
}
