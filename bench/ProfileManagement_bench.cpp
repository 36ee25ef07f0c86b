// The management screen's list refresh with 100 class-bound profiles: every
// row kept and reordered, and every badge watch restarted on its synchroniser.
// Reports the rows and watches after the refresh, and the frame that follows it.

#include "accounts/profiles/ProfileExtensions.h"
#include "accounts/screens/OneFrameSyncProfileManager.h"
#include "accounts/screens/ProfileManagementController.h"
#include "accounts/views/ProfileListView.h"
#include "accounts/views/SyncStatusTestDoubles.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "profiles/profiles/Profile.h"
#include "profiles/profiles/ProfileManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace Mirabon::AccountServices::Profiles;
namespace T = Mirabon::AccountServices::Profiles::Templates;
namespace QP = Quillet::Profiles;
namespace QS = Quillet::Synchronization;

// Create makes a test synchronizer and also records it in the inherited map under its profile; a
// second call for the same profile replaces the entry.
class ToldSynchronizers final : public QS::SynchronizerManager<std::shared_ptr<QP::IProfile>> {
public:
    std::shared_ptr<QS::ISynchronizerOf<std::shared_ptr<QP::IProfile>>>
    Create(const std::shared_ptr<QP::IProfile>& p) override
    {
        auto made = std::make_shared<Testing::Told>(p);
        map[p] = made;
        return made;
    }
};

// Builds the list and the screen once; each pass then calls RefreshList on the same 100 profiles,
// so rows are reused and not made anew.
void BM_RefreshHundredProfiles(benchmark::State& state)
{
    Platform::Testing::TestLoop loop;
    auto root = Platform::Engine::GameObject::Create("Canvas");
    root->AddComponent<Platform::Ui::Canvas>();
    root->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});

    auto listObject = T::Panel("List", root->transform(), 0, 0, 640, 480);
    // The object stays inactive while its scroll rect and row prefab are assigned, so the list
    // view is activated only when complete.
    listObject->SetActive(false);
    const auto list = listObject->AddComponent<ProfileListView>();
    auto viewport = T::Panel("Viewport", listObject->transform(), 0, 0, 640, 480);
    auto body = T::Panel("Content", viewport->transform(), 0, 0, 640, 0);
    body->AddComponent<Platform::Ui::GridLayoutGroup>()->SetCellSize({600, T::kRowHeight});
    list->scrollRect = viewport->AddComponent<Platform::Ui::ScrollRect>();
    // The scroll rect needs both parts: the viewport that clips, and the content inside it that
    // holds the rows.
    list->scrollRect->SetViewport(viewport->GetComponent<Platform::Ui::RectTransform>());
    list->scrollRect->SetContent(body->GetComponent<Platform::Ui::RectTransform>());
    list->settings.profileListItemPrefab = Testing::RowWithIcon({"edit", "delete", "synchronize"});
    listObject->SetActive(true);

    const auto local = std::make_shared<QP::ProfileManager>(200);
    const auto synchronizers = std::make_shared<ToldSynchronizers>();
    for (int i = 0; i < 100; ++i) {
        // Names follow (i * 37) % 100, giving 0, 37, 74, 11 and so on. As 37 and 100 share no
        // factor, each number from 0 to 99 appears once, in an order that differs from the order
        // of insertion.
        auto p = std::make_shared<QP::Profile>("id-" + std::to_string(i), "student." + std::to_string((i * 37) % 100));
        HLDN::Backend::UserBackend::GroupInfo group;
        // i % 4 spreads the profiles over four classes of 25, g0 to g3, with neighbours in
        // different classes.
        group.id = "g" + std::to_string(i % 4);
        group.name = "Class " + std::to_string(i % 4);
        ProfileExtensions::AddGroup(*p, group);
        local->Add(p);
        // Each profile gets its synchronizer before the screen is activated, so a refresh can find
        // one for every row. The check on WatchCount below depends on this.
        synchronizers->Create(p);
    }
    auto screenObject = Platform::Engine::GameObject::Create("Management");
    // As with the list, the controller is wired while inactive and switched on once its fields are
    // set.
    screenObject->SetActive(false);
    const auto screen = screenObject->AddComponent<ProfileManagementController>();
    screen->profileManager = std::make_shared<Testing::OneFrameSyncProfileManager>(local);
    screen->profileSynchronizerManager = synchronizers;
    screen->profileList = list;
    screenObject->SetActive(true);
    // Two frames let the screen start and settle, so the first timed refresh already works on
    // existing rows.
    loop.Steps(2, 1.0 / 60.0);

    double longestFrame = 0;
    for (auto _ : state) {
        // Only this call counts towards the benchmark's time. The frame after it runs with the
        // timer paused and is measured by its own clock.
        screen->RefreshList();
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        loop.Step(1.0 / 60.0);
        longestFrame =
            std::max(longestFrame, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        state.ResumeTiming();
    }
    // Checked once after the last pass: fewer rows or watches than 100 would mean that the refresh
    // did less work than the figures claim.
    if (list->ProfileItems().size() != 100 || screen->WatchCount() != 100) {
        state.SkipWithError("every profile needs its row and its watch");
    }
    state.counters["rows"] = static_cast<double>(list->ProfileItems().size());
    state.counters["watches"] = static_cast<double>(screen->WatchCount());
    // The longest of the follow-up frames over all passes, turned from seconds into microseconds.
    state.counters["longest_next_frame_us"] = longestFrame * 1e6;
    Platform::Engine::World::Reset();
}
BENCHMARK(BM_RefreshHundredProfiles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
