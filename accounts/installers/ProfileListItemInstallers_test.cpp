// List rows with their own containers: what a row's container holds, the
// status icon following the row's synchroniser, and teardown with the row.
#include "accounts/installers/ProfileListItemInstallers.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "accounts/views/SyncStatusTestDoubles.h"
#include "accounts/views/SynchronizationStatusViewController.h"
#include "accounts/views/ViewsTestFixture.h"
#include "platform/di/DiContainer.h"
#include "profiles/profiles/synchronization/ProfileSynchronizerFactoryStub.h"

#include <gtest/gtest.h>

using namespace Mirabon::AccountServices::Profiles;
using Platform::Di::DiContainer;
using Quillet::Synchronization::ISynchronizer;
using Quillet::Synchronization::SynchronizationState;
using Testing::Shown;
using Testing::Told;
namespace T = Mirabon::AccountServices::Profiles::Templates;
namespace QP = Quillet::Profiles;

namespace {

std::string IconOf(SynchronizationState s) { return "state" + std::to_string(static_cast<int>(s)); }

struct RowsTest : Testing::ViewsTest {
    std::shared_ptr<DiContainer> scene = std::make_shared<DiContainer>();
    std::shared_ptr<Platform::Engine::GameObject> list;

    RowsTest()
    {
        list = T::Panel("List", root->transform(), 0, 0, 640, 480);
        auto installer = list->AddComponent<ProfileListItemViewFactoryInstaller>();
        installer->profileListItemViewPrefab = Testing::RowWithIcon({"edit", "delete", "synchronize"});
        scene->Install(*installer);
        scene->Initialize();
    }

    static std::shared_ptr<SynchronizationStatusView> IconOfRow(const ProfileListItemView& row)
    {
        return row.gameObject()->GetComponentInChildren<SynchronizationStatusView>(true);
    }
};

} // namespace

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
    EXPECT_EQ(own->Resolve<ISynchronizer>().get(), static_cast<ISynchronizer*>(sync.get()));
    EXPECT_FALSE(scene->HasBinding<QP::IProfile>()) << "the row's bindings stay in the row";

    auto icon = IconOfRow(*row);
    EXPECT_EQ(icon->State(), SynchronizationState::None) << "the stub's state, at once";
    Frame();
    EXPECT_EQ(Shown(*icon), IconOf(SynchronizationState::None));
    Platform::Async::Task<SynchronizationState> done = sync->Synchronize(SynchronizationState::None, {});
    Frames(2);
    EXPECT_EQ(Shown(*icon), IconOf(SynchronizationState::Synchronized));
    EXPECT_TRUE(icon->Visible());
}

TEST_F(RowsTest, ARowOfAFaultedSynchroniserShowsFaultedAndStopsFollowingWhenTheRowGoes)
{
    auto ben = std::make_shared<QP::Profile>("p-ben", "Ben");
    auto sync = std::make_shared<Told>(ben);
    sync->Become(SynchronizationState::Faulted);
    auto row = scene->Resolve<ProfileWithSynchronizationFactory>()->Create(sync, list->transform());
    auto icon = IconOfRow(*row);
    EXPECT_EQ(icon->State(), SynchronizationState::Faulted);
    auto own = RowContainer(*row);

    Platform::Engine::World::Destroy(row->gameObject());
    Frames(2);
    EXPECT_TRUE(own->IsDisposed()) << "the row's container ends with the row";
    sync->Become(SynchronizationState::Synchronized);
    Frames(3);
    EXPECT_EQ(icon->State(), SynchronizationState::Faulted) << "nothing reaches the icon of a gone row";
}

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
