// A proof level of the shipped book played by scripted mouse input in the real
// play scene, from its opening to its win: the triangle's side tapped, the angle
// between that side and the parallel through the top slid down the side onto the
// foot (alternate angles between the parallels are equal), then the triangle and
// its two equal base angles tapped, which morphs it into an isosceles triangle.
// The board and what the proof keeps (context, tapped nodes, selected elements,
// goals, the level's state and moves, the recorded solution's steps done) are
// written whole after the opening, after the slide, in the middle of the taps and
// at the win; each text's hash is fixed, so a change of id, order, group, mark or
// count shows in one test.

#include "game/elements/ElementGraphManager.h"
#include "game/levels/hints/HelpManager.h"
#include "game/levels/hints/HelpPlayer.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ComboInputManager.h"
#include "game/proofs/ComboManager.h"
#include "game/testing/BoardJson.h"
#include "game/testing/PlayScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Proofs {
namespace {

using Levels::LevelController;
using Platform::Core::Vector2;

// The hashes of the board as written when the test was made: the level as it
// opens, the angle slid onto the foot, the triangle and one base angle tapped,
// the isosceles triangle at the win. What the game draws at random follows the
// one seed of the test reset.
constexpr std::uint64_t kOpened = 15147656155787824204ull;
constexpr std::uint64_t kSlid = 18002579774372736602ull;
constexpr std::uint64_t kTapping = 14669794866047599971ull;
constexpr std::uint64_t kWon = 17420079475281176232ull;

class ProofReplay : public Testing::PlaySceneTest {
protected:
    void SetUp() override
    {
        GameStateTest::SetUp();
        SetUpGame("zov-replay");
        Start();
    }

    LevelController& Board() { return *Scene().levelController; }

    // The level without its tutorial, so that the proof is the player's own, then
    // the goal's introduction.
    void OpenBare(const std::string& id)
    {
        ASSERT_TRUE(OpenLevel(id));
        Frames(1, 0.02);
        Scene().chosenLevel->tutoName.clear();
        Scene().OnButtonReplayClicked();
        Frames(60, 0.05);
        ASSERT_EQ(Scene().chosenLevelId, id);
    }
    // The queued input played out, then the frames its effects take.
    void Play()
    {
        for (int i = 0; i < 500 && !script->Done(); ++i) {
            Frames(1, 0.02);
        }
        ASSERT_TRUE(script->Done());
        Frames(40, 0.02);
    }
    void Tap(Vector2 board)
    {
        script->Click(ScreenOf(board));
        Play();
    }

    template <class List>
    static Json::JsonArray Ids(const List& elements)
    {
        Json::JsonArray ids;
        for (const auto& e : elements) {
            ids.emplace_back(e ? e->m_ID : std::string());
        }
        return ids;
    }

    std::string Written()
    {
        LevelController& board = Board();
        Elements::ElementGraphManager& graph = *board.elementGraphManager;
        const ComboManager& combo = *board.comboManager;
        Json::JsonArray nodes;
        for (const auto& node : combo.inputManager->inputCombos) {
            nodes.emplace_back(node->element ? node->element->m_ID : std::string());
        }
        Json::JsonArray selected;
        for (const auto& e : graph.GetFullElements(true)) {
            if (e->m_IsSelected) {
                selected.emplace_back(e->m_ID);
            }
        }
        Json::JsonArray goals;
        for (const auto& goal : combo.goalManager->comboGoals) {
            Json::JsonObject g;
            g.Set("type", static_cast<int>(goal->descriptor->type));
            g.Set("nb", goal->descriptor->m_Nb);
            g.Set("count", goal->descriptor->crtNb);
            g.Set("won", goal->m_State == ComboGoalManager::GoalState::Won);
            goals.emplace_back(std::move(g));
        }
        Json::JsonArray steps;
        for (const bool done : board.helpManager->player->doneRules) {
            steps.emplace_back(done);
        }
        Json::JsonObject proof;
        proof.Set("state", static_cast<int>(board.state));
        proof.Set("moves", board.moveCounter);
        proof.Set("context", Ids(combo.contextManager->currentContextElements));
        proof.Set("nodes", std::move(nodes));
        proof.Set("selected", std::move(selected));
        proof.Set("goals", std::move(goals));
        proof.Set("steps", std::move(steps));
        Json::JsonObject written;
        written.Set("idCount", graph.idCount);
        written.Set("elements", Testing::WrittenElements(graph));
        written.Set("proof", std::move(proof));
        return Testing::WrittenText(std::move(written));
    }
    void ExpectWritten(std::uint64_t expected, const std::string& name)
    {
        Testing::ExpectWritten(Written(), expected, name);
    }
};

TEST_F(ProofReplay, TheAlternateAngleProofEndsAtTheSameBoardEveryTime)
{
    OpenBare("Ch5AltAnglesBack");
    ASSERT_EQ(Board().inputMode, LevelController::InputMode::Combo);
    ExpectWritten(kOpened, "replay-opened.json");

    // The left side runs from the foot through the top on to a point beyond it;
    // the marked angle there lies between its continuation and the parallel.
    const Vector2 foot{312, 484};
    const Vector2 top{512, 368.53f};
    const Vector2 beyond{612, 310.795f};
    const Vector2 low = foot + (beyond - foot) * 0.2f;
    Tap(low);
    const Vector2 mark = top + ((beyond - top).normalized() + Vector2{1, 0}).normalized() * 25.0f;
    QueueDrag({mark, low, foot});
    Play();
    ExpectWritten(kSlid, "replay-slid.json");

    Tap(FaceNear({512, 445.51f}));
    Tap(AngleAt(foot));
    ExpectWritten(kTapping, "replay-tapping.json");

    Tap(AngleAt({712, 484}));
    for (int i = 0; i < 600 && Board().state != LevelController::State::Won; ++i) {
        Frames(1, 0.02);
    }
    ASSERT_EQ(Board().state, LevelController::State::Won);
    // The morph's end and the win's effects.
    Frames(50, 0.02);
    ExpectWritten(kWon, "replay-won.json");
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Proofs
