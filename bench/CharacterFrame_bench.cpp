// One frame of 30 awake shape faces on a board: the level's main timeline (where
// every breathing step's global-scale tween lives) and the character manager's
// step, then the same faces drawn. Reports the time per frame and the heap
// allocations per frame: each breathing step starts a new 0.15 s tween.

#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/ElementCharacterSquare.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/screen/Screen.h"

#include "AllocationCounter.h"
#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Characters::ElementCharacterManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Time;
using Platform::Core::Vector2;

constexpr double kFrame = 1.0 / 30.0;
constexpr int kFaces = 30;

// Builds the scene and runs it to a steady state. It works through global state (screen, random
// numbers, clock, character manager), so only one may exist at a time.
struct AwakeFaces {
    AwakeFaces()
    {
        // Screen size, random seed and clock are fixed before the board and faces are built, so
        // each run starts from the same conditions.
        Platform::Screen::Screen::SetSize(1024, 768);
        Mirabon::Zovudedu::Utilities::GUIUtility::RefreshVisibleScreenState();
        Platform::Core::Random::InitState(3);
        Time::SetForTesting(m_Time, m_Time, 0);
        board = std::make_unique<LevelController>(nullptr, nullptr);
        for (int i = 0; i < kFaces; ++i) {
            // Lays the faces out in 6 columns and 5 rows. Face 29 is in column 5, row 4, with its
            // corner at (840, 600); with a side of 120 it ends at (960, 720), still inside the
            // 1024 x 768 screen.
            const Vector2 o{40.0f + 160.0f * static_cast<float>(i % 6), 40.0f + 140.0f * static_cast<float>(i / 6)};
            // The corners go round the square in order, starting at o.
            auto shape = ElementBase::Make<ElementShapeQuadSquare>(
                o, o + Vector2{120, 0}, o + Vector2{120, 120}, o + Vector2{0, 120}, ElementBase::State::Constructed);
            auto face = std::make_shared<Characters::ElementCharacterSquare>(shape);
            const auto rect = shape->GetRctFace();
            // Half the width of the face rectangle is passed as the face's size.
            face->Init(rect.center(), rect.width / 2.0f);
            ElementCharacterManager::Instance().AddCharacter(face);
            // The touch is sent before the warm-up, so the faces have reacted to it by the time
            // anything is measured.
            face->GetBehavior()->SendEvent(
                Characters::Behaviour::BehaviorEvent(Characters::Behaviour::BehaviorEvent::Name::OnTouched));
            shapes.push_back(shape);
            faces.push_back(face);
        }
        // Long enough for the tweens to reach their steady count and the eyes to move.
        for (int i = 0; i < 300; ++i) {
            Frame();
        }
    }
    // The manager lets go of its characters before the board is destroyed, and its instance goes
    // last. The shapes and faces are members, so they are released only after this body has run.
    ~AwakeFaces()
    {
        ElementCharacterManager::Instance().Reset();
        board.reset();
        ElementCharacterManager::ResetInstance();
        Time::Reset();
    }
    // The clock moves first, so that the tweens and then the characters see the new time.
    void Frame()
    {
        m_Time += kFrame;
        Time::SetForTesting(m_Time, m_Time, ++m_Frame);
        board->actionManager->Update();
        ElementCharacterManager::Instance().Update();
    }

    double m_Time = 1.0;
    int m_Frame = 0;
    std::unique_ptr<LevelController> board;
    std::vector<std::shared_ptr<ElementShapeQuadSquare>> shapes;
    std::vector<std::shared_ptr<Characters::ElementCharacterSquare>> faces;
};

void BM_BreathingFacesFrame(benchmark::State& state)
{
    AwakeFaces board;
    // Read after the constructor, so building the scene and its 300 warm-up frames are not
    // counted.
    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        board.Frame();
        ++frames;
    }
    // The fallback to 1 avoids a division by zero if the loop never ran.
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
    state.counters["timeline"] = board.board->actionManager->GetNbAction();
}
BENCHMARK(BM_BreathingFacesFrame)->Unit(benchmark::kMicrosecond);

// Frame is not called in the loop, so the clock stands still and the same pose is drawn each time;
// only drawing is measured.
void BM_BreathingFacesDrawn(benchmark::State& state)
{
    AwakeFaces board;
    const long long before = Bench::AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        ElementCharacterManager::Instance().Draw();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
}
BENCHMARK(BM_BreathingFacesDrawn)->Unit(benchmark::kMicrosecond);

} // namespace

// The window has the same size that AwakeFaces gives the screen, so the two must be changed
// together.
int main(int argc, char** argv)
{
    return Bench::RunInHeadlessWindow(argc, argv, 1024, 768);
}
