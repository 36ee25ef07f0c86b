// The import screen's tabbed list populated with 30 classes of 30 students (one
// tab per class, the first tab's 30 rows made and sorted), and one step of the
// profile carousel over the same 900 profiles.

#include "accounts/views/ProfileMultiList.h"
#include "accounts/views/ProfileSelectorView.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ToggleGroup.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Mirabon::AccountServices::Profiles;
namespace T = Mirabon::AccountServices::Profiles::Templates;

// Ids count through all classes as g * 30 + s, so student 5 of class 2 is profile-65. The names
// use (s * 7919) % 30, which runs 0, 29, 28 and down to 1, so each class arrives out of order and
// sorting its rows has real work to do.
std::vector<ProfileViewData> ThirtyClassesOfThirty()
{
    std::vector<ProfileViewData> records;
    for (int g = 0; g < 30; ++g) {
        for (int s = 0; s < 30; ++s) {
            ProfileViewData r;
            r.id = "profile-" + std::to_string(g * 30 + s);
            r.name = "Student " + std::to_string((s * 7919) % 30) + "-" + std::to_string(g);
            r.groups.push_back({"group-" + std::to_string(g), "Class " + std::to_string(g), "CODE"});
            records.push_back(std::move(r));
        }
    }
    return records;
}

// Builds the tab bar above the list, joins them in one ProfileMultiList and returns it ready to
// populate.
std::shared_ptr<ProfileMultiList> MakeMultiList(Platform::Engine::GameObject& canvas)
{
    auto go = T::Panel("Multi", canvas.transform(), 0, 0, 640, 480);
    // The whole tree stays inactive until the end, so no component in it is activated with its
    // references or prefabs still unset.
    go->SetActive(false);
    auto bar = T::Panel("Tabs", go->transform(), 0, 0, 640, 32);
    bar->AddComponent<Platform::Ui::GridLayoutGroup>()->SetCellSize({96, 32});
    auto listObject = T::Panel("List", go->transform(), 0, 40, 640, 440);
    auto list = listObject->AddComponent<ProfileListView>();
    auto viewport = T::Panel("Viewport", listObject->transform(), 0, 0, 640, 440);
    auto body = T::Panel("Content", viewport->transform(), 0, 0, 640, 0);
    // The grid lays out the rows within the scrolled content; the content starts with height 0
    // because it has no rows yet.
    body->AddComponent<Platform::Ui::GridLayoutGroup>()->SetCellSize({100, T::kRowHeight});
    list->scrollRect = viewport->AddComponent<Platform::Ui::ScrollRect>();
    list->scrollRect->SetViewport(viewport->GetComponent<Platform::Ui::RectTransform>());
    list->scrollRect->SetContent(body->GetComponent<Platform::Ui::RectTransform>());
    auto multi = go->AddComponent<ProfileMultiList>();
    multi->profileList = list;
    multi->toggleGroup = bar->AddComponent<Platform::Ui::ToggleGroup>();
    ProfileMultiList::Settings settings;
    settings.tabPrefab = T::Tab();
    settings.listSettings.profileListItemPrefab = T::ListItem({}, true);
    // The settings carry both prefabs and are applied before activation, as Populate needs them to
    // make tabs and rows.
    multi->SetSetting(settings);
    go->SetActive(true);
    return multi;
}

void BM_MultiListPopulate30x30(benchmark::State& state)
{
    Platform::Testing::TestLoop loop;
    const auto records = ThirtyClassesOfThirty();
    for (auto _ : state) {
        state.PauseTiming();
        // Each pass starts with an empty world and a new list, so Populate makes everything anew
        // and does not reuse the rows of the pass before.
        Platform::Engine::World::Reset();
        auto canvas = Platform::Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Platform::Ui::Canvas>();
        auto multi = MakeMultiList(*canvas);
        // One frame lets the new objects start up before the clock runs again.
        loop.Step(0.02);
        state.ResumeTiming();
        // All 900 records are passed in one call, so grouping them by class is timed together with
        // making the tabs and the first tab's rows.
        multi->Populate(records);
        benchmark::DoNotOptimize(multi->ProfileItems().size());
    }
    Platform::Engine::World::Reset();
}
BENCHMARK(BM_MultiListPopulate30x30)->Unit(benchmark::kMillisecond);

// The selector is filled once; the loop then measures single steps, with no frame run between
// them.
void BM_CarouselStep900(benchmark::State& state)
{
    Platform::Testing::TestLoop loop;
    auto canvas = Platform::Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Platform::Ui::Canvas>();
    auto go = T::Panel("Selector", canvas->transform(), 0, 0, 640, 200);
    auto selector = go->AddComponent<ProfileSelectorView>();
    // The nested conditional picks the selector's field to assign to: Next and Previous by name,
    // and launch for the remaining one. The names are turned into std::string because comparing
    // char pointers would compare addresses and not text.
    for (const char* name : {"Previous", "Next", "Launch"}) {
        auto b = T::Panel(name, go->transform(), 0, 0, 40, 40)->AddComponent<Platform::Ui::Button>();
        (std::string(name) == "Next"       ? selector->next
         : std::string(name) == "Previous" ? selector->previous
                                           : selector->launch) = b;
    }
    // Populated after the three buttons are assigned and before the handler is added, so the first
    // selection is not seen by the handler.
    selector->Populate(ThirtyClassesOfThirty());
    loop.Step(0.02);
    std::size_t seen = 0;
    // The handler reads the id it is given, so each step includes delivering the selection to a
    // listener. The sum is kept alive by DoNotOptimize after the loop.
    selector->onProfileSelected.Add([&](const std::string& id) { seen += id.size(); });
    for (auto _ : state) {
        selector->Next();
    }
    benchmark::DoNotOptimize(seen);
    Platform::Engine::World::Reset();
}
BENCHMARK(BM_CarouselStep900);

} // namespace

BENCHMARK_MAIN();
