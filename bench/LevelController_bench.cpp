// The board of a level of 100 starting elements (50 points and the 50 segments
// between them): one whole frame step (timelines, graph, undo buttons, win test,
// count-down) and one GUI pass, and the undo history's AddNewEvent, which clones
// the board and compares it pairwise with the shown snapshot: on an unchanged
// board (the comparison alone, every element matched) and after one new point
// (comparison, clones, one more snapshot).

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/play/UndoManager.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/engine/World.h"
#include "platform/render/GlContext.h"
#include "platform/screen/Screen.h"
#include "platform/screen/Window.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::Level;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;

constexpr int kW = 1024;
constexpr int kH = 768;

std::shared_ptr<Level> HundredElementLevel()
{
    auto level = std::make_shared<Level>();
    level->zoomPos = {512.0f, 384.0f};
    for (int i = 0; i < 50; ++i) {
        const Vector2 a{60.0f + 18.0f * static_cast<float>(i), 100.0f + 9.0f * static_cast<float>(i % 7)};
        const Vector2 b{a.x + 9.0f, a.y + 400.0f};
        level->elements.push_back(ElementBase::Make<ElementPoint>(a, State::Starter));
        level->elements.push_back(ElementBase::Make<ElementLineSegment>(a, b, State::Starter));
    }
    // One goal left, so that the level stays in play.
    level->elements.push_back(ElementBase::Make<ElementPoint>(Vector2{900.0f, 700.0f}, State::Target));
    return level;
}

struct LoadedBoard {
    LoadedBoard()
        : clock(std::make_shared<Platform::Core::VirtualClock>()),
          loop(std::make_unique<Platform::Core::FrameLoop>(clock))
    {
        loop->AddClient(&Platform::Engine::World::Instance());
        Platform::Screen::Screen::SetSize(kW, kH);
        Mirabon::Zovudedu::Utilities::GUIUtility::RefreshVisibleScreenState();
        board = std::make_unique<LevelController>(nullptr, nullptr);
        board->Load(HundredElementLevel());
        // Let the draw-ons of the starting elements finish.
        for (int frame = 0; frame < 90; ++frame) {
            Frame();
        }
    }
    void Frame()
    {
        clock->Advance(1.0 / 30.0);
        loop->RunFrame();
        board->Update();
    }

    std::shared_ptr<Platform::Core::VirtualClock> clock;
    std::unique_ptr<Platform::Core::FrameLoop> loop;
    std::unique_ptr<LevelController> board;
};

void BM_BoardFrame(benchmark::State& state)
{
    LoadedBoard loaded;
    for (auto _ : state) {
        loaded.Frame();
    }
    state.counters["elements"] = static_cast<double>(loaded.board->elementGraphManager->GetFullElements(true).size());
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

void BM_BoardGuiPass(benchmark::State& state)
{
    LoadedBoard loaded;
    for (auto _ : state) {
        loaded.board->OnGUI();
    }
}
BENCHMARK(BM_BoardGuiPass)->Unit(benchmark::kMicrosecond);

void BM_AddNewEventUnchanged(benchmark::State& state)
{
    LoadedBoard loaded;
    auto& history = *loaded.board->undoManager;
    for (auto _ : state) {
        history.AddNewEvent();
    }
    if (history.m_LLElt.size() != 1) {
        state.SkipWithError("an unchanged board was recorded");
    }
}
BENCHMARK(BM_AddNewEventUnchanged)->Unit(benchmark::kMicrosecond);

void BM_AddNewEventOneMove(benchmark::State& state)
{
    LoadedBoard loaded;
    auto& history = *loaded.board->undoManager;
    auto& graph = *loaded.board->elementGraphManager;
    for (auto _ : state) {
        state.PauseTiming();
        // Back to the start snapshot, then one new point off every segment.
        history.m_LLElt.resize(1);
        history.m_CurrentIndex = 0;
        if (auto last = graph.GetPoint({950.0f, 40.0f})) {
            graph.RemoveElt(last);
        }
        graph.AddElt(ElementBase::Make<ElementPoint>(Vector2{950.0f, 40.0f}, State::Constructed), 0, {}, false, false);
        state.ResumeTiming();
        history.AddNewEvent();
    }
    if (history.m_LLElt.size() != 2) {
        state.SkipWithError("the move was not recorded");
    }
}
BENCHMARK(BM_AddNewEventOneMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return Bench::RunInHeadlessWindow(argc, argv, kW, kH);
}
