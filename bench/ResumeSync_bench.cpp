// The application back after a long absence with 40 school profiles, each with
// its cloud-metadata member on the loopback backend-proxy stand-in under its own
// token (from the token twin). Measured: the resume event itself, which only
// starts work, and the whole catch-up until every profile is synchronised, with
// the most synchronisations seen at once and the longest frame of the catch-up.

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/profiles/sync/ExternalAuthorizationProviderStub.h"
#include "accounts/profiles/sync/ProfileCloudStorageService.h"
#include "accounts/profiles/sync/ProfileMetadataCloudSynchronizer.h"
#include "accounts/profiles/sync/SyncTypes.h"
#include "accounts/profiles/sync/SynchronizeOnResumeTrigger.h"

#include "libs/appservices/applicationevents/ApplicationEventManager.h"
#include "platform/net/HttpClient.h"
#include "platform/testing/StepUntil.h"
#include "platform/testing/StorageBackend.h"
#include "platform/testing/TestLoop.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Sync = Mirabon::AccountServices::Profiles::Sync;
namespace QP = Quillet::Profiles;
using State = Quillet::Synchronization::SynchronizationState;

// Sets the number of tokens, profiles and synchronizers together, so each profile has its own
// token.
constexpr int Profiles = 40;

// One running setup of server, loop and synchronizers. Members are destroyed in reverse order, so
// the synchronizers go first, and the loop and the server they worked with go last.
struct School {
    Platform::Testing::StorageBackend cloud;
    Platform::Testing::TestLoop loop;
    std::shared_ptr<Mirabon::ApplicationEvents::ApplicationEventManager> events =
        std::make_shared<Mirabon::ApplicationEvents::ApplicationEventManager>(
            std::vector<std::shared_ptr<Mirabon::ApplicationEvents::IApplicationEventHandler>>{});
    std::shared_ptr<QP::ProfileManager> profiles = std::make_shared<QP::ProfileManager>(Profiles);
    std::shared_ptr<Sync::ExternalAuthorizationProviderStub> tokens =
        std::make_shared<Sync::ExternalAuthorizationProviderStub>();
    Sync::ApplicationBundleIdentifierCloudResourcePathProvider paths;
    // One synchronizer per profile, in the order of creation. AllDone and the final count walk
    // this list.
    std::vector<std::shared_ptr<Sync::ProfileMetadataCloudSynchronizer>> members;

    School()
    {
        // Both registrations come before the first synchronizer exists, so its data types are
        // known by the time it serializes them.
        Sync::RegisterSyncTypes();
        Mirabon::AccountServices::Profiles::RegisterProfileMetadataTypes();
        // The client accepts the local server through its CA file. The setting is static and
        // outlives this object, which is why the destructor sets it again.
        Platform::Net::HttpClient::SetTrustedCertificates(cloud.CaFile().string());
        // The first frame puts the loop's virtual clock in charge of the time.
        loop.Step(1.0 / 60.0);
        events->Initialize();
        std::vector<Sync::ExternalAuthorizationProviderStub::Entry> entries;
        for (int i = 0; i < Profiles; ++i) {
            // Pairs p7 with tok-7. The ids must match those of the profiles made further down, or
            // a profile would find no token.
            entries.push_back({"p" + std::to_string(i), "tok-" + std::to_string(i)});
        }
        tokens->SetEntries(entries);
        // Makes a cloud service for a given profile, with a proxy object of its own but the shared
        // token provider. The lambda captures this, so a School must stay where it was built and
        // must outlive its synchronizers.
        Quillet::Synchronization::FuncFactoryOf<Sync::ProfilePtr, Sync::CloudServicePtr> access(
            [this](const Sync::ProfilePtr& p) -> Sync::CloudServicePtr {
                return Sync::ProfileCloudStorageService::Make(
                    p, std::make_shared<Sync::AuthenticableCloudStorageFrontEndProxyService>(cloud.BaseUrl(), 20),
                    nullptr, tokens);
            });
        for (int i = 0; i < Profiles; ++i) {
            auto profile = std::make_shared<QP::Profile>("p" + std::to_string(i), "P");
            // The profile is in the manager before its synchronizer is made and initialized, since
            // the synchronizer is given that manager too.
            profiles->Add(profile);
            // Each synchronizer owns a separate trigger, but all listen to the same event manager,
            // so one resume event reaches all 40.
            Sync::Triggers triggers{std::make_shared<Sync::SynchronizeOnResumeTrigger>(events)};
            members.push_back(std::make_shared<Sync::ProfileMetadataCloudSynchronizer>(
                profiles, paths, profile, access, std::move(triggers), Sync::CloudSettings{}));
            members.back()->Initialize();
        }
    }
    ~School()
    {
        // The synchronizers are disposed while the event manager that their triggers listen to is
        // still working.
        for (const auto& member : members) {
            member->Dispose();
        }
        events->Dispose();
        Platform::Net::HttpClient::SetTrustedCertificates("");
    }

    // Puts the application to sleep and lets 121 s of virtual time pass in a single step, so a
    // long absence costs no real waiting. The caller ends it with SetSleeping(false).
    void Sleep()
    {
        events->SetSleeping(true);
        loop.Step(121.0);
    }
    // Asks both sides: no synchronizer may be busy, and the count of running synchronizations
    // shared by all triggers must be zero.
    bool AllDone() const
    {
        return std::none_of(members.begin(), members.end(), [](const auto& m) { return m->IsSynchronizing(); }) &&
               Sync::SynchronizeOnResumeTrigger::Running() == 0;
    }
};

// The resume event alone: every trigger decides and queues; nothing is sent yet.
void BM_ResumeEventWith40Profiles(benchmark::State& state)
{
    School school;
    for (auto _ : state) {
        state.PauseTiming();
        school.Sleep();
        state.ResumeTiming();
        // The only timed statement: it returns once the triggers have handled the event, before
        // the loop has taken a step.
        school.events->SetSleeping(false);
        state.PauseTiming();
        // The work that the event started is finished untimed, within a limit of 60 s, so the next
        // pass does not begin with synchronizations still under way.
        Platform::Testing::StepUntil(
            school.loop, [&] { return school.AllDone(); }, 60.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ResumeEventWith40Profiles)->Unit(benchmark::kMicrosecond);

// From the resume to the last profile synchronised, frame by frame.
void BM_ResumeCatchUpWith40Profiles(benchmark::State& state)
{
    School school;
    // Requests already made while the school was set up are left out of the average per resume.
    const std::size_t requestsBefore = school.cloud.Requests().size();
    int most = 0;
    double longestFrame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        school.Sleep();
        state.ResumeTiming();
        school.events->SetSleeping(false);
        // Time is driven frame by frame here, so the benchmark's total covers both the work in the
        // frames and the checks between them.
        while (!school.AllDone()) {
            const auto start = std::chrono::steady_clock::now();
            school.loop.Step(1.0 / 60.0);
            longestFrame =
                std::max(longestFrame,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            // Sampled after each frame, so a synchronization that starts and ends within one step
            // is not seen in this figure.
            most = std::max(most, Sync::SynchronizeOnResumeTrigger::Running());
        }
    }
    state.counters["most_at_once"] = most;
    // The requests since the start, divided by the passes: 400 new requests over 5 resumes would
    // be reported as 80.
    state.counters["requests_per_resume"] =
        static_cast<double>(school.cloud.Requests().size() - requestsBefore) / static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longestFrame;
    // Counts the synchronizers that ended the last pass in the Synchronized state. Being idle is
    // not enough, as AllDone also holds after a failure; a full success shows 40.
    int synchronized = 0;
    for (const auto& member : school.members) {
        synchronized += member->State() == State::Synchronized ? 1 : 0;
    }
    state.counters["synchronized"] = synchronized;
}
// The number of passes is fixed at 5, so the library does not choose it from the measured time.
BENCHMARK(BM_ResumeCatchUpWith40Profiles)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
