/*
 * Turns a set of addresses into the online half of the container. FromEnvironment reads the
 * settings; InstallBindings builds the objects by hand, wires them together and binds the finished
 * instances. The login controller is given UserServiceAdapter, which picks a client by user type,
 * while that type is read back from the controller's current user; a holder filled in late closes
 * the ring. SessionRestore shares the controller's store and loads the saved session once the
 * container is initialized.
 */
#include "accounts/composition/OnlineServicesInstaller.h"

#include "libs/appservices/applicationevents/ApplicationEventManager.h"
#include "libs/loginaccess/LoginAccessController.h"
#include "libs/oauth/DeepLinkListener.h"
#include "libs/oauth/frame/OAuthManager.h"
#include "libs/oauth/frame/OAuthenticator.h"
#include "libs/persistence/SecureDataStorage.h"
#include "libs/persistence/serializers/JsonSerializor.h"
#include "libs/userbackend/UserBackendServices.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/io/DataFolder.h"
#include "platform/io/IoError.h"
#include "platform/io/SecureStore.h"
#include "platform/net/HttpClient.h"

#include <cstdlib>
#include <exception>

namespace Mirabon::AccountServices {

namespace {

namespace UB = HLDN::Backend::UserBackend;
using Login::Controllers::UserType;

// An unset variable and one set to nothing both come out as an empty string, so callers need only
// one test for emptiness. It also keeps a null pointer from reaching the string's constructor.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The login controller's user service: the teacher's or the student's record,
// by the type of the user signed in; both clients carry the same authenticator.
class UserServiceAdapter final : public UB::IUserService<UB::IUserInfo> {
public:
    UserServiceAdapter(std::shared_ptr<UB::UserTeacherService> teachers,
                       std::shared_ptr<::UserBackend::Student::IStudentService> students,
                       std::shared_ptr<Login::Controllers::IUserTypeManager> userType)
        : teachers(std::move(teachers)), students(std::move(students)), userType(std::move(userType))
    {
    }

    // The type is asked at each call, so one adapter serves both kinds of user. While nobody is
    // signed in the type is Student, and the call goes to the student client.
    UB::BackendTask<UB::IUserInfo> GetUserInfo(Platform::Async::CancellationToken cancellationToken) override
    {
        if (userType->GetUserType() == UserType::Teacher) {
            co_return co_await teachers->GetUserInfo(std::move(cancellationToken));
        }
        co_return co_await students->GetUserInfo(std::move(cancellationToken));
    }
    // Reading the student client alone speaks for both only as long as the two are set together
    // through SetAuthenticator.
    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> Authenticator() const override
    {
        return students->Authenticator();
    }
    void SetAuthenticator(std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> value) override
    {
        // The first client gets a copy and the second the moved pointer; in the other order the
        // teacher client would receive an empty one.
        teachers->SetAuthenticator(value);
        students->SetAuthenticator(std::move(value));
    }

private:
    std::shared_ptr<UB::UserTeacherService> teachers;
    std::shared_ptr<::UserBackend::Student::IStudentService> students;
    std::shared_ptr<Login::Controllers::IUserTypeManager> userType;
};

// Restores the signed-in user when the container starts. A stored state that
// cannot be decoded is logged, without its text, and deleted: the user signs in
// again. A store that fails to answer keeps what it holds for a later start.
class SessionRestore final : public Platform::Di::IInitializable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    SessionRestore(std::shared_ptr<HLDN::LoginAccess::LoginAccessController> controller,
                   std::shared_ptr<HLDN::Persistence::IFullDataStorage> store)
        : controller(std::move(controller)), store(std::move(store))
    {
    }
    void Initialize() override
    {
        // The IoError handler stands first so that a store failure does not reach the handler that
        // deletes the session. Both handlers end the exception here, so the container's start goes
        // on with the user signed out.
        try {
            controller->LoadSession();
        } catch (const Platform::Io::IoError& e) {
            Platform::Core::LogError(std::string("The login session store cannot be read now; the session is kept: ") +
                                     e.what());
        } catch (const std::exception&) {
            // The decoder's message may quote the stored text, which holds the token.
            Platform::Core::LogError("The stored login session cannot be read; signed out");
            // Without the delete, the same undecodable text would fail again at every start.
            store->DeleteKey(HLDN::LoginAccess::LoginAccessController::SaveKey);
        }
    }

private:
    std::shared_ptr<HLDN::LoginAccess::LoginAccessController> controller;
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> store;
};

} // namespace

std::optional<OnlineServicesSettings> OnlineServicesSettings::FromEnvironment()
{
    OnlineServicesSettings settings;
    settings.userBackend = Variable(UserBackendVariable);
    settings.cloudStorage = Variable(CloudStorageVariable);
    if (settings.userBackend.empty() || settings.cloudStorage.empty()) {
        return std::nullopt;
    }
    // The values from here on may be empty: only the two addresses above decide whether there is a
    // result, and an absent endpoint is passed on as an empty string.
    settings.trustedCertificates = Variable(CertificatesVariable);
    settings.oauth.authorizationEndpoint = Variable(AuthorizationVariable);
    settings.oauth.tokenEndpoint = Variable(TokenVariable);
    settings.oauth.revokeTokenEndpoint = Variable(RevocationVariable);
    settings.oauth.clientId = Variable(ClientIdVariable);
    settings.oauth.redirectUri = Variable(RedirectVariable);
    // In OpenID Connect, openid marks the request as one for an identity, and offline_access asks
    // for a refresh token, with which access can be renewed without a new sign-in.
    settings.oauth.scope = {"openid", "offline_access"};
    return settings;
}

LoginUserTypeManager::LoginUserTypeManager(std::shared_ptr<HLDN::LoginAccess::ILoginAccessController> controller_)
    : controller(std::move(controller_))
{
}

UserType LoginUserTypeManager::GetUserType() const
{
    // The reference is weak because the controller is handed the adapter, which holds LateType,
    // which holds this object; a shared pointer back would close a cycle that is never freed. Once
    // the controller is gone, the answer is Student.
    const auto login = controller.lock();
    const auto user = login ? login->CurrentUser() : nullptr;
    // Casting a null user gives null, so "nobody signed in" and "a record other than a teacher's"
    // take the same branch.
    return std::dynamic_pointer_cast<UB::UserTeacherInfo>(user) ? UserType::Teacher : UserType::Student;
}

OnlineServicesInstaller::OnlineServicesInstaller(OnlineServicesSettings settings_) : settings(std::move(settings_)) {}

void OnlineServicesInstaller::InstallBindings()
{
    Platform::Di::DiContainer& container = Container();
    // The setting is made on the HttpClient class and not on one client, so it reaches beyond this
    // container. When no bundle is named the call is skipped, and whatever was set earlier stays
    // in force.
    if (!settings.trustedCertificates.empty()) {
        Platform::Net::HttpClient::SetTrustedCertificates(settings.trustedCertificates);
    }

    // The sign-in client lives on an object of its own, made before any scene
    // so that scene changes keep it.
    auto object = Platform::Engine::GameObject::Create("DeepLinkReceiver");
    auto listener = object->AddComponent<Quillet::OAuth::DeepLinkListener>();
    auto manager = object->AddComponent<HLDN::Backend::OAuth::OAuthManager>();
    manager->deepLinkListener = listener;
    // The endpoints go in before the manager is handed to the authenticator and the login
    // controller, so neither gets it without them.
    manager->OverrideSettings(settings.oauth);
    auto authenticator = std::make_shared<HLDN::Backend::OAuth::OAuthenticator>(manager);

    auto serializer = std::make_shared<HLDN::Persistence::JsonSerializor>();
    auto students = std::make_shared<UB::Stubs::UserStudentService>(settings.userBackend, serializer);
    auto teachers = std::make_shared<UB::UserTeacherService>(settings.userBackend, serializer);
    auto groups = std::make_shared<UB::GroupService>(settings.userBackend, serializer);
    auto tokens = std::make_shared<UB::ExternalAuthorizationProviderService>(settings.userBackend, serializer);
    // These two clients get the authenticator directly. For the student and teacher clients the
    // way is UserServiceAdapter::SetAuthenticator, which sets both at once.
    groups->SetAuthenticator(authenticator);
    tokens->SetAuthenticator(authenticator);

    // The controller and SessionRestore share this one store, so the key deleted after a failed
    // decode is the one the controller loads from.
    auto store = std::make_shared<HLDN::Persistence::SecureDataStorage>(
        Platform::Io::SecureStore::Open(Platform::Io::DataFolder::Path()));
    // The adapter asks the type of a user who is not there yet: it reads the
    // controller through the type manager, which the controller does not own.
    struct LateType final : Login::Controllers::IUserTypeManager {
        std::shared_ptr<Login::Controllers::IUserTypeManager> inner;
        UserType GetUserType() const override { return inner ? inner->GetUserType() : UserType::Student; }
    };
    // The controller needs the adapter, the adapter a type manager, and the type manager the
    // controller. An empty LateType lets the ring be built; it answers Student until `inner` is
    // set.
    auto lateType = std::make_shared<LateType>();
    auto controller = std::make_shared<HLDN::LoginAccess::LoginAccessController>(
        manager, std::make_shared<UserServiceAdapter>(teachers, students, lateType), store);
    auto userType = std::make_shared<LoginUserTypeManager>(controller);
    // From here on the adapter sees the real type. Without this line it would send a signed-in
    // teacher's requests to the student client.
    lateType->inner = userType;

    // Everything is bound as a finished instance, so whoever resolves a client gets the very
    // object wired above, including the student and teacher clients whose authenticator the
    // adapter sets.
    container.Bind<HLDN::LoginAccess::LoginAccessController, HLDN::LoginAccess::ILoginAccessController>().FromInstance(
        controller);
    container.Bind<Login::Controllers::IUserTypeManager>().FromInstance(userType);
    container.Bind<::UserBackend::Student::IStudentService>().FromInstance(students);
    container.Bind<UB::UserTeacherService>().FromInstance(teachers);
    container.Bind<UB::IGroupService>().FromInstance(groups);
    container.Bind<UB::IExternalAuthorizationProviderService>().FromInstance(tokens);
    container.Bind<HLDN::Backend::Authenticator::IAuthenticator>().FromInstance(authenticator);
    container.BindInterfacesTo<ApplicationEvents::ApplicationEventManager>().FromInstance(
        std::make_shared<ApplicationEvents::ApplicationEventManager>(
            std::vector<std::shared_ptr<ApplicationEvents::IApplicationEventHandler>>{}));
    // Bound by its interfaces, the object is found as an IInitializable when the container is
    // initialized. Installing alone restores nothing.
    container.BindInterfacesTo<SessionRestore>().FromInstance(std::make_shared<SessionRestore>(controller, store));
}

} // namespace Mirabon::AccountServices
