// The hint player re-checks every pending step after each insertion and each
// rule report: UpdateRuleDone on a record of 30 steps over a board of 150
// elements (75 points and 75 segments). Each step produced two elements and
// starts from two; every fourth step produced a single point that a later
// step starts from, so that the "nobody needs it" pass walks the record too.
// Two cases: every step pending with its products missing (each check walks
// the whole board), and half the steps' products on the board, the done flags
// cleared before each call.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/hints/HelpPlayer.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/World.h"
#include "platform/screen/Screen.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::HelpPlayer;
using Mirabon::Zovudedu::Core::Levels::HelpRule;
using Mirabon::Zovudedu::Core::Levels::Level;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;

constexpr int kW = 1024;
constexpr int kH = 768;
constexpr int kSteps = 30;

Vector2 BoardPoint(int i)
{
    return {40.0f + 12.0f * static_cast<float>(i), 100.0f + 9.0f * static_cast<float>(i % 7)};
}
Vector2 OffBoard(int i)
{
    return {60.0f + 12.0f * static_cast<float>(i), 720.0f};
}

std::shared_ptr<Level> BoardLevel()
{
    auto level = std::make_shared<Level>();
    level->zoomPos = {512.0f, 384.0f};
    for (int i = 0; i < 75; ++i) {
        const Vector2 a = BoardPoint(i);
        level->elements.push_back(ElementBase::Make<ElementPoint>(a, State::Starter));
        level->elements.push_back(
            ElementBase::Make<ElementLineSegment>(a, Vector2{a.x + 6.0f, a.y + 400.0f}, State::Starter));
    }
    level->elements.push_back(ElementBase::Make<ElementPoint>(Vector2{900.0f, 700.0f}, State::Target));
    return level;
}

std::shared_ptr<ElementBase> Point(Vector2 at)
{
    return ElementBase::Make<ElementPoint>(at, State::Constructed);
}

// Steps whose products lie on the board for the first onBoard steps, off it after.
std::vector<std::shared_ptr<HelpRule>> Record(int onBoard)
{
    std::vector<std::shared_ptr<HelpRule>> steps;
    for (int i = 0; i < kSteps; ++i) {
        auto step = std::make_shared<HelpRule>();
        step->name = "Iso_Length";
        const bool present = i < onBoard;
        const Vector2 p = present ? BoardPoint(2 * i) : OffBoard(2 * i);
        const Vector2 q = present ? BoardPoint(2 * i + 1) : OffBoard(2 * i + 1);
        step->elements = {Point(p)};
        if (i % 4 != 0) {
            step->elements.push_back(Point(q));
        }
        // The single point of step i is a start element of step i + 1.
        const Vector2 from = i > 0 && (i - 1) % 4 == 0
                                 ? (i - 1 < onBoard ? BoardPoint(2 * (i - 1)) : OffBoard(2 * (i - 1)))
                                 : BoardPoint(74 - i);
        step->startElements = {Point(from), Point(BoardPoint(i))};
        steps.push_back(step);
    }
    return steps;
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
        board->Load(BoardLevel());
    }
    HelpPlayer& Player() { return *board->helpManager->player; }

    std::shared_ptr<Platform::Core::VirtualClock> clock;
    std::unique_ptr<Platform::Core::FrameLoop> loop;
    std::unique_ptr<LevelController> board;
};

void BM_UpdateRuleDoneAllPending(benchmark::State& state)
{
    LoadedBoard loaded;
    const auto steps = Record(0);
    loaded.Player().Init(&steps);
    for (auto _ : state) {
        loaded.Player().UpdateRuleDone();
    }
    for (bool done : loaded.Player().doneRules) {
        if (done) {
            state.SkipWithError("a step with missing products was marked done");
            break;
        }
    }
    state.counters["board"] = static_cast<double>(loaded.board->elementGraphManager->GetFullElements(false).size());
}
BENCHMARK(BM_UpdateRuleDoneAllPending)->Unit(benchmark::kMicrosecond);

void BM_UpdateRuleDoneHalfOnBoard(benchmark::State& state)
{
    LoadedBoard loaded;
    const auto steps = Record(kSteps / 2);
    loaded.Player().Init(&steps);
    std::size_t done = 0;
    for (auto _ : state) {
        loaded.Player().doneRules.assign(kSteps, false);
        loaded.Player().UpdateRuleDone();
        done = static_cast<std::size_t>(
            std::count(loaded.Player().doneRules.begin(), loaded.Player().doneRules.end(), true));
    }
    if (done < kSteps / 2) {
        state.SkipWithError("the steps on the board were not marked done");
    }
    state.counters["done"] = static_cast<double>(done);
}
BENCHMARK(BM_UpdateRuleDoneHalfOnBoard)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return Bench::RunInHeadlessWindow(argc, argv, kW, kH);
}
