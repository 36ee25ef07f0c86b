// An import of 30 chosen students through the import panel's controller: the
// classes come from an in-process group service, each addition's
// synchronisation takes one frame. Reports the frames the import takes, the
// most additions in flight at once and the longest frame, which must stay far
// below a frame's budget.

#include "accounts/screens/ImportPanelLayout.h"
#include "accounts/screens/OneFrameSyncProfileManager.h"
#include "accounts/screens/ProfileImportController.h"
#include "accounts/views/ProfileImportView.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "libs/views/spinners/SpinnerView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "profiles/profiles/ProfileManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace Mirabon::AccountServices::Profiles;
namespace T = Mirabon::AccountServices::Profiles::Templates;
namespace QP = Quillet::Profiles;
namespace UB = HLDN::Backend::UserBackend;

// One class of 30 students, answered at once.
class ThirtyStudents final : public UB::IGroupService {
public:
    // The names run through (s * 7) % 30: 0, 7, 14, 21, 28, 5 and so on. As 7 and 30 share no
    // factor, the 30 names are all different but do not arrive in order.
    ThirtyStudents()
    {
        auto group = std::make_shared<UB::GroupInfo>();
        group->id = "group-0";
        group->name = "Class 0";
        group->code = "CODE";
        for (int s = 0; s < 30; ++s) {
            group->profiles.emplace_back("profile-" + std::to_string(s), "student." + std::to_string((s * 7) % 30));
        }
        groups.push_back(group);
    }
    // The requested id is ignored and the one class returned. FromResult hands back a finished
    // task, so no frames are spent waiting for the service and the count reflects the additions.
    UB::BackendTask<UB::GroupInfo> GetGroupInfo(std::string, Platform::Async::CancellationToken) override
    {
        return Platform::Async::FromResult(groups.front());
    }
    Platform::Async::Task<std::vector<std::shared_ptr<UB::GroupInfo>>>
    GetGroupsInfo(Platform::Async::CancellationToken) override
    {
        return Platform::Async::FromResult(groups);
    }
    UB::BackendTask<UB::GroupInfo> JoinGroup(std::string, Platform::Async::CancellationToken) override
    {
        return Platform::Async::FromResult(groups.front());
    }
    UB::BackendTask<UB::GroupInfo> AddStudentToGroup(std::string, std::string,
                                                     Platform::Async::CancellationToken) override
    {
        return Platform::Async::FromResult(groups.front());
    }
    std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator> Authenticator() const override { return nullptr; }
    void SetAuthenticator(std::shared_ptr<HLDN::Backend::Authenticator::IAuthenticator>) override {}
    // Filled once by the constructor; the methods above that call front() rely on it holding that
    // one class.
    std::vector<std::shared_ptr<UB::GroupInfo>> groups;
};

// Builds the panel and controller once, then repeats the import on an emptied manager. The
// benchmark's time covers the whole import, while the longest single frame is timed separately
// inside the loop.
void BM_ImportThirtyStudents(benchmark::State& state)
{
    Platform::Testing::TestLoop loop;
    auto root = Platform::Engine::GameObject::Create("Canvas");
    root->AddComponent<Platform::Ui::Canvas>();
    root->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    const auto panel = T::ImportPanel(root->transform());
    const auto spinner =
        T::Panel("Spinner", root->transform(), 0, 0, 10, 10)->AddComponent<Mirabon::Views::Spinners::SpinnerView>();
    const auto local = std::make_shared<QP::ProfileManager>(40);
    // The wrapper and the benchmark share the same local manager: the controller adds through
    // sync, and the loop clears and counts on local.
    const auto sync = std::make_shared<Testing::OneFrameSyncProfileManager>(local);
    auto controllerObject = Platform::Engine::GameObject::Create("ImportController");
    const auto controller = controllerObject->AddComponent<ProfileImportController>();
    // The controller's collaborators are all assigned before the first frame is stepped below.
    controller->groupService = std::make_shared<ThirtyStudents>();
    controller->profileManager = sync;
    controller->spinnerView = spinner;
    controller->importView = panel;
    int ends = 0;
    // This counter is how the frame loop learns that the import has ended; it is set back to zero
    // before each pass.
    controller->onProfileImport.Add([&] { ++ends; });
    loop.Steps(2, 1.0 / 60.0);

    double longestFrame = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this the students of the previous pass would still be there, and later passes
        // would not measure 30 additions.
        local->Clear();
        ends = 0;
        // Launching and stepping two frames gets the panel's list filled, so the rows read below
        // are the ones the controller loaded. This preparation is not timed.
        controller->OnProfileImportLaunchClicked();
        loop.Steps(2, 1.0 / 60.0);
        const auto rows = panel->profileList->Profiles();
        state.ResumeTiming();
        // Raises the panel's own event with every listed row, which stands for a user choosing the
        // whole class.
        panel->onProfileImport.Invoke(rows);
        frames = 0;
        // The frame limit keeps a stalled import from hanging the benchmark. If the import ended
        // inside Invoke, the loop would not run and the count would be 0.
        while (ends == 0 && frames < 10000) {
            const auto t0 = std::chrono::steady_clock::now();
            loop.Step(1.0 / 60.0);
            // The maximum is kept over all passes, not reset for each one. It is held in seconds
            // and multiplied by 1e6 for the report, so 0.00025 becomes 250 microseconds.
            longestFrame =
                std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            ++frames;
        }
        // An end event alone does not prove success, so the stored profiles are counted before the
        // pass is accepted.
        if (local->Count() != 30) {
            state.SkipWithError("not every student was added");
            break;
        }
    }
    // This is the frame count of the last pass only, while the longest frame covers all of them.
    state.counters["frames"] = frames;
    state.counters["most_in_flight"] = sync->mostInFlight;
    state.counters["longest_frame_us"] = longestFrame * 1e6;
    Platform::Engine::World::Reset();
}
BENCHMARK(BM_ImportThirtyStudents)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
