/*
 * Builds the game container in one pass. InstallBindings hooks the toolkit, runs the save
 * migration, binds the app store and the data-storage manager, has BindServiceLayer pick and bind
 * a host layer, and then binds the game's managers. Services that do not implement the container's
 * start and end interfaces get them through ServiceHooks, so the order of the statements in
 * InstallBindings is also the order of the start. The functions handed to the container run later
 * and resolve what they need through a pointer to it. After the pass, serviceLayer holds the layer
 * that was really bound.
 */
#include "game/composition/AppContextScriptableInstaller.h"

#include "game/composition/DefaultServiceLayer.h"
#include "game/composition/MirabonAccountServiceLayer.h"
#include "game/composition/PlayerPrefToFileMigrator.h"
#include "game/composition/QuilletFamilyServiceLayer.h"
#include "game/composition/StorageUtility.h"

#include "game/editor/BugFix.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/social/Facebook.h"
#include "game/foundation/text/TextManager.h"
#include "game/levels/banks/BookBank.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/banks/LevelBank.h"
#include "game/levels/banks/LevelManager.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/ScIntro.h"

#include "libs/appservices/buildenv/BuildEnv.h"
#include "libs/persistence/files/FileBaseStorageWithId.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"

#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <stdexcept>

namespace Mirabon::Zovudedu::App {

namespace {

using AccountServices::Storage::DataStorageManager;
using AccountServices::Storage::FileBaseStorageWithId;
using AccountServices::Storage::IDataStorageManager;

// Runs a service's own start and end at the container's moments, in binding order,
// for the game's classes that are not container services themselves.
class ServiceHooks : public Platform::Di::IInitializable,
                     public Platform::Di::IDisposable,
                     public Platform::Di::ILateDisposable {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable,
                                                Platform::Di::ILateDisposable>;

    // The start function must be callable, since Initialize calls it untested and an empty
    // std::function throws std::bad_function_call. The end function may be empty.
    ServiceHooks(std::function<void()> initialize, std::function<void()> dispose, bool late)
        : m_Initialize(std::move(initialize)), m_Dispose(std::move(dispose)), m_Late(late)
    {
    }
    void Initialize() override { m_Initialize(); }
    void Dispose() override
    {
        // The class is bound under both end interfaces, so the flag lets just one of the two calls
        // through; without it a service would be ended twice.
        if (!m_Late && m_Dispose) {
            m_Dispose();
        }
    }
    void LateDispose() override
    {
        if (m_Late && m_Dispose) {
            m_Dispose();
        }
    }

private:
    std::function<void()> m_Initialize;
    std::function<void()> m_Dispose;
    bool m_Late;
};

// Each call adds one more ServiceHooks instance under the same three interfaces. With late set,
// the end function runs at LateDispose instead of Dispose.
void BindHooks(Platform::Di::DiContainer& container, std::function<void()> initialize, std::function<void()> dispose,
               bool late = false)
{
    container.BindInterfacesTo<ServiceHooks>().FromInstance(
        std::make_shared<ServiceHooks>(std::move(initialize), std::move(dispose), late));
}

// A single of the container with its own start and end.
template <class T>
void BindService(Platform::Di::DiContainer& container,
                 std::function<std::shared_ptr<T>(Platform::Di::DiContainer&)> make, void (T::*initialize)(),
                 void (T::*dispose)())
{
    // The hooks run after this function has returned, so they keep the container's address and not
    // the reference's name; the container must still exist when they run.
    auto* c = &container;
    container.Bind<T>().FromMethod(std::move(make)).AsSingle();
    // The start hook resolves T, so the service exists by then even if nothing else asked for it.
    // The end hook reaches the same object because the binding is a single.
    BindHooks(
        container, [c, initialize] { (c->Resolve<T>().get()->*initialize)(); },
        [c, dispose] {
            // The null pointer has to be tested here: BindHooks only sees a std::function holding
            // this lambda, which is not empty. LevelManager passes nullptr and so has no end.
            if (dispose != nullptr) {
                (c->Resolve<T>().get()->*dispose)();
            }
        });
}

// An explicit setting wins even when it says no: BUILD_DEV_BACKEND "false" with the product id
// "zovudedu-dev" gives false. The comparison is exact, so "True" or "1" also gives false.
bool ReadDevBackend()
{
    try {
        const HLDN::Core::BuildEnv& env = HLDN::Core::BuildEnv::instance();
        // The build says it outright; without the setting the product id decides.
        if (env.ContainsPref("BUILD_DEV_BACKEND")) {
            return env.GetPref("BUILD_DEV_BACKEND").value_or("") == "true";
        }
        if (env.ContainsPref("BUILD_PRODUCT_ID")) {
            return AppContextScriptableInstaller::IsDevProductId(env.GetBuildProductId().value_or(""));
        }
    } catch (const std::exception& e) {
        // Settings that cannot be read count as not a development build, so that the game still
        // starts.
        Platform::Core::LogError(std::string("AppContextScriptableInstaller: build settings: ") + e.what());
    }
    return false;
}

} // namespace

// An empty scene list matches nothing, so such a selection has no effect on the choice.
bool AppContextScriptableInstaller::ServiceLayerSelection::IsSelected(const std::string& activeScene) const
{
    return std::any_of(scenes.begin(), scenes.end(),
                       [&](const HLDN::SceneField& s) { return s.SceneName() == activeScene; });
}

// A matching selection also beats a loaded family manager: with ScTower mapped to Default, ScTower
// gives Default although the manager is present. Without a match, a present manager means that
// configured is not looked at.
Scenes::ServiceLayer
AppContextScriptableInstaller::ChooseServiceLayer(ServiceLayer configured, bool familyManagerPresent,
                                                  const std::vector<ServiceLayerSelection>& selections,
                                                  const std::string& activeScene)
{
    for (const auto& selection : selections) {
        if (selection.IsSelected(activeScene)) {
            return selection.serviceLayer;
        }
    }
    return familyManagerPresent ? ServiceLayer::Quillet : configured;
}

bool AppContextScriptableInstaller::IsDevProductId(const std::string& productId)
{
    std::string lower = productId;
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("dev") != std::string::npos;
}

void AppContextScriptableInstaller::HookFoundation()
{
    // These are static fields of the toolkit: calling this again sets the same values, and they
    // stay set after the container has ended.
    Localization::TextManager::m_CurrentLanguageSource = &Scenes::AppStatusManager::GetCurrentLanguage;
    // A lambda reads the switch at each call, so a later change of m_DebugText is seen; a copied
    // value would be frozen at the start.
    Localization::TextManager::m_DebugTextSource = [] { return Scenes::AppStatusManager::m_DebugText; };
    Social::Facebook::m_OpenUrl = &Scenes::ScIntro::OpenUrl;
    Input::MouseController::m_ReportOnce = &Editor::BugFix::ReportOnce;
}

void AppContextScriptableInstaller::InstallBindings()
{
    HookFoundation();
    Platform::Di::DiContainer& container = Container();
    // Must come before the store over the same app.json path is made, so that the store finds the
    // migrated settings.
    Storage::PlayerPrefToFileMigrator::TryMigrate();

    // Nothing is bound when the backend is off, so a user of the settings has to take an absent
    // binding as off.
    if (ReadDevBackend()) {
        container.Bind<BackendDevelopmentSettings>().FromInstance(
            std::make_shared<BackendDevelopmentSettings>(BackendDevelopmentSettings{true}));
    }

    RegisterAppStatusType();
    auto serializer = std::make_shared<HLDN::Persistence::JsonUtilitySerializor>();
    auto appStore = std::make_shared<FileBaseStorageWithId>(
        "app",
        std::make_shared<HLDN::Persistence::ObjectFileStorer>(serializer, Storage::StorageUtility::GetAppSavePath()));
    // One instance under four types. The data-storage manager collects its stores as
    // IFullDataStorage, so without that type the app store would not reach it.
    container
        .Bind<FileBaseStorageWithId, HLDN::Persistence::FileBaseDataStorage, HLDN::Persistence::IFullDataStorage,
              HLDN::Persistence::IDataStorage>()
        .FromInstance(appStore);
    container.Bind<HLDN::Persistence::JsonUtilitySerializor, HLDN::Persistence::ISerializor<std::string>>()
        .FromInstance(serializer);

    auto* c = &container;
    // The maker captures this and reads settings when it runs, so the installer must live until
    // the manager is first resolved.
    container.Bind<DataStorageManager, IDataStorageManager>()
        .FromMethod([this](Platform::Di::DiContainer& from) {
            return std::make_shared<DataStorageManager>(settings,
                                                        from.ResolveAll<HLDN::Persistence::IFullDataStorage>());
        })
        .AsSingle();
    // Written last of all, after every service put its records in.
    BindHooks(
        container, [c] { c->Resolve<DataStorageManager>()->Initialize(); },
        [c] { c->Resolve<DataStorageManager>()->LateDispose(); }, true);

    BindServiceLayer();
    container.BindInterfacesTo<AppContextServiceLayerLifecycle>().AsSingle();

    if (dataStorageManagerScriptableProxy) {
        // A local copy, so that the hooks keep the proxy alive without holding the installer.
        auto proxy = dataStorageManagerScriptableProxy;
        BindHooks(
            container, [c, proxy] { proxy->SetImplementation(c->Resolve<IDataStorageManager>()); },
            [proxy] { proxy->Dispose(); });
    }

    container.BindInterfacesAndSelfTo<Scenes::AppStatusManager>().AsSingle();
    namespace Levels = Core::Levels;
    BindService<Utilities::FontManager>(
        container, [](auto&) { return std::make_shared<Utilities::FontManager>(); },
        &Utilities::FontManager::Initialize, &Utilities::FontManager::Dispose);
    // The two banks that LevelManager is built from are bound ahead of it, so that their start
    // hooks run before its own.
    BindService<Levels::BookBank>(
        container, [](auto&) { return std::make_shared<Levels::BookBank>(); }, &Levels::BookBank::Initialize,
        &Levels::BookBank::Dispose);
    BindService<Levels::ChapterBank>(
        container, [](auto&) { return std::make_shared<Levels::ChapterBank>(); }, &Levels::ChapterBank::Initialize,
        &Levels::ChapterBank::Dispose);
    BindService<Levels::LevelBank>(
        container, [](auto&) { return std::make_shared<Levels::LevelBank>(); }, &Levels::LevelBank::Initialize,
        &Levels::LevelBank::Dispose);
    BindService<Levels::LevelManager>(
        container,
        [](Platform::Di::DiContainer& from) {
            return std::make_shared<Levels::LevelManager>(from.Resolve<Levels::BookBank>(),
                                                          from.Resolve<Levels::ChapterBank>());
        },
        &Levels::LevelManager::Initialize, nullptr);
}

// Binds one host layer on every path. A case that binds its layer returns; a case that breaks out
// of the switch falls to the offline layer at the end.
void AppContextScriptableInstaller::BindServiceLayer()
{
    Platform::Di::DiContainer& container = Container();
    std::string scene;
    // A set name wins even if it is empty. With no name and no active scene, the empty name is
    // compared with the selections.
    if (activeSceneName) {
        scene = *activeSceneName;
    } else if (auto* active = Platform::Engine::SceneManager::GetActiveScene()) {
        scene = active->name;
    }
    const auto quillet = Platform::Engine::World::FindObjectOfType<Quillet::Family::QuilletFamilyManager>();
    // Overwrites the configured value, and the switch below works on the result.
    serviceLayer = ChooseServiceLayer(serviceLayer, quillet != nullptr, serviceLayerSelections, scene);
    switch (serviceLayer) {
    case ServiceLayer::Default:
        break;
    case ServiceLayer::Quillet:
        // Reached when the setting or a selection names the family shell while its manager is not
        // in the world.
        if (!quillet) {
            Platform::Core::LogError("AppContextScriptableInstaller: the family shell's layer is chosen but its "
                                     "manager is not loaded; the game runs offline");
            break;
        }
        container.BindInstance(quillet);
        // Both the analytics and the session manager are optional: an unset one leaves its type
        // unbound instead of bound to null.
        if (quillet->Analytics) {
            container.Bind<Mirabon::Analytics::IAnalytics>().FromInstance(quillet->Analytics);
        }
        container.BindInterfacesTo<QuilletFamilyServiceLayer>().AsSingle();
        if (quillet->ProfileSessionManager) {
            container.Bind<Quillet::Profiles::Session::IProfileSessionManager>().FromInstance(
                quillet->ProfileSessionManager);
        }
        return;
    case ServiceLayer::Mirabon:
        // The school account services' installers bind the sessions before the game's.
        if (!container.HasBinding<Quillet::Profiles::Session::IProfileSessionManager>()) {
            Platform::Core::LogError("AppContextScriptableInstaller: the school account services' layer is chosen "
                                     "but no profile session manager is bound; the game runs offline");
            break;
        }
        container.BindInterfacesTo<MirabonAccountServiceLayer>().AsSingle();
        return;
    // The field can hold any integer cast to the enum; 7, for example, is logged as "serviceLayer
    // 7 is out of range".
    default:
        Platform::Core::LogError("AppContextScriptableInstaller: serviceLayer " +
                                 std::to_string(static_cast<int>(serviceLayer)) +
                                 " is out of range, no host layer; the game runs offline");
        break;
    }
    // Written back so that the field does not name a layer that failed: Quillet without its
    // manager ends as Default.
    serviceLayer = ServiceLayer::Default;
    container.BindInterfacesTo<DefaultServiceLayer>().AsSingle();
}

} // namespace Mirabon::Zovudedu::App
