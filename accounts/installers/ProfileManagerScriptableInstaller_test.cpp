// The profile layer's installer asset: its steps in order, a bundle the
// container already offers, the screens' settings, and the patcher as one
// instance that patches the restored collection.
#include "accounts/installers/ProfileManagerScriptableInstaller.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/ProfileManagerInstaller.h"
#include "accounts/profiles/ProfileSessionCommandManager.h"
#include "accounts/profiles/ProfileSettingsPatcher.h"
#include "accounts/views/ViewsTestFixture.h"
#include "libs/persistence/MemoryDataStorage.h"
#include "platform/di/DiContainer.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Mirabon::AccountServices::Profiles;
using Platform::Di::DiContainer;
namespace QP = Quillet::Profiles;
using ManagementSettings = ProfileManagementController::Settings;

namespace {

// Records, at each of the variant's steps, which of the asset's bindings are there.
class RecordingInstaller final : public ProfileManagerScriptableInstaller {
public:
    // One entry per step in call order, each listing the bindings seen at that moment.
    std::vector<std::string> steps;

protected:
    void InstallProfileManager() override { steps.push_back(Seen("manager")); }
    void InstallProfileSessionManager() override { steps.push_back(Seen("sessions")); }

private:
    // Builds the step's name followed by one word for each binding found: with all three bound,
    // "manager" becomes "manager import patcher management". A binding made too late would lose
    // its word, so one string checks both order and timing.
    std::string Seen(const std::string& step) const
    {
        auto& c = Container();
        return step + (c.HasBinding<ProfileImportSettings>() ? " import" : "") +
               (c.HasBinding<ProfileSettingsPatcher>() ? " patcher" : "") +
               (c.HasBinding<ManagementSettings>() ? " management" : "");
    }
};

using AssetTest = Testing::ViewsTest;

} // namespace

// Runs the install over the four pairings of a bundle in the app's container and one on the asset.
// The container under test is a child of the app's, so the app's bundle is seen through the
// parent.
TEST_F(AssetTest, TheStepsRunInOrderAndABundleTheContainerOffersKeepsItsPlace)
{
    struct Case {
        const char* what;
        bool appHasBundle;
        bool assetHasBundle;
    };
    const Case cases[] = {
        {"both have one", true, true},
        {"only the asset", false, true},
        {"only the app", true, false},
        {"neither", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto app = std::make_shared<DiContainer>();
        // Made in each case but bound only when the case says so. It is a different object from
        // the asset's bundle, so the pointer comparison below tells which one won.
        const auto appBundle = Bundle(2);
        if (c.appHasBundle) {
            app->Bind<ProfileAvatarBundle>().FromInstance(appBundle);
        }
        auto services = std::make_shared<DiContainer>(std::vector<std::shared_ptr<DiContainer>>{app});
        auto asset = Platform::Engine::ScriptableObject::Create<RecordingInstaller>("Profiles");
        if (c.assetHasBundle) {
            asset->profileAvatarBundle = Bundle(3);
        }
        // Installed but not initialized: the recording steps bind no profile manager, so the
        // patcher could not be made here, only looked up as a binding.
        services->Install(*asset);

        EXPECT_EQ(asset->steps, (std::vector<std::string>{"manager import patcher management",
                                                          "sessions import patcher management"}));
        const auto bundle = services->TryResolve<ProfileAvatarBundle>();
        // For "both have one" this is the app's bundle, for "only the asset" the asset's, and for
        // "neither" null, which TryResolve must return as well.
        const auto expected = c.appHasBundle ? appBundle : asset->profileAvatarBundle;
        EXPECT_EQ(bundle, expected);
        EXPECT_EQ(services->ResolveAll<ProfileAvatarBundle>().size(), expected ? 1u : 0u);
        EXPECT_EQ(services->Resolve<ProfileImportSettings>(), asset->profileImportSettings);
        EXPECT_EQ(services->Resolve<ManagementSettings>(), asset->profileManagementControllerSettings);
    }
}

// Runs the offline variant twice over one store. The first run leaves two profiles, one with an
// avatar; the second has a bundle and a culture, and has to patch what it restored without
// touching the avatar already there.
TEST_F(AssetTest, TheOfflineVariantsPatcherIsOneInstanceAndPatchesTheRestoredCollection)
{
    using Session = ProfileSessionCommandManager::Session;
    const auto store = std::make_shared<HLDN::Persistence::MemoryDataStorage>();
    // Builds, installs and starts a whole container over the shared store. Bundle and culture must
    // be on the asset before Install, which reads both while binding.
    auto Start = [&](std::shared_ptr<ProfileAvatarBundle> bundle, std::function<std::string()> culture) {
        auto container = std::make_shared<DiContainer>();
        container->Bind<Session::Settings>().FromInstance(std::make_shared<Session::Settings>());
        auto asset = std::make_shared<ProfileOfflineManagerInstaller>(ProfileManagerInstaller::Settings{}, store);
        asset->profileAvatarBundle = std::move(bundle);
        asset->defaultCulture = std::move(culture);
        container->Install(*asset);
        container->Initialize();
        return container;
    };

    // No bundle and no culture, so this run leaves Bea without either, which gives the second run
    // something to patch.
    auto first = Start(nullptr, nullptr);
    auto ann = std::make_shared<QP::Profile>("p-ann", "Ann");
    ProfileExtensions::SetAvatar(*ann, "a2");
    first->Resolve<QP::IProfileManager>()->Add(std::make_shared<QP::Profile>("p-bea", "Bea"));
    first->Resolve<QP::IProfileManager>()->Add(ann);
    Frames(5);
    first->Dispose();

    auto second = Start(Bundle(3), [] { return std::string("fr-FR"); });
    Frames(5);
    const auto profiles = second->Resolve<QP::ProfileManager>();
    ASSERT_EQ(profiles->Count(), 2) << "the collection came back";
    const auto bea = profiles->Get("p-bea");
    EXPECT_EQ(ProfileExtensions::GetCultureName(*bea), "fr-FR");
    // The avatar is a random pick, so more than one name passes.
    const std::string avatar = ProfileExtensions::GetAvatar(*bea);
    EXPECT_TRUE(avatar == "a0" || avatar == "a1") << avatar;
    EXPECT_EQ(ProfileExtensions::GetAvatar(*profiles->Get("p-ann")), "a2") << "an avatar it has stays";

    const auto patcher = second->Resolve<ProfileSettingsPatcher>();
    const auto started = second->ResolveAll<Platform::Di::IInitializable>();
    const auto disposed = second->ResolveAll<Platform::Di::IDisposable>();
    // The patcher has two bindings, one as itself and IDisposable and one as IInitializable.
    // Finding the same object once in each list shows that it is started once and disposed once.
    EXPECT_EQ(
        std::count(started.begin(), started.end(), std::static_pointer_cast<Platform::Di::IInitializable>(patcher)), 1);
    EXPECT_EQ(
        std::count(disposed.begin(), disposed.end(), std::static_pointer_cast<Platform::Di::IDisposable>(patcher)), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<ProfileSessionCommandManager>(
        second->Resolve<QP::Session::IProfileSessionManager>()));
    second->Dispose();
}
