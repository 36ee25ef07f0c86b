// A board built stroke by stroke (end points, segments, half-lines, lines,
// circles, crossings through existing points, redrawn strokes, goals, a length)
// and written out whole: ids, classes, element data, carriers' points and the
// drawing switches, with every insertion's answer and event count. The text's
// hash is fixed, so any change of order, id, piece or crossing shows.
#include "game/elements/ElementGraphManager.h"

#include "game/elements/ElementLengthManager.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineHalf.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/json/Json.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/BoardJson.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Json::JsonObject;
using Mirabon::Zovudedu::Skins::SkinManager;
using Platform::Core::Vector2;
using State = ElementBase::State;

// The hash of the board as written when the test was made (numbers rounded once,
// exact ties away from zero). Both boards hold parallels 5 to 30 units apart,
// each on its own carrier.
constexpr std::uint64_t kWritten = 13728972308601374344ull;
// Likewise for the board of lines across many pieces.
constexpr std::uint64_t kFanWritten = 4809670232248393857ull;

class BoardJson : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
        graph->onElementAdded.Add([this]() { ++events; });
    }
    void TearDown() override
    {
        level.reset();
        GameStateTest::TearDown();
    }

    // One stroke, with its answer and the events so far in the log.
    void Add(const std::shared_ptr<ElementBase>& e, bool animation = false)
    {
        const bool added = graph->AddElt(e, 0, {}, true, animation);
        answers += added ? "1:" : "0:";
        answers += std::to_string(events) + ",";
    }
    // A stroke as the tools make it: its end points first.
    template <class T>
    void Stroke(Vector2 a, Vector2 b, State st = State::Starter, bool animation = false)
    {
        Add(ElementBase::Make<ElementPoint>(a, st));
        Add(ElementBase::Make<ElementPoint>(b, st));
        Add(ElementBase::Make<T>(a, b, st), animation);
    }

    std::string Written() const
    {
        JsonObject board;
        board.Set("answers", answers);
        board.Set("idCount", graph->idCount);
        board.Set("elements", Mirabon::Zovudedu::Testing::WrittenElements(*graph));
        return Mirabon::Zovudedu::Testing::WrittenText(std::move(board));
    }

    void ExpectWritten(std::uint64_t expected, const std::string& name) const
    {
        Mirabon::Zovudedu::Testing::ExpectWritten(Written(), expected, name);
    }

    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
    int events = 0;
    std::string answers;
};

TEST_F(BoardJson, AScriptedBoardIsWrittenTheSameEveryTime)
{
    // A triangle, a line and a half-line across it, a line through a crossing.
    Stroke<ElementLineSegment>({100, 100}, {400, 100});
    Stroke<ElementLineSegment>({400, 100}, {250, 350});
    Stroke<ElementLineSegment>({250, 350}, {100, 100}, State::Starter, true);
    Stroke<ElementLine>({80, 200}, {420, 210});
    Stroke<ElementLineHalf>({250, 50}, {250, 400});
    Stroke<ElementLine>({100, 100}, {250, 350});
    // Circles: around a vertex, through crossings, meeting each other.
    Stroke<ElementCircle>({250, 350}, {400, 100});
    Stroke<ElementCircle>({100, 100}, {250, 100}, State::Starter, true);
    // Redrawn: a segment, a piece of it, a point, an overlapping segment on its carrier.
    Stroke<ElementLineSegment>({100, 100}, {400, 100});
    Stroke<ElementLineSegment>({150, 100}, {250, 100});
    Add(ElementBase::Make<ElementPoint>(Vector2{100.4f, 100.3f}, State::Starter));
    Stroke<ElementLineSegment>({300, 100}, {500, 100});
    // Goals, then the strokes that complete them.
    Stroke<ElementLineSegment>({600, 100}, {700, 300}, State::Target);
    Add(ElementBase::Make<ElementPoint>(Vector2{650, 400}, State::Target));
    Stroke<ElementLineSegment>({600, 100}, {700, 300});
    Stroke<ElementLine>({650, 400}, {600, 100});
    Stroke<ElementLine>({650, 400}, {700, 300});
    Add(ElementBase::Make<ElementLength>(Vector2{100, 100}, Vector2{400, 100}, State::Constructed, false));
    // Random strokes of every kind from a fixed seed (raw generator output only,
    // which every standard library gives alike).
    std::mt19937 random(20261227);
    const auto coord = [&random]() { return static_cast<float>(random() % 8000) / 10.0f; };
    for (int i = 0; i < 40; ++i) {
        const Vector2 a{coord(), coord()};
        const Vector2 b{coord(), coord()};
        switch (random() % 6) {
        case 0:
            Stroke<ElementLine>(a, b);
            break;
        case 1:
            Stroke<ElementCircle>(a, a + (b - a) * 0.3f);
            break;
        case 2:
            Stroke<ElementLineHalf>(a, b);
            break;
        default:
            Stroke<ElementLineSegment>(a, b, State::Starter, i % 5 == 0);
            break;
        }
    }

    ExpectWritten(kWritten, "board.json");
}

TEST_F(BoardJson, LinesAcrossManyPiecesAreWrittenTheSameEveryTime)
{
    // A grid of segments, so that the carriers hold many pieces; then fans of
    // lines and half-lines, from steep to all but parallel to the grid, some
    // through its crossings, a few along its carriers.
    for (int k = 0; k < 6; ++k) {
        const float at = 100.0f + 60.0f * static_cast<float>(k);
        Stroke<ElementLineSegment>({80, at}, {460, at});
        Stroke<ElementLineSegment>({at, 80}, {at, 460});
    }
    const float slopes[] = {3.0f, 1.0f, 0.3f, 0.05f, 0.012f, 0.008f, 0.002f, 0.0f};
    for (const float slope : slopes) {
        Stroke<ElementLine>({90, 130}, {470, 130 + 380 * slope});
        Stroke<ElementLineHalf>({430, 95}, {70, 95 + 360 * slope});
        Stroke<ElementLine>({160 + 370 * slope, 90}, {160, 470});
    }
    Stroke<ElementLine>({100, 100}, {400, 400});
    Stroke<ElementLineHalf>({400, 100}, {100, 400});
    Stroke<ElementLine>({100, 220}, {460, 220});
    Stroke<ElementCircle>({280, 280}, {340, 280});
    Stroke<ElementLine>({70, 250}, {480, 330});

    ExpectWritten(kFanWritten, "fan.json");
}

} // namespace
