// The shipped book played through: every level of every chapter opened in the
// real play scene of one run, its solution (testdata/BookSolutions.txt, written
// with the levels by scripts/generate-book-levels) replayed as mouse input, and
// the win, the hints and the log (nothing the game looks for is missing) checked.
//
// With ZOVUDEDU_RECORD_HINTS set to a folder, the walk records instead: each
// board's hint manager runs in its recording mode while the solution plays, and
// the recorded steps are written there as "Hp" + level name + ".txt", the hint
// records that ship under assets/LD/HelpRecords. Proofs report their rules to
// the hint manager themselves; drawing strokes report none, so the walk reports
// each stroke's tool and start points and the recorder finds what it added.

#include "game/elements/ElementGraphManager.h"
#include "game/elements/ElementKind.h"
#include "game/elements/cargo/ElementCargoBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/json/Json.h"
#include "game/foundation/json/JsonRequest.h"
#include "game/levels/hints/HelpData.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/play/ScPlayLevel.h"
#include "game/tutorials/TutorialBank.h"
#include "game/testing/GameState.h"
#include "game/testing/PlayScene.h"
#include "game/tutorials/TutorialManager.h"

#include "platform/input/InputScript.h"
#include "platform/screen/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace Mirabon::Zovudedu::Core::Levels;
using Platform::Core::Vector2;
namespace Json = Mirabon::Zovudedu::Json;

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path TestData()
{
    const char* testdata = std::getenv("ZOVUDEDU_TESTDATA");
    return (testdata != nullptr ? std::filesystem::path(testdata)
                                : std::filesystem::path(__FILE__).parent_path().parent_path()) /
           "testdata";
}

// A log line that tells of a picture, material, text or badge the game looked for
// in vain. A single badge's missing other side is no such line while no level of
// the book awards that side: the book then keeps the badge single, as it should.
bool IsMissingResource(const std::string& message, const std::set<std::string>& awarded)
{
    static const std::string verso = "couldn't find verso badge ";
    if (message.rfind(verso, 0) == 0) {
        const std::string name = message.substr(verso.size(), message.find(' ', verso.size()) - verso.size());
        return awarded.contains(name);
    }
    for (const char* missing : {"not found", "couldn't find", "couldnt find"}) {
        if (message.find(missing) != std::string::npos) {
            return true;
        }
    }
    return false;
}

class BookWalk : public Mirabon::Zovudedu::Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        SetUpGame("zov-walk-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
        Start();
    }

    // The names of the badges that the tutorials of the book's levels award.
    std::set<std::string> BadgesTheBookAwards()
    {
        std::set<std::string> names;
        for (const auto& chapterName : session->manager->currentBook->chapterNames) {
            if (const auto chapter = session->chapters->GetChapter(chapterName)) {
                for (const auto& [level, tuto] : chapter->levelTutorialMap) {
                    for (const auto& badge : Mirabon::Zovudedu::Core::Tutorials::TutorialBank::GetBadgeInfo(tuto)) {
                        names.insert(badge->m_Name);
                    }
                }
            }
        }
        return names;
    }

    void Open(const std::shared_ptr<Chapter>& chapter, const std::string& id)
    {
        OpenLevel(chapter, id);
        loop->Steps(3, 0.1);
    }

    static Vector2 Point(const Json::JsonValue& v)
    {
        const Json::JsonRequest r(*v.AsObject());
        return {r.DecodeOptionalFloat("x", 0.0f), r.DecodeOptionalFloat("y", 0.0f)};
    }
    // The board's point at each given place.
    std::vector<std::shared_ptr<Mirabon::Zovudedu::Core::Elements::ElementBase>> PointsAt(const Json::JsonValue& list)
    {
        using namespace Mirabon::Zovudedu::Core::Elements;
        std::vector<std::shared_ptr<ElementBase>> out;
        auto& graph = *Scene().levelController->elementGraphManager;
        for (const auto& p : *list.AsArray()) {
            const auto probe = ElementBase::Make<ElementPoint>(Point(p), ElementBase::State::Constructed);
            if (auto found = graph.FindIfEltAlreadyExistAndGetElt(probe, true)) {
                out.push_back(found);
            }
        }
        return out;
    }

    // A level's tutorial demonstrates first, with the board blocked; the board's
    // shapes are shown after it.
    void WaitForTutorial()
    {
        const auto& tutorials = *Scene().tutorialManager;
        if (!tutorials.currentTutorial) {
            return;
        }
        for (int i = 0; i < 1000 && !tutorials.currentTutorial->m_CanBeInterrupted; ++i) {
            loop->Steps(1, 0.02);
        }
        loop->Steps(30, 0.05);
    }

    // One step of a solution as mouse input, then the frames its effects take.
    void Play(const Json::JsonObject& step, bool recording)
    {
        using Mirabon::Zovudedu::Core::Elements::ElementBase;
        std::vector<std::shared_ptr<ElementBase>> starts;
        if (const auto* start = step.Find("start")) {
            starts = PointsAt(*start);
        }
        // What the board held before, to tell what the stroke made or completed.
        std::map<const ElementBase*, ElementBase::State> before;
        for (const auto& e : Scene().levelController->elementGraphManager->GetFullElements(true)) {
            before[e.get()] = e->m_State;
        }
        if (const auto* tap = step.Find("tap")) {
            script->Click(ScreenOf(Point(*tap)));
        } else if (const auto* vertex = step.Find("angle")) {
            script->Click(ScreenOf(AngleAt(Point(*vertex))));
        } else if (const auto* face = step.Find("face")) {
            script->Click(ScreenOf(FaceNear(Point(*face))));
        } else if (const auto* drag = step.Find("drag")) {
            std::vector<Vector2> points;
            for (const auto& p : *drag->AsArray()) {
                points.push_back(Point(p));
            }
            QueueDrag(points, step.Find("rest") != nullptr);
        }
        while (!script->Done()) {
            loop->Steps(1, 0.02);
        }
        loop->Steps(40, 0.02);
        if (const auto* rule = step.Find("rule"); rule != nullptr && recording) {
            std::vector<std::shared_ptr<ElementBase>> produced;
            // The pieces on carriers are what was drawn; a carrier is the graph's own filing.
            for (const auto& e : Scene().levelController->elementGraphManager->GetFullElements(true)) {
                const auto was = before.find(e.get());
                if (e->GetClassName() == "ElementCargoLine") {
                    continue;
                }
                if (was == before.end() ||
                    (was->second != e->m_State && e->m_State == ElementBase::State::TargetComplete)) {
                    produced.push_back(e);
                    // With its carrier, as the board lists a drawn line.
                    auto carrier = std::dynamic_pointer_cast<ElementBase>(
                        Scene().levelController->elementGraphManager->GetCargoFromElt(e.get()));
                    if (carrier && std::find(produced.begin(), produced.end(), carrier) == produced.end()) {
                        produced.push_back(carrier);
                    }
                }
            }
            Scene().levelController->helpManager->recorder->AddNewRule(*rule->AsText(), starts, produced);
        }
    }
};

TEST_F(BookWalk, EveryLevelOfTheBookIsWonByReplayingItsSolutionWithTheMouse)
{
    const Json::JsonValue parsed = Json::Json::Deserialize(ReadFile(TestData() / "BookSolutions.txt"));
    const Json::JsonObject* solutions = parsed.AsObject();
    const char* recordTo = std::getenv("ZOVUDEDU_RECORD_HINTS");
    const bool recording = recordTo != nullptr && *recordTo != '\0';
    ASSERT_NE(solutions, nullptr);
    ASSERT_TRUE(session->manager->currentBook);
    int walked = 0;
    const std::set<std::string> awarded = BadgesTheBookAwards();
    for (const auto& chapterName : session->manager->currentBook->chapterNames) {
        const auto chapter = session->chapters->GetChapter(chapterName);
        ASSERT_NE(chapter, nullptr) << chapterName;
        for (const auto& id : chapter->levelIds) {
            SCOPED_TRACE(id);
            const auto* solution = solutions->Find(id);
            ASSERT_NE(solution, nullptr) << "no solution for " << id;
            Platform::Testing::LogCapture log;
            Open(chapter, id);
            ScPlayLevel& scene = Scene();
            ASSERT_EQ(scene.chosenLevelId, id);
            LevelController& board = *scene.levelController;
            loop->Steps(60, 0.05); // the goal fades in, the bubbles' intro
            WaitForTutorial();
            ASSERT_NE(board.state, LevelController::State::Won) << "nothing is won before the solution";
            EXPECT_EQ(board.moveCounter, 0) << "the level's own start is no move";
            HelpManager& hints = *board.helpManager;
            const auto record = hints.LoadRecord(id);
            if (recording) {
                hints.mode = HelpManager::HelpManagerMode::HpRecord;
                hints.recorder->Init();
            } else {
                ASSERT_FALSE(record->m_LHpRule.empty()) << "no hint record";
                EXPECT_EQ(record->m_HpLevelName, id);
                EXPECT_EQ(hints.player->GetNextRuleName(), record->m_LHpRule.front()->name) << "the first step";
                EXPECT_EQ(scene.chosenLevel->nbMovesMin1, static_cast<int>(record->m_LHpRule.size()))
                    << "the third star's target is the recorded solution's step count";
                EXPECT_GT(scene.chosenLevel->nbMovesMin2, scene.chosenLevel->nbMovesMin1);
            }
            const auto& steps = *solution->AsArray();
            for (const auto& step : steps) {
                Play(*step.AsObject(), recording);
            }
            // A tutorial's badges fly into the book before the level is won.
            for (int i = 0; i < 600 && board.state != LevelController::State::Won; ++i) {
                loop->Steps(1, 0.02);
            }
            EXPECT_EQ(board.state, LevelController::State::Won);
            if (board.state != LevelController::State::Won) {
                continue; // the other levels still say whether they are won
            }
            EXPECT_EQ(scene.levelResult.stars.size(), 3u) << "the level-complete hook ran once";
            EXPECT_EQ(scene.levelResult.stars, (std::vector<bool>{true, true, true}))
                << "the recorded solution wins within the first limit: " << board.moveCounter << " moves";
            int completes = 0;
            for (const auto& line : log.lines()) {
                completes += line.message.rfind("Level Complete : " + id, 0) == 0 ? 1 : 0;
            }
            EXPECT_EQ(completes, 1);
            for (const auto& line : log.lines()) {
                EXPECT_FALSE(IsMissingResource(line.message, awarded)) << line.message;
            }
            if (recording) {
                HelpData data;
                data.m_HpLevelName = id;
                data.m_LHpRule = hints.recorder->rules;
                std::ofstream out(std::filesystem::path(recordTo) / ("Hp" + id + ".txt"));
                out << data.Serialize().value() << "\n";
            } else {
                EXPECT_EQ(hints.player->GetNextRuleName(), "Level Done");
            }
            ++walked;
        }
    }
    EXPECT_GE(walked, 54);
}

TEST_F(BookWalk, TheAlternateAngleLevelIsWonWithItsLegRedrawnAsAFullLine)
{
    // The trapezium's leg is drawn again as the full line through two of its
    // points; the slide of the foot's angle up that line must still prove it.
    using namespace Mirabon::Zovudedu::Core::Elements;
    const Json::JsonValue parsed = Json::Json::Deserialize(ReadFile(TestData() / "BookSolutions.txt"));
    const auto* solution = parsed.AsObject()->Find("Ch5AltAngles");
    ASSERT_NE(solution, nullptr);
    std::shared_ptr<Chapter> chapter;
    for (const auto& name : session->manager->currentBook->chapterNames) {
        if (const auto c = session->chapters->GetChapter(name);
            c && std::find(c->levelIds.begin(), c->levelIds.end(), "Ch5AltAngles") != c->levelIds.end()) {
            chapter = c;
        }
    }
    ASSERT_NE(chapter, nullptr);
    Open(chapter, "Ch5AltAngles");
    LevelController& board = *Scene().levelController;
    loop->Steps(60, 0.05);
    WaitForTutorial();
    auto& graph = *board.elementGraphManager;
    const Vector2 foot{362, 484}, top{437, 284}, apex{474.5f, 184};
    ASSERT_TRUE(
        graph.RemoveElt(ElementBase::Make<ElementLineSegment>(foot, apex, ElementBase::State::Constructed), true));
    ASSERT_FALSE(graph.GetSubSegFromPntDir(foot, top - foot, -1.0f)) << "the leg is gone";
    graph.AddElt(ElementBase::Make<ElementLine>(foot, top, ElementBase::State::Constructed), 0, {}, true, true);
    loop->Steps(40, 0.02);
    const auto carrier = graph.GetCargoLineFromPntDirection(foot, top - foot);
    ASSERT_TRUE(carrier && carrier->DoTouch(apex, 1.0f) && carrier->DoTouch(foot + (foot - top), 1.0f))
        << "the full line, beyond both its points";
    for (const auto& step : *solution->AsArray()) {
        Play(*step.AsObject(), false);
    }
    for (int i = 0; i < 600 && board.state != LevelController::State::Won; ++i) {
        loop->Steps(1, 0.02);
    }
    EXPECT_EQ(board.state, LevelController::State::Won);
}

} // namespace
