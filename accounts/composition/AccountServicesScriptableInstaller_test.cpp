// The account composition runs the profile-manager installer asset: the
// screens' settings the management controller and the import view take from
// the container are the asset's, and the services hold one session manager.
#include "accounts/composition/AccountServicesScriptableInstaller.h"

#include "accounts/profiles/ProfileManagerInstaller.h"
#include "accounts/profiles/ProfileSessionCommandManager.h"
#include "accounts/views/ProfileImportView.h"
#include "accounts/views/ViewsTestFixture.h"
#include "libs/persistence/MemoryDataStorage.h"
#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Mirabon::AccountServices;
using namespace Mirabon::AccountServices::Profiles;
using Platform::Di::DiContainer;
using ManagementSettings = ProfileManagementController::Settings;

namespace {

// The two screens are made once and live through both rounds of the test's loop, while each
// Compose makes a new container over the same store.
struct CompositionTest : Testing::ViewsTest {
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> store =
        std::make_shared<HLDN::Persistence::MemoryDataStorage>();
    std::shared_ptr<ProfileManagementController> controller =
        Platform::Engine::GameObject::Create("Management")->AddComponent<ProfileManagementController>();
    std::shared_ptr<ProfileImportView> import =
        Platform::Engine::GameObject::Create("Import")->AddComponent<ProfileImportView>();

    // Only the store and the asset are set, so `online` stays empty and a null asset leads
    // ProfileManager to the offline variant. The caller disposes the container.
    std::shared_ptr<DiContainer> Compose(const std::shared_ptr<ProfileManagerScriptableInstaller>& asset)
    {
        auto services = Platform::Engine::ScriptableObject::Create<AccountServicesScriptableInstaller>(
            "AccountServices", [&](AccountServicesScriptableInstaller& i) {
                i.storage = store;
                i.profileManagerInstaller = asset;
            });
        auto app = std::make_shared<DiContainer>();
        app->Install(*services);
        return app;
    }
};

} // namespace

TEST_F(CompositionTest, TheScreensTakeTheAssetsSettingsFromTheContainerInPlaceOfTheirOwn)
{
    // Both values set below differ from the defaults that the second round expects (false and
    // Single), so the two rounds cannot pass with the same settings.
    auto asset = std::make_shared<ProfileOfflineManagerInstaller>(ProfileManagerInstaller::Settings{}, store);
    asset->profileManagementControllerSettings->localProfilesEnabled = true;
    asset->profileImportSettings->importMode = ProfileImportMode::Multiple;
    // The second element is an empty pointer, which Compose passes on as "no asset configured".
    for (const auto& configured : {std::shared_ptr<ProfileManagerScriptableInstaller>(asset), {}}) {
        SCOPED_TRACE(configured ? "a configured asset" : "the variant the composition makes");
        // New objects are needed in each round: after the first one the screens still hold the
        // settings of that round's container, and the check against the bare container would have
        // nothing of the scene's to compare.
        const auto own = std::make_shared<ManagementSettings>();
        const auto ownImport = Platform::Engine::ScriptableObject::Create<ProfileImportSettings>("Scene");
        controller->settings = own;
        import->settings = ownImport;

        // A container with no bindings must leave the screens' own settings in place; injecting
        // null instead would break a scene that runs without the composition.
        DiContainer bare;
        controller->InjectFrom(bare);
        import->InjectFrom(bare);
        EXPECT_EQ(controller->settings, own) << "the scene's, when the container offers none";
        EXPECT_EQ(import->settings, ownImport);

        const auto app = Compose(configured);
        controller->InjectFrom(*app);
        import->InjectFrom(*app);
        // Comparing shared pointers checks identity: the screen must hold the container's very
        // object, not one with equal values.
        EXPECT_EQ(controller->settings, app->Resolve<ManagementSettings>());
        EXPECT_EQ(import->settings, app->Resolve<ProfileImportSettings>());
        if (configured) {
            EXPECT_TRUE(controller->settings->localProfilesEnabled);
            EXPECT_EQ(import->settings->importMode, ProfileImportMode::Multiple);
        } else {
            EXPECT_FALSE(controller->settings->localProfilesEnabled) << "the asset's defaults";
            EXPECT_EQ(import->settings->importMode, ProfileImportMode::Single);
        }
        // ResolveAll counts the bindings, so a second session manager would show here as 2. The
        // cast then checks that the one bound is the command-driven kind.
        EXPECT_EQ(app->ResolveAll<Quillet::Profiles::Session::IProfileSessionManager>().size(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<ProfileSessionCommandManager>(
            app->Resolve<Quillet::Profiles::Session::IProfileSessionManager>()));
        app->Dispose();
    }
}
