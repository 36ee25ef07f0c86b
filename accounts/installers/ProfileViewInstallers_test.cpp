// The scene installers of the profile views: which refresher each binds, what
// the views under it show as the profiles change, and the viewer's record and
// log line.
#include "accounts/installers/ProfileViewInstallers.h"

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/screens/ProfileManagementTestFixture.h"
#include "accounts/views/ProfileNameView.h"
#include "accounts/views/ViewsTestFixture.h"
#include "libs/userbackend/UserInfo.h"
#include "platform/di/DiContainer.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Label.h"
#include "profiles/profiles/ProfileManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Mirabon::AccountServices::Profiles;
using Platform::Di::DiContainer;
namespace QP = Quillet::Profiles;
namespace T = Mirabon::AccountServices::Profiles::Templates;

namespace {

// Fixture for the scene installers: an app-wide container with a profile manager and an avatar
// bundle, and three profiles of which Ann starts as the current one. Members are initialised in
// the order they are declared, and Held() adds to `profiles`, so the manager has to stay above
// ann, ben and cid.
struct SceneInstallersTest : Testing::ViewsTest {
    std::shared_ptr<QP::ProfileManager> profiles = std::make_shared<QP::ProfileManager>(20);
    std::shared_ptr<ProfileAvatarBundle> bundle = Bundle(3);
    std::shared_ptr<DiContainer> app = std::make_shared<DiContainer>();
    std::shared_ptr<QP::Profile> ann = Held("p-ann", "Ann");
    std::shared_ptr<QP::Profile> ben = Held("p-ben", "Ben");
    std::shared_ptr<QP::Profile> cid = Held("p-cid", "Cid");

    SceneInstallersTest()
    {
        // These go into the app's container, not the scene's, so an installer gets them only
        // through the parent that Scene() passes on.
        app->Bind<QP::ProfileManager, QP::IProfileManager>().FromInstance(profiles);
        app->Bind<ProfileAvatarBundle>().FromInstance(bundle);
        profiles->SetCurrent(ann);
    }

    std::shared_ptr<QP::Profile> Held(const std::string& id, const std::string& name)
    {
        auto profile = std::make_shared<QP::Profile>(id, name);
        profiles->Add(profile);
        return profile;
    }

    // The installer's object with a name view among its children, and the
    // scene's container under the app's, optionally offering a profile.
    template <class Installer>
    std::shared_ptr<Installer> Place(std::shared_ptr<Platform::Ui::Label>& caption)
    {
        auto object = T::Panel("Views", root->transform(), 0, 0, 320, 64);
        auto holder = T::Panel("Name", object->transform(), 0, 0, 320, 32);
        holder->SetActive(false); // views that start hidden are refreshed too
        caption = holder->AddComponent<Platform::Ui::Label>();
        holder->AddComponent<ProfileNameView>()->text = caption;
        // The installer sits on the parent object and the name view on the hidden child, so the
        // caption changes only if the installer searches children and includes inactive ones.
        return object->AddComponent<Installer>();
    }

    std::shared_ptr<DiContainer> Scene(const std::shared_ptr<QP::IProfile>& offered = nullptr)
    {
        auto scene = std::make_shared<DiContainer>(std::vector<std::shared_ptr<DiContainer>>{app});
        // Without an offer nothing is bound at all, which leaves the installer to its own field or
        // to the current profile.
        if (offered) {
            scene->Bind<QP::IProfile>().FromInstance(offered);
        }
        return scene;
    }

    // True when the scene has exactly one object to start and one to dispose, and both are the
    // same Refresher. The disposable is cast to Refresher and on to IInitializable so that two
    // pointers of one type are compared; a disposable of another type casts to null and fails the
    // comparison.
    template <class Refresher>
    static bool Holds(DiContainer& scene)
    {
        const auto started = scene.ResolveAll<Platform::Di::IInitializable>();
        const auto disposed = scene.ResolveAll<Platform::Di::IDisposable>();
        // The sizes are checked first, so front() is never called on an empty list.
        return started.size() == 1 && disposed.size() == 1 &&
               std::dynamic_pointer_cast<Refresher>(started.front()) != nullptr &&
               dynamic_cast<Platform::Di::IInitializable*>(dynamic_cast<Refresher*>(disposed.front().get())) ==
                   started.front().get();
    }
};

} // namespace

TEST_F(SceneInstallersTest, TheRefresherInstallerBindsTheRefresherThatFitsAndItsViewsFollowTheirSource)
{
    enum class Kind { Selected, Given, Updated };
    struct Case {
        const char* what;
        bool refreshOnSelected;
        // The field is given Ben while the container offers Cid, so the caption tells which of the
        // two was used.
        bool fieldSet;
        bool containerOffers;
        Kind kind;
        // Shown at start, after Ben is renamed and updated, after Ben is made current.
        const char* atStart;
        const char* afterUpdate;
        const char* afterSelect;
    };
    // With both given, Cid from the container wins over Ben in the field, and the caption stays
    // "Cid" because later steps touch only Ben. The selected rows keep "Ann" when Ben is updated,
    // since Ann is still current, and turn to "Benny" only when Ben is made current. Without a
    // profile, the caption starts with the current Ann and moves to "Benny" as soon as Ben is
    // updated.
    const Case cases[] = {
        {"selected, no profile", true, false, false, Kind::Selected, "Ann", "Ann", "Benny"},
        {"selected, profile set", true, true, false, Kind::Selected, "Ann", "Ann", "Benny"},
        {"selected, profile offered", true, false, true, Kind::Selected, "Ann", "Ann", "Benny"},
        {"profile set", false, true, false, Kind::Given, "Ben", "Benny", "Benny"},
        {"profile offered and set", false, true, true, Kind::Given, "Cid", "Cid", "Cid"},
        {"no profile", false, false, false, Kind::Updated, "Ann", "Benny", "Benny"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The profiles are shared by all rows, and the previous row left Ben named "Benny" and Cid
        // current, so both are put back first.
        ben->SetNickname("Ben");
        profiles->SetCurrent(ann);
        std::shared_ptr<Platform::Ui::Label> caption;
        auto installer = Place<ProfileViewRefresherInstaller>(caption);
        installer->refreshOnSelected = c.refreshOnSelected;
        if (c.fieldSet) {
            installer->profile = ben;
        }
        auto scene = Scene(c.containerOffers ? cid : nullptr);
        scene->Install(*installer);
        switch (c.kind) {
        case Kind::Selected:
            EXPECT_TRUE(Holds<CurrentProfileSelectedViewRefresher>(*scene));
            EXPECT_TRUE(scene->HasBinding<CurrentProfileSelectedViewRefresher>()) << "also under its own type";
            break;
        case Kind::Given:
            EXPECT_TRUE(Holds<ProfileViewRefresher>(*scene));
            EXPECT_FALSE(scene->HasBinding<ProfileViewRefresher>());
            break;
        case Kind::Updated:
            EXPECT_TRUE(Holds<CurrentProfileViewRefresher>(*scene));
            EXPECT_FALSE(scene->HasBinding<CurrentProfileViewRefresher>());
            break;
        }
        // Installing only made the bindings; starting the container runs the refresher's
        // Initialize, and from here on the caption is filled.
        scene->Initialize();
        EXPECT_EQ(caption->text(), c.atStart);
        ben->SetNickname("Benny");
        // Ann is still current here, so this separates following the updated profile from
        // following the selected one.
        profiles->Update(ben);
        EXPECT_EQ(caption->text(), c.afterUpdate);
        profiles->SetCurrent(ben);
        EXPECT_EQ(caption->text(), c.afterSelect);

        scene->Dispose();
        // Cid is renamed, updated and made current, which would reach a refresher still following
        // updates, the selection or Cid himself. Any of these would show "Cidney".
        cid->SetNickname("Cidney");
        profiles->Update(cid);
        profiles->SetCurrent(cid);
        EXPECT_EQ(caption->text(), c.afterSelect) << "nothing follows once the scene is gone";
        // A later row expects "Cid" at its start, so the name is restored.
        cid->SetNickname("Cid");
        Platform::Engine::World::Destroy(installer->gameObject());
        Frame();
    }
}

TEST_F(SceneInstallersTest, TheViewerBindsTheContainersProfileAsARecordWithoutInputAndLogsItById)
{
    // The bundle has a picture for "a1" but none for "gone", so the second row covers a profile
    // whose avatar key leads to no picture.
    ProfileExtensions::SetAvatar(*ann, "a1");
    ProfileExtensions::SetAvatar(*ben, "gone");
    struct Case {
        std::shared_ptr<QP::Profile> profile;
        const char* picture;
        // For Ben the two avatar fields differ: the record's is blank because no picture was
        // found, while the profile's still gives the stored key "gone".
        const char* line;
    };
    const Case cases[] = {
        {ann, "a1", "====> (7) profile p-ann, profileViewData.avatar a1, profile.avatar a1"},
        {ben, nullptr, "====> (7) profile p-ben, profileViewData.avatar , profile.avatar gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile->Id());
        // Capturing starts before Install, because the line is written while installing, and anew
        // for each row so that one profile's lines don't count for the other.
        Platform::Testing::LogCapture log;
        std::shared_ptr<Platform::Ui::Label> caption;
        auto installer = Place<ProfileViewerInstaller>(caption);
        auto scene = Scene(c.profile);
        scene->Install(*installer);

        const auto record = scene->Resolve<ProfileViewData>();
        EXPECT_EQ(record->id, c.profile->Id());
        EXPECT_EQ(record->name, c.profile->Nickname());
        EXPECT_EQ(record->avatar ? record->avatar->name() : "", c.picture ? c.picture : "");
        EXPECT_FALSE(record->interactable);
        EXPECT_FALSE(record->selected);
        ASSERT_TRUE(log.Contains(c.line));
        // The search is case-sensitive, so the id "p-ann" in the line does not count as the name
        // "Ann".
        for (const auto& line : log.lines()) {
            EXPECT_EQ(line.message.find(c.profile->Nickname()), std::string::npos)
                << "no child's name in " << line.message;
        }

        EXPECT_TRUE(Holds<ProfileViewRefresher>(*scene));
        EXPECT_EQ(scene->Resolve<ProfileViewRefresher>().get(),
                  dynamic_cast<ProfileViewRefresher*>(scene->ResolveAll<Platform::Di::IInitializable>().front().get()))
            << "one instance under its interfaces and its own type";
        scene->Initialize();
        EXPECT_EQ(caption->text(), c.profile->Nickname());
        scene->Dispose();
    }
}

TEST_F(SceneInstallersTest, TheUserRefresherInstallerShowsTheSignedInUser)
{
    auto login = std::make_shared<Testing::ChangingLogin>();
    // The login is bound before the scene installs, as the refresher needs it to learn who is
    // signed in.
    app->Bind<HLDN::LoginAccess::ILoginAccessController>().FromInstance(login);
    std::shared_ptr<Platform::Ui::Label> caption;
    auto installer = Place<ProfileUserRefresherInstaller>(caption);
    auto scene = Scene();
    scene->Install(*installer);
    EXPECT_TRUE(Holds<ProfileUserViewRefresher>(*scene));
    EXPECT_FALSE(scene->HasBinding<ProfileUserViewRefresher>());
    // A caption that was empty from the start would pass the next check without any refresh; the
    // old text proves that starting clears it.
    caption->SetText("stale");
    scene->Initialize();
    EXPECT_EQ(caption->text(), "") << "nobody signed in";
    // The user has the id "s1" and the login "ann.k"; the view has to show the latter.
    login->changed.Invoke(std::make_shared<HLDN::Backend::UserBackend::UserStudentInfo>("s1", "ann.k"));
    EXPECT_EQ(caption->text(), "ann.k");
    scene->Dispose();
}
