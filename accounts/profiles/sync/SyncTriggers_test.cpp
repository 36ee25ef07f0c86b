// The triggers of the school synchronisers on a virtual clock: the resume
// thresholds, the new-commit trigger, and the resume check with its spinner
// against the loopback cloud store (a second device writes the newer state).

#include "accounts/profiles/sync/AuthenticableCloudStorageServices.h"
#include "accounts/profiles/sync/ExternalAuthorizationProviderStub.h"
#include "accounts/profiles/sync/ProfileCloudStorageService.h"
#include "accounts/profiles/sync/ProfileStateCloudSynchronizer.h"
#include "accounts/profiles/sync/ProfileSyncStorageOnResume.h"
#include "accounts/profiles/sync/ProfileSyncStorageOnStateChanged.h"
#include "accounts/profiles/sync/SyncTestDoubles.h"
#include "accounts/profiles/sync/SyncTypes.h"
#include "accounts/profiles/sync/SynchronizeOnResumeTrigger.h"

#include "libs/appservices/applicationevents/ApplicationEventManager.h"
#include "platform/async/TaskLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/StorageBackend.h"
#include "platform/testing/TestLoop.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"
#include "profiles/sync/testing/DeviceSynchronizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Mirabon::AccountServices::Profiles::Sync {
namespace {

using Testing::CountingSession;
using Testing::DeviceState;
using Testing::Sessions;
namespace QP = Quillet::Profiles;
namespace QS = Quillet::Profiles::Session;
namespace CS = Quillet::CloudStorage;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Quillet::Synchronization::ICommit;
using SyncState = Quillet::Synchronization::SynchronizationState;
using CommitPtr = std::shared_ptr<ICommit>;

// One frame at 60 Hz, in seconds of the virtual clock.
constexpr double Frame = 1.0 / 60.0;

// A synchroniser whose every run takes a while and counts.
class TimedSynchronizer final : public Quillet::Synchronization::SynchronizerBaseOf<std::shared_ptr<QP::IProfile>> {
public:
    TimedSynchronizer(std::shared_ptr<QP::IProfile> profile, Triggers triggers, double seconds)
        : SynchronizerBaseOf(std::move(profile), std::move(triggers), DebugSettings{}), seconds(seconds)
    {
    }
    int runs = 0;

protected:
    // Counts before it waits, so a run that is cancelled half-way still counts as started. The
    // wait is on the loop's clock and passes only as the test steps it.
    Task<SyncState> SynchronizeState(SyncState, int, CancellationToken token) override
    {
        ++runs;
        Task<> wait = Platform::Async::Delay(seconds, token);
        co_await wait;
        co_return SyncState::Synchronized;
    }

private:
    double seconds;
};

// One profile with its session manager, an event manager and a spinner, all driven by a single
// stepped loop. Each test builds its own triggers and synchronisers on top, and calls Away to make
// the application sleep and return.
class Triggers_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The synchronisers name themselves by their registered names, so this comes before any of
        // them is made. Later calls do nothing.
        RegisterSyncTypes();
        events->Initialize();
        spinner = Platform::Engine::GameObject::Create("Spinner")->AddComponent<Views::Spinners::SpinnerView>();
        // Starts hidden, because the tests read a hidden spinner as the sign that no check is
        // under way.
        spinner->SetVisible(false);
        profiles->Add(profile);
        loop.Step(Frame);
    }
    void TearDown() override { events->Dispose(); }

    // The application away for that long, then back.
    void Away(double seconds)
    {
        events->SetSleeping(true);
        // One big step while asleep makes up the whole absence, so Away(6.0) comes back with an
        // inactivity of 6 s to hold against the thresholds.
        loop.Step(seconds);
        events->SetSleeping(false);
    }
    // Gets the profile's session, made on first use, and waits until its start has completed.
    void Play() { Run(QS::GetOrCreate(*sessions, profile)->Start()); }
    template <class T>
    T Run(const Task<T>& task)
    {
        // A task that does not finish in the steps allowed fails this expectation, which does not
        // stop the test by itself.
        EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    // With the default threshold of 5 s, an absence of 6 s is enough for a check and one of 4 s is
    // not.
    std::shared_ptr<ProfileSyncStorageOnResume> OnResume(int threshold = 5)
    {
        return std::make_shared<ProfileSyncStorageOnResume>(
            events, spinner,
            std::make_shared<ProfileSyncStorageOnResume::Settings>(ProfileSyncStorageOnResume::Settings{threshold}),
            sessions);
    }
    bool SpinnerHeldBy(const void* requester) const
    {
        // The pointer serves only as an identity among the spinner's sources. This tells whether
        // one given trigger still holds the spinner, which Visible() alone cannot say.
        return std::find(spinner->Sources().begin(), spinner->Sources().end(), requester) != spinner->Sources().end();
    }

    // Declared first, so the loop is built before the members below and destroyed after them.
    Platform::Testing::TestLoop loop;
    Platform::Testing::LogCapture logs;
    // Begins with no handlers; the triggers add themselves when they are initialised.
    std::shared_ptr<ApplicationEvents::ApplicationEventManager> events =
        std::make_shared<ApplicationEvents::ApplicationEventManager>(
            std::vector<std::shared_ptr<ApplicationEvents::IApplicationEventHandler>>{});
    std::shared_ptr<Views::Spinners::SpinnerView> spinner;
    std::shared_ptr<QP::ProfileManager> profiles = std::make_shared<QP::ProfileManager>(20);
    std::shared_ptr<QP::Profile> profile = std::make_shared<QP::Profile>("p1", "Pia");
    // Built from profiles, so it has to stay declared after it.
    std::shared_ptr<Sessions> sessions = std::make_shared<Sessions>(profiles);
};

// The comparison is strict: with a threshold of 120, an absence of 120 s gives 120 > 120, which is
// false and starts nothing, while 121 s starts one run. The cases with 5 show that the threshold
// comes from the settings and not from the default.
TEST_F(Triggers_, TheLongAbsenceTriggerSynchronisesOnlyPastItsThreshold)
{
    struct Case {
        int threshold;
        double away;
        int runs;
    };
    for (const Case c : {Case{120, 120.0, 0}, Case{120, 121.0, 1}, Case{5, 5.0, 0}, Case{5, 6.0, 1}}) {
        auto trigger = std::make_shared<SynchronizeOnResumeTrigger>(
            events,
            std::make_shared<SynchronizeOnResumeTrigger::Settings>(SynchronizeOnResumeTrigger::Settings{c.threshold}));
        auto synchronizer = std::make_shared<TimedSynchronizer>(
            profile, Quillet::Synchronization::SynchronizerBase::Triggers{trigger}, 0.1);
        synchronizer->Initialize();
        Away(c.away);
        // Ten frames are about 0.17 s, enough for the run of 0.1 s to end before the synchroniser
        // is disposed.
        loop.Steps(10, Frame);
        EXPECT_EQ(synchronizer->runs, c.runs) << "threshold " << c.threshold << ", away " << c.away;
        synchronizer->Dispose();
    }
}

// The absence of 200 s is well past the default threshold of 120 s, and the run of 300 s outlasts
// it. The running synchronisation is therefore the only thing that can hold the trigger back.
TEST_F(Triggers_, TheLongAbsenceTriggerStartsNothingWhileItsSynchroniserRuns)
{
    auto trigger = std::make_shared<SynchronizeOnResumeTrigger>(events);
    auto synchronizer = std::make_shared<TimedSynchronizer>(
        profile, Quillet::Synchronization::SynchronizerBase::Triggers{trigger}, 300.0);
    synchronizer->Initialize();
    synchronizer->Synchronize(SyncState::None, {}).Forget();
    Away(200.0);
    EXPECT_EQ(synchronizer->runs, 1);
    // The trigger logs its line after its checks and just before it starts, so a missing line
    // shows that it turned back early.
    EXPECT_TRUE(logs.lines().empty() || !logs.Contains(" sync ")) << "no start, no line";
    synchronizer->Dispose();
}

// Ten triggers come back at once and share the slots counted by Running(). The test watches that
// number over time, then checks that each synchroniser ran once and that all slots were given
// back.
TEST_F(Triggers_, AfterALongAbsenceTheSynchronisationsOfManyProfilesTakeTurns)
{
    std::vector<std::shared_ptr<TimedSynchronizer>> all;
    for (int i = 0; i < 10; ++i) {
        auto trigger = std::make_shared<SynchronizeOnResumeTrigger>(events);
        all.push_back(std::make_shared<TimedSynchronizer>(std::make_shared<QP::Profile>("p" + std::to_string(i), "P"),
                                                          Quillet::Synchronization::SynchronizerBase::Triggers{trigger},
                                                          0.5));
        all.back()->Initialize();
    }
    Away(121.0);
    // This second return is past the threshold too. It must find each trigger still waiting or its
    // synchroniser still running, or some of them would count two runs.
    Away(200.0);
    int most = 0;
    // 200 steps of 0.05 s make 10 s. Ten runs of 0.5 s, four at a time, need three rounds or about
    // 1.5 s, so there is ample time for all to finish.
    for (int frame = 0; frame < 200; ++frame) {
        loop.Step(0.05);
        most = std::max(most, SynchronizeOnResumeTrigger::Running());
    }
    // Equality checks both sides: the limit was not passed in any sample, and the slots were
    // filled up to it.
    EXPECT_EQ(most, SynchronizeOnResumeTrigger::MaxRunning);
    for (const auto& synchronizer : all) {
        EXPECT_EQ(synchronizer->runs, 1) << "one run each, however often the application came back";
        synchronizer->Dispose();
    }
    // The count is shared by all triggers in the process, so a slot left taken here would also
    // hold back later tests.
    EXPECT_EQ(SynchronizeOnResumeTrigger::Running(), 0);
}

TEST_F(Triggers_, TheResumeCheckStartsOnlyAfterMoreThanItsThresholdWhileTheProfilePlays)
{
    struct Case {
        bool playing;
        double away;
        int runs;
    };
    // The last case has the same 6 s as the second but no play, so only the missing play can
    // explain its zero runs.
    for (const Case c : {Case{true, 4.0, 0}, Case{true, 6.0, 1}, Case{false, 6.0, 0}}) {
        if (c.playing) {
            Play();
        }
        auto trigger = OnResume();
        auto synchronizer = std::make_shared<TimedSynchronizer>(
            profile, Quillet::Synchronization::SynchronizerBase::Triggers{trigger}, 0.1);
        synchronizer->Initialize();
        Away(c.away);
        // 80 frames are about 1.33 s. That covers the run of 0.1 s and also the full second for
        // which the spinner stays at least, so it must be hidden again below.
        loop.Steps(80, Frame);
        EXPECT_EQ(synchronizer->runs, c.runs) << "playing " << c.playing << ", away " << c.away;
        EXPECT_FALSE(spinner->Visible());
        synchronizer->Dispose();
        if (c.playing) {
            // The session manager is shared by the cases, so play has to end here or the case
            // without play would find the profile still playing.
            Run(QS::GetOrCreate(*sessions, profile)->Quit());
        }
    }
}

TEST_F(Triggers_, TheSpinnerOfACheckShowsAtLeastOneSecond)
{
    struct Case {
        double check;
        double withdrawn;
    };
    Play();
    for (const Case c : {Case{0.3, 1.0}, Case{2.0, 2.0}}) {
        auto trigger = OnResume();
        auto synchronizer = std::make_shared<TimedSynchronizer>(
            profile, Quillet::Synchronization::SynchronizerBase::Triggers{trigger}, c.check);
        synchronizer->Initialize();
        // Starts the check directly, with no absence before it, so the time measured is that of
        // the check alone.
        trigger->CheckConflicts().Forget();
        double shown = 0;
        // Asks for this trigger's hold and not for visibility. The limit of 10 s ends the loop if
        // the spinner is never released.
        while (SpinnerHeldBy(trigger.get()) && shown < 10) {
            loop.Step(0.01);
            shown += 0.01;
        }
        EXPECT_EQ(synchronizer->runs, 1);
        // The tolerance of 0.05 s is five steps of the loop above, room for a release noticed a
        // few steps late.
        EXPECT_NEAR(shown, c.withdrawn, 0.05) << "a check of " << c.check << " s";
        synchronizer->Dispose();
    }
}

// The host's client of the store, which counts the peeks, keeps what each
// upload sends and lets the game commit once while an upload is on its way,
// after the synchroniser has read the commit it sends.
class StoreClient final : public CS::FrontEndProxy::CloudStorageFrontEndProxyServiceBase,
                          public AuthenticatorHolder,
                          public IAuthenticableCloudStorageService {
public:
    using CloudStorageFrontEndProxyServiceBase::CloudStorageFrontEndProxyServiceBase;
    // Runs once, at the next upload, and is empty afterwards; a test sets it again if it wants
    // another.
    std::function<void()> whileSending;
    // The file bytes of each upload as text, in the order in which they were sent.
    std::vector<std::string> sent;
    int peeks = 0;

    Headers GetHeaders() const override { return SignedHeaders({}); }
    // A create is sent as an update too.
    Task<std::shared_ptr<CS::Models::UpdateResult>> Update(std::shared_ptr<CS::Models::UpdateRequest> update,
                                                           std::string path, CS::ProgressSink progress,
                                                           CancellationToken token) override
    {
        // Copied here because the update is moved away in the call below.
        sent.emplace_back(update->File.begin(), update->File.end());
        // The hook is taken out before it is called, so the further upload that its commits bring
        // about does not run it again.
        if (const auto commit = std::exchange(whileSending, nullptr)) {
            commit();
        }
        // Handed on only after the hook, so the hook's commits arrive when this upload's content
        // is fixed but its request has not yet gone to the base.
        return CloudStorageFrontEndProxyServiceBase::Update(std::move(update), std::move(path), std::move(progress),
                                                            std::move(token));
    }
    Task<std::shared_ptr<CS::Models::MetadataResult>> GetMetadata(std::string path, CS::ProgressSink progress,
                                                                  CancellationToken token) override
    {
        // Counted before the call, so a peek that fails counts too.
        ++peeks;
        return CloudStorageFrontEndProxyServiceBase::GetMetadata(std::move(path), std::move(progress),
                                                                 std::move(token));
    }
};

// Two devices of one profile on the loopback cloud store, each with its own
// state; the profile's token comes from the token twin.
class ResumeCheck : public Triggers_ {
protected:
    void SetUp() override
    {
        Triggers_::SetUp();
        // The store is reached through HttpClient, which has to accept the certificate of the
        // loopback backend before the first request.
        Platform::Net::HttpClient::SetTrustedCertificates(cloud.CaFile().string());
        tokens->SetEntries({{"p1", "tok-p1"}});
    }
    void TearDown() override
    {
        // The setting is static and outlives the fixture, while the file it names belongs to this
        // test's backend.
        Platform::Net::HttpClient::SetTrustedCertificates("");
        Triggers_::TearDown();
    }

    // The device talks to the store through the host's client unless given one.
    std::shared_ptr<ProfileStateCloudSynchronizer> Device(const std::shared_ptr<DeviceState>& state, Triggers triggers,
                                                          std::shared_ptr<IAuthenticableCloudStorageService> store = {})
    {
        if (!store) {
            store = std::make_shared<AuthenticableCloudStorageFrontEndProxyService>(cloud.BaseUrl(), 20);
        }
        // Whatever session asks, it gets the same state object, so the device's state carries over
        // when a reload makes a new play session.
        Quillet::Synchronization::FuncFactoryOf<std::shared_ptr<QS::IProfileSession>, StateManagerPtr> states(
            [state](const std::shared_ptr<QS::IProfileSession>&) -> StateManagerPtr { return state; });
        // Captures the fixture to reach its tokens, so the synchroniser must not ask for access
        // after the fixture is gone.
        Quillet::Synchronization::FuncFactoryOf<ProfilePtr, CloudServicePtr> access(
            [this, store](const ProfilePtr& p) -> CloudServicePtr {
                return ProfileCloudStorageService::Make(p, store, nullptr, tokens);
            });
        auto synchronizer = std::make_shared<ProfileStateCloudSynchronizer>(paths, profile, *sessions, states, access,
                                                                            std::move(triggers), CloudSettings{});
        synchronizer->Initialize();
        return synchronizer;
    }
    // The time decides which commit is newer: -1 is an hour ago and beats -2, two hours ago.
    static CommitPtr Progress(const std::string& text, double hoursFromNow)
    {
        return Quillet::Synchronization::Testing::LocalCommit(text, hoursFromNow);
    }
    // A missing commit, or one without data, gives an empty text instead of a crash.
    static std::string Text(const CommitPtr& commit)
    {
        const auto bytes = commit && commit->Data() ? *commit->Data() : std::vector<std::uint8_t>{};
        return std::string(bytes.begin(), bytes.end());
    }

    // The other device won a level an hour ago; this one plays an older state.
    void CloudHoldsANewerWin()
    {
        auto other = std::make_shared<DeviceState>(sessions, profile);
        other->state = Progress("{\"won\":2}", -1);
        auto device = Device(other, {});
        // The other device runs to its end first, so its win is in the store before this device
        // has a synchroniser at all.
        EXPECT_EQ(Run(device->Synchronize(SyncState::None, {})), SyncState::Synchronized);
        device->DisposeKeepingState();
        // Set directly and not through Publish, so that no observer hears of it as a new commit.
        here->state = Progress("{\"won\":1}", -2);
    }

    // This device plays, the other has won; the application comes back after
    // 6 s and the check runs to its end.
    std::pair<std::shared_ptr<CountingSession>, std::shared_ptr<ProfileStateCloudSynchronizer>>
    ResumeAfterTheOtherDevicesWin()
    {
        CloudHoldsANewerWin();
        // Play starts only now, because both devices ask the same session manager and the other
        // one is to synchronise without play.
        Play();
        auto synchronizer = Device(here, {OnResume()});
        Away(6.0);
        // The check holds the spinner while it works, so a hidden spinner is taken as its end.
        EXPECT_TRUE(Platform::Testing::StepUntil(loop, [&] { return !spinner->Visible(); }));
        // The cast can succeed because Sessions makes only CountingSession objects; the tests
        // still assert it before they use the pointer.
        return {std::dynamic_pointer_cast<CountingSession>(QS::GetOrCreate(*sessions, profile)), synchronizer};
    }

    Platform::Testing::StorageBackend cloud;
    std::shared_ptr<ExternalAuthorizationProviderStub> tokens = std::make_shared<ExternalAuthorizationProviderStub>();
    // Leaves the profile out of the path, so both devices meet at the same remote resource, as in
    // "org.example.geometry/" followed by its name.
    struct FixedPaths final : IProfileCloudResourcePathProvider {
        std::string GetRemoteResourcePath(const ProfilePtr&, const std::string& resource) const override
        {
            return "org.example.geometry/" + resource;
        }
    } paths;
    std::shared_ptr<DeviceState> here = std::make_shared<DeviceState>(sessions, profile);
};

// This device holds win 1 from two hours ago, the store win 2 from one hour ago. DeviceState
// refuses a pulled commit while the profile plays, so win 2 can only arrive once the check has
// paused the play. One reload then brings it into the session.
TEST_F(ResumeCheck, ANewerCloudStateWhilePlayingPausesPullsAndReloadsThenPlayGoesOn)
{
    const auto [session, synchronizer] = ResumeAfterTheOtherDevicesWin();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->reloads, 1);
    EXPECT_EQ(Text(here->state), "{\"won\":2}");
    EXPECT_TRUE(
        logs.Contains("===> ProfileSyncStorageOnResume for ProfileStateCloudSynchronizer[p1]: restoring a newer "
                      "version, reload session"));
    EXPECT_TRUE(QS::IsPlaying(*session));
    EXPECT_EQ(synchronizer->State(), SyncState::Synchronized);
    // The token goes along with the requests but must not turn up in any log line.
    for (const auto& line : logs.lines()) {
        EXPECT_EQ(line.message.find("tok-p1"), std::string::npos) << line.message;
    }
    synchronizer->DisposeKeepingState();
}

// With refuseAlways set, the pulled commit is refused even while play is paused. The second run
// thus cannot end synchronised, win 1 stays, and the check has to resume the old play without a
// reload.
TEST_F(ResumeCheck, WhenTheSecondRunIsNotSynchronizedNothingReloadsAndPlayResumes)
{
    here->refuseAlways = true;
    const auto [session, synchronizer] = ResumeAfterTheOtherDevicesWin();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->reloads, 0);
    EXPECT_EQ(Text(here->state), "{\"won\":1}");
    EXPECT_TRUE(QS::IsPlaying(*session)) << "the paused play goes on";
    EXPECT_FALSE(logs.Contains("restoring a newer version"));
    synchronizer->DisposeKeepingState();
}

// The child wins twice more and quits while the first win is on its way: the
// running synchronisation has read its commit already, so the later commits
// owe one run more, and that one pushes the last win.
TEST_F(ResumeCheck, CommitsWhileASynchronisationRunsOweOneMoreRunThatPushesTheLastWinThoughTheChildQuit)
{
    Play();
    auto trigger = std::make_shared<ProfileSyncStorageOnStateChanged>(sessions);
    auto store = std::make_shared<StoreClient>(cloud.BaseUrl(), 20);
    auto synchronizer = Device(here, {trigger}, store);
    int peeksBefore = -1;
    // Runs inside the first upload. The first run's peek is already counted by then, so the
    // difference taken later holds only the peeks of the owed run.
    store->whileSending = [&] {
        peeksBefore = store->peeks;
        // The offsets are in hours: 0.01 is 36 s and 0.02 is 72 s, so each commit is newer than
        // the one before.
        here->Publish(Progress("{\"won\":2}", 0.01));
        here->Publish(Progress("{\"won\":3}", 0.02));
        // Play is over before the owed run starts, which shows that the debt outlives the play
        // that caused it.
        QS::GetOrCreate(*sessions, profile)->Quit().Forget();
    };
    here->Publish(Progress("{\"won\":1}", 0));
    // Checked without stepping the loop: the trigger starts the run within Publish itself.
    EXPECT_TRUE(synchronizer->IsSynchronizing());
    // The owed run starts by the frame after the running one has ended.
    ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return !synchronizer->IsSynchronizing(); }));
    // Without this frame the second wait could see the idle gap between the two runs and return
    // before the owed one has started.
    loop.Step(Frame);
    ASSERT_TRUE(Platform::Testing::StepUntil(loop, [&] { return !synchronizer->IsSynchronizing(); }));
    // Win 2 is missing because win 3 had replaced it in the device's state when the owed run read
    // it.
    EXPECT_EQ(store->sent, (std::vector<std::string>{"{\"won\":1}", "{\"won\":3}"}));
    EXPECT_EQ(store->peeks - peeksBefore, 1) << "one run more for both commits";
    EXPECT_EQ(synchronizer->State(), SyncState::Synchronized);
    EXPECT_EQ(cloud.Count("tok-p1"), 1u);

    const std::size_t idle = cloud.Requests().size();
    here->Publish(Progress("{\"won\":4}", 0.03));
    // A few frames, so that a start delayed by a frame would show as well.
    loop.Steps(5, Frame);
    EXPECT_FALSE(synchronizer->IsSynchronizing());
    EXPECT_EQ(cloud.Requests().size(), idle) << "no play, no synchronisation";
    synchronizer->DisposeKeepingState();
}

} // namespace
} // namespace Mirabon::AccountServices::Profiles::Sync
