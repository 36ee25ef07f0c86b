/*
 * Wires the game into the school account services and runs a profile's play through their
 * sessions. Install builds the shared store and the start, quit and reset commands and hands them
 * to the services' installer; StartPlay later chooses a profile and starts its session, which
 * leads to the start command. The store object is shared between the initialisation hook and the
 * services, so both work on the same data.
 */
#include "game/composition/SchoolHost.h"

#include "game/composition/GeometryResetProgressionCommand.h"
#include "game/composition/ProfileStartCommand.h"
#include "game/composition/ProfileStateManagerInstaller.h"

#include "accounts/composition/AccountServicesScriptableInstaller.h"
#include "accounts/installers/ProfileManagerScriptableInstaller.h"
#include "accounts/screens/ProfileManagementController.h"
#include "accounts/profiles/sync/ProfileSynchronizerManager.h"
#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/ProfileSessionCommandManager.h"
#include "accounts/profiles/ProfileSessionInstaller.h"

#include "game/foundation/text/TextManager.h"

#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "libs/persistence/storage/IDataStorageManager.h"
#include "platform/async/CompletionSource.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "libs/persistence/storage/DataStorageManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/io/DataFolder.h"
#include "libs/loginaccess/ILoginAccessController.h"
#include "profiles/profiles/IProfileManager.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/synchronization/ISyncProfileManager.h"
#include "profiles/profiles/session/ProfileSessionManager.h"

#include <cstdlib>
#include <exception>

namespace Mirabon::Zovudedu::App {

namespace QP = Quillet::Profiles;
namespace School = Services::MirabonAccount;

namespace {

// Registers the services' shared store with the storage manager, which loads
// it, before the collection is read from it.
class SharedStoreHook final : public Platform::Di::IInitializable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    SharedStoreHook(Platform::Di::DiContainer& container, std::shared_ptr<HLDN::Persistence::IFullDataStorage> store)
        : container(&container), store(std::move(store))
    {
    }
    // The storage manager is resolved here and not in the constructor, because the hook is created
    // before the services are installed and the manager need not be bound by then.
    void Initialize() override
    {
        container->Resolve<AccountServices::Storage::DataStorageManager>()->InitializeAndAdd(store,
                                                                                             SchoolHost::StoreId);
    }

private:
    // Not owned: the container holds this hook as a bound instance.
    Platform::Di::DiContainer* container;
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> store;
};

// The scenes a quit leaves for, while the services' own screens are missing.
void RegisterMissingScene(const char* name)
{
    // A scene that is registered already wins, so a real screen, or a test's recording scene, is
    // not replaced by the empty one.
    if (Platform::Engine::SceneManager::IsRegistered(name)) {
        return;
    }
    // The lambda keeps the pointer and not a copy of the text, so the name must outlive the
    // registration, as a string constant does.
    Platform::Engine::SceneManager::Register(name, [name](Platform::Engine::Scene&) {
        Platform::Core::Log(std::string(name) + ": the account services' screens are not built; an empty scene");
    });
}

// The profile the signed-in user plays: a student their own, added to the
// collection at the first start on this device; a teacher the current one.
std::shared_ptr<QP::IProfile> SignedInProfile(Platform::Di::DiContainer& app,
                                              const HLDN::LoginAccess::ILoginAccessController& login)
{
    const auto profiles = app.Resolve<QP::Synchronization::ISyncProfileManager>();
    const auto user = login.CurrentUser();
    const auto type = app.Resolve<AccountServices::Login::Controllers::IUserTypeManager>()->GetUserType();
    // The current profile may be null, for example for a teacher who has none yet; StartPlay then
    // goes on to the local choice.
    if (user == nullptr || type != AccountServices::Login::Controllers::UserType::Student) {
        return profiles->Current();
    }
    // The user's id is the profile's id, so a second start finds the profile added by the first
    // and makes no duplicate.
    auto own = profiles->Get(user->Id());
    if (!own) {
        own = std::make_shared<QP::Profile>(user->Id(), user->UserName());
        profiles->Add(own);
    }
    // Done for a found profile too, since another one may have been current on a shared device.
    profiles->SetCurrent(own);
    return own;
}

// The cloud's newer progress is taken before the session reads it; without a
// connection the device's own progress plays.
QP::Session::PlaySessionTask SynchronizeAndStart(std::shared_ptr<QP::Synchronization::ISyncProfileManager> profiles,
                                                 std::shared_ptr<QP::Session::IProfileSessionManager> sessions,
                                                 std::shared_ptr<QP::IProfile> profile)
{
    // The parameters are shared pointers by value, because this coroutine goes on after StartPlay
    // has returned. A failed synchronisation is logged and play goes on; a failure of the start
    // below lies outside the try block and reaches the caller.
    try {
        co_await profiles->Synchronize(profile, {});
    } catch (const std::exception& e) {
        Platform::Core::LogError(std::string("The profile could not be synchronised before play: ") + e.what());
    }
    co_return co_await QP::Session::Start(*sessions, profile);
}

} // namespace

std::optional<Scenes::ServiceLayer> SchoolHost::RequestedLayer()
{
    const char* value = std::getenv(EnvironmentVariable);
    // An empty variable counts as unset and is not logged.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    const std::string name = value;
    // Names must match exactly: "Mirabon" gives the school layer, while "mirabon" ends at the
    // error below and gives none.
    if (name == "Mirabon") {
        return Scenes::ServiceLayer::Mirabon;
    }
    if (name == "Default") {
        return Scenes::ServiceLayer::Default;
    }
    Platform::Core::LogError(std::string(EnvironmentVariable) + "=" + name +
                             " is no host layer this game can start under (Mirabon, Default); it runs offline");
    return std::nullopt;
}

void SchoolHost::Install(const std::shared_ptr<Platform::Di::DiContainer>& app, const std::string& firstScene)
{
    // Comes before the store is built and so before any profile can be read from it.
    AccountServices::Profiles::RegisterProfileMetadataTypes();
    auto store = std::make_shared<AccountServices::Storage::FileBaseStorageWithId>(
        StoreId,
        std::make_shared<HLDN::Persistence::ObjectFileStorer>(
            std::make_shared<HLDN::Persistence::JsonUtilitySerializor>(), Platform::Io::DataFolder::Join(StorePath)));
    // Bound ahead of the services' installer below, with the same store object that is handed to
    // it as its storage.
    app->BindInterfacesTo<SharedStoreHook>().FromInstance(std::make_shared<SharedStoreHook>(*app, store));

    auto start = std::make_shared<School::ProfileStartCommand>();
    start->app = app;
    // The name is not checked here; a scene that cannot be loaded makes the start fail later.
    start->profileContext = HLDN::SceneField(firstScene);
    auto userType = std::make_shared<AccountServices::Login::Controllers::FixedUserTypeManager>();
    auto quit = std::make_shared<School::ProfileQuitCommand>();
    quit->userTypeManager = userType;
    auto reset = std::make_shared<School::GeometryResetProgressionCommand>();

    auto services = std::make_shared<AccountServices::AccountServicesScriptableInstaller>();
    // One command serves both. A reload after a reset runs the whole start again: it ends a
    // context that is still registered, builds a new one and opens the first scene.
    services->start = start;
    services->reload = start;
    services->quit = quit;
    services->resetProgressionCommand = reset;
    services->profileStateManagerInstaller = std::make_shared<School::ProfileStateManagerInstaller>();
    services->storage = store;
    services->userTypeManager = userType;
    services->defaultCulture = [] { return std::string("en"); };
    services->online = AccountServices::OnlineServicesSettings::FromEnvironment();
    // A classroom device keeps profiles of its own beside the imported ones.
    services->profileManagerInstaller = services->ProfileManager();
    services->profileManagerInstaller->profileManagementControllerSettings->localProfilesEnabled = true;
    app->Install(*services);
    // Online, a quit leaves for the screen of whoever is signed in.
    quit->userTypeManager = app->Resolve<AccountServices::Login::Controllers::IUserTypeManager>();

    RegisterMissingScene(AccountServices::Profiles::LoginScene);
    RegisterMissingScene(AccountServices::Profiles::MainMenuScene);
}

QP::Session::PlaySessionTask SchoolHost::StartPlay(Platform::Di::DiContainer& app,
                                                   std::function<std::string()> currentLocaleUI)
{
    using Settings = AccountServices::Profiles::ProfileSessionCommandManager::Session::Settings;
    // A start command of another type is left alone. The function is replaced at each call, also
    // by an empty one, and the start command then leaves the language unchanged.
    if (const auto start = std::dynamic_pointer_cast<School::ProfileStartCommand>(app.Resolve<Settings>()->start)) {
        start->currentLocaleUI = std::move(currentLocaleUI);
    }
    const auto sessions = app.Resolve<QP::Session::IProfileSessionManager>();
    // The login controller is optional. Without one, with nobody logged in, or with no profile for
    // the user, control falls through to the local choice below, which does not synchronise.
    if (const auto login = app.TryResolve<HLDN::LoginAccess::ILoginAccessController>(); login && login->LoggedIn()) {
        if (auto profile = SignedInProfile(app, *login)) {
            return SynchronizeAndStart(app.Resolve<QP::Synchronization::ISyncProfileManager>(), sessions,
                                       std::move(profile));
        }
    }
    const auto profiles = app.Resolve<QP::IProfileManager>();
    auto profile = profiles->Current();
    // An empty collection still gives a playable profile, so a first start needs no set-up.
    if (!profile) {
        profile = AccountServices::Profiles::ProfileSessionInstaller::FallbackProfile(nullptr);
    }
    return QP::Session::Start(*sessions, profile);
}

QP::Session::PlaySessionTask SchoolHost::QuitPlay(Platform::Di::DiContainer& app)
{
    const auto sessions = app.Resolve<QP::Session::IProfileSessionManager>();
    const auto current = QP::Session::GetCurrent(*sessions);
    if (!current) {
        // With nobody playing the caller gets a finished task holding null, so it can await the
        // result in either case.
        return Platform::Async::FromResult(QP::Session::PlaySessionPtr());
    }
    return current->Quit();
}

void SchoolHost::End()
{
    // The ended play is dropped at once, unlike in the commands, because no scene load follows
    // that would have to keep it.
    School::EndCurrentPlay();
}

void SchoolHost::StopSynchronizers(Platform::Di::DiContainer& app)
{
    // The synchroniser manager may not be bound, and there is then nothing to stop.
    const auto synchronizers = app.TryResolve<AccountServices::Profiles::Sync::ProfileSynchronizerManager>();
    if (!synchronizers) {
        return;
    }
    synchronizers->DisposeKeepingStates();
}

} // namespace Mirabon::Zovudedu::App
