// List rows with their own containers: what a row's container holds, the
// status icon following the row's synchroniser, and teardown with the row.
#include "accounts/installers/ProfileListItemInstallers.h"
#include "accounts/views/ProfileNameView.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "accounts/views/SyncStatusTestDoubles.h"
#include "accounts/views/SynchronizationStatusViewController.h"
#include "accounts/views/ViewsTestFixture.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/Label.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Mirabon::AccountServices::Profiles;
using Platform::Di::DiContainer;
using Quillet::Synchronization::ISynchronizer;
using Quillet::Synchronization::SynchronizationState;
using Testing::Shown;
using Testing::Told;
namespace T = Mirabon::AccountServices::Profiles::Templates;
namespace QP = Quillet::Profiles;

namespace {

// The text that Shown is compared with: a state whose number is 2 reads "state2".
std::string IconOf(SynchronizationState s)
{
    return "state" + std::to_string(static_cast<int>(s));
}

// A row with a status icon and a name view of its own among its children.
ViewTemplate<ProfileListItemView> RowWithName()
{
    auto plain = Testing::RowWithIcon({"edit", "delete", "synchronize"});
    ViewTemplate<ProfileListItemView> t = plain;
    // The lambda works on a copy of the untouched template and adds the caption afterwards, so
    // each row gets a holder and label of its own. Instantiating t in here would make the function
    // call itself.
    t.make = [plain](Platform::Engine::Transform& parent) {
        auto row = plain.Instantiate(parent);
        auto holder = T::Panel("Caption", row->gameObject()->transform(), 240, 4, 200, 32);
        holder->AddComponent<ProfileNameView>()->text = holder->AddComponent<Platform::Ui::Label>();
        return row;
    };
    return t;
}

// A scene container with a profile manager and both row factories, started anew for each test.
// Rows go under list, and their containers become children of scene. The refreshers resolve the
// same manager as profiles, so an Update on it reaches the rows.
struct RowsTest : Testing::ViewsTest {
    std::shared_ptr<DiContainer> scene = std::make_shared<DiContainer>();
    std::shared_ptr<QP::ProfileManager> profiles = std::make_shared<QP::ProfileManager>(20);
    std::shared_ptr<Platform::Engine::GameObject> list;

    RowsTest()
    {
        scene->Bind<QP::ProfileManager, QP::IProfileManager>().FromInstance(profiles);
        list = T::Panel("List", root->transform(), 0, 0, 640, 480);
        auto installer = list->AddComponent<ProfileListItemViewFactoryInstaller>();
        // The template has to be set before Install, because InstallBindings copies it into the
        // factory lambdas; a later change would not reach the rows.
        installer->profileListItemViewPrefab = RowWithName();
        scene->Install(*installer);
        scene->Initialize();
    }

    static std::string Caption(const ProfileListItemView& row)
    {
        return row.gameObject()->GetComponentInChildren<ProfileNameView>(true)->text->text();
    }

    static std::shared_ptr<SynchronizationStatusView> IconOfRow(const ProfileListItemView& row)
    {
        return row.gameObject()->GetComponentInChildren<SynchronizationStatusView>(true);
    }
};

} // namespace

// Checks that one call to Create gives the row its name, its own bindings and a live icon that
// changes when the synchroniser does.
TEST_F(RowsTest, ARowWithASynchroniserHoldsItsProfileAndSynchroniserAndItsIconFollows)
{
    auto ann = std::make_shared<QP::Profile>("p-ann", "Ann");
    std::shared_ptr<ProfileSynchronizerOf> sync = QP::Synchronization::ProfileSynchronizerFactoryStub().Create(ann);
    auto factory = scene->Resolve<ProfileWithSynchronizationFactory>();
    auto row = factory->Create(sync, list->transform());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->gameObject()->name(), "p-ann") << "rows are found by their profile's id";

    auto own = RowContainer(*row);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->Resolve<QP::IProfile>(), ann);
    EXPECT_EQ(own->Resolve<ProfileSynchronizerOf>(), sync);
    // Compared as raw ISynchronizer pointers, since the row binds the same object a second time
    // under its base interface.
    EXPECT_EQ(own->Resolve<ISynchronizer>().get(), static_cast<ISynchronizer*>(sync.get()));
    EXPECT_FALSE(scene->HasBinding<QP::IProfile>()) << "the row's bindings stay in the row";

    auto icon = IconOfRow(*row);
    // The state is there as soon as Create returns; what the icon draws is read only after a frame
    // has run.
    EXPECT_EQ(icon->State(), SynchronizationState::None) << "the stub's state, at once";
    Frame();
    EXPECT_EQ(Shown(*icon), IconOf(SynchronizationState::None));
    Platform::Async::Task<SynchronizationState> done = sync->Synchronize(SynchronizationState::None, {});
    Frames(2);
    EXPECT_EQ(Shown(*icon), IconOf(SynchronizationState::Synchronized));
    EXPECT_TRUE(icon->Visible());
}

// Starts from a synchroniser that is already faulted, so the icon must take the present state at
// creation and not wait for a change. Then the row is destroyed and the synchroniser changes
// again.
TEST_F(RowsTest, ARowOfAFaultedSynchroniserShowsFaultedAndStopsFollowingWhenTheRowGoes)
{
    auto ben = std::make_shared<QP::Profile>("p-ben", "Ben");
    auto sync = std::make_shared<Told>(ben);
    sync->Become(SynchronizationState::Faulted);
    auto row = scene->Resolve<ProfileWithSynchronizationFactory>()->Create(sync, list->transform());
    auto icon = IconOfRow(*row);
    EXPECT_EQ(icon->State(), SynchronizationState::Faulted);
    // Icon and container are both held by shared pointers here, so they can still be looked at
    // once the row is gone.
    auto own = RowContainer(*row);

    Platform::Engine::World::Destroy(row->gameObject());
    Frames(2);
    EXPECT_TRUE(own->IsDisposed()) << "the row's container ends with the row";
    // A controller still following would move the icon to Synchronized, so an icon left at Faulted
    // shows that it let go.
    sync->Become(SynchronizationState::Synchronized);
    Frames(3);
    EXPECT_EQ(icon->State(), SynchronizationState::Faulted) << "nothing reaches the icon of a gone row";
}

// Covers the optional parts in turn: a row made without a synchroniser, the status installer with
// a view but no synchroniser, and with a synchroniser but no view.
TEST_F(RowsTest, ARowWithoutASynchroniserHidesItsIconAndHasNoStatusController)
{
    auto zoe = std::make_shared<QP::Profile>("p-zoe", "Zoe");
    auto row = scene->Resolve<ProfileListItemViewFactory>()->Create(zoe, list->transform());
    auto own = RowContainer(*row);
    EXPECT_EQ(own->Resolve<QP::IProfile>(), zoe);
    EXPECT_FALSE(own->HasBinding<ISynchronizer>());

    // The status installer alone, as a row's container runs it.
    auto icon = IconOfRow(*row);
    Frame();
    // This container gets nothing but the status installer's bindings, so an empty IInitializable
    // list means that no controller was bound. In the row's own container the profile refresher
    // would show up there too.
    auto rowOwn = std::make_shared<DiContainer>(std::vector<std::shared_ptr<DiContainer>>{scene});
    ProfileListItemSynchonizationStatusInstaller status(icon, nullptr);
    rowOwn->Install(status);
    rowOwn->Initialize();
    Frames(2);
    EXPECT_FALSE(icon->Visible());
    EXPECT_FALSE(rowOwn->HasBinding<ISynchronizer>());
    EXPECT_TRUE(rowOwn->ResolveAll<Platform::Di::IInitializable>().empty()) << "no status controller";

    // Without a view there is nothing to hide, and a synchroniser is still bound.
    auto bare = std::make_shared<DiContainer>();
    std::shared_ptr<ProfileSynchronizerOf> sync = QP::Synchronization::ProfileSynchronizerFactoryStub().Create(zoe);
    ProfileListItemSynchonizationStatusInstaller noView(nullptr, sync);
    bare->Install(noView);
    EXPECT_TRUE(bare->HasBinding<ISynchronizer>());
    EXPECT_TRUE(bare->ResolveAll<Platform::Di::IInitializable>().empty());
    rowOwn->Dispose();
    bare->Dispose();
}

// Puts a plain and a synchronised row side by side over one manager, to show that a refresher
// reacts to its own profile alone and leaves the row view to the list.
TEST_F(RowsTest, EachRowsNameViewFollowsItsOwnProfileWhileTheRowViewKeepsItsListsRecord)
{
    auto ann = std::make_shared<QP::Profile>("p-ann", "Ann");
    auto ben = std::make_shared<QP::Profile>("p-ben", "Ben");
    profiles->Add(ann);
    profiles->Add(ben);
    std::shared_ptr<ProfileSynchronizerOf> sync = QP::Synchronization::ProfileSynchronizerFactoryStub().Create(ben);
    auto plain = scene->Resolve<ProfileListItemViewFactory>()->Create(ann, list->transform());
    auto synced = scene->Resolve<ProfileWithSynchronizationFactory>()->Create(sync, list->transform());
    // Set after Create, when the refresher has already filled its views once; a refresher that
    // included the row view would replace this record on the next update.
    plain->SetProfile(Record("p-ann", "Ann")); // the list's record: with input
    ASSERT_TRUE(plain->Profile().interactable);

    for (const auto& row : {plain, synced}) {
        const auto refreshers = RowContainer(*row)->ResolveAll<Platform::Di::IInitializable>();
        // The synchronised row also has its status controller among these services, so refreshers
        // are picked out by type before counting.
        EXPECT_EQ(
            std::count_if(refreshers.begin(), refreshers.end(),
                          [](const auto& i) { return std::dynamic_pointer_cast<ProfileViewRefresher>(i) != nullptr; }),
            1);
    }
    EXPECT_EQ(Caption(*plain), "Ann") << "filled when the row's container starts";
    EXPECT_EQ(Caption(*synced), "Ben");

    ann->SetNickname("Annie");
    profiles->Update(ann);
    EXPECT_EQ(Caption(*plain), "Annie");
    EXPECT_EQ(Caption(*synced), "Ben") << "another profile's update";
    EXPECT_TRUE(plain->Interactable()) << "the refresher's record, without input, never reaches the row view";
    EXPECT_TRUE(plain->Profile().interactable);

    auto own = RowContainer(*synced);
    // The label is fetched while the row exists, to read its text after the row is gone.
    auto caption = synced->gameObject()->GetComponentInChildren<ProfileNameView>(true)->text;
    Platform::Engine::World::Destroy(synced->gameObject());
    Frames(2);
    ASSERT_TRUE(own->IsDisposed());
    ben->SetNickname("Benny");
    profiles->Update(ben);
    EXPECT_EQ(caption->text(), "Ben") << "a gone row's refresher follows nothing";
}
