// The shape morph on a proof board: what an abort leaves in the graph with and
// without the source restored, the early goal step, and a new target in flight.
#include "game/elements/shapes/ElementShapeTriEquil.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/proofs/ComboGoalManager.h"
#include "game/proofs/ProofBoardTestSupport.h"
#include "game/proofs/effects/goals/ActionMorphingShape.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Actions::ActionMorphingShape;
using Elements::ElementShapeTriBase;
using Elements::ElementShapeTriIso;
using Proofs::ComboGoalManager;

// Steps a shape morph on a proof board and checks what it leaves in the graph, in the goal counts
// and on the canvas. The fixture draws the source into the graph and only constructs the target on
// the same corners, so the swap shows as a change in InGraph. Start hands the morph to the level's
// action manager, Run moves time on, and the tests then abort it, count early or change its target
// at moments picked from the sequence's timing. Goals must run before Counted, which reads the
// first goal of the combo's goal manager.
class ShapeMorph : public ProofBoard {
protected:
    void SetUp() override
    {
        ProofBoard::SetUp();
        Platform::Audio::AudioSystem::Init();
        Audio::AudioManager::AddSoundEffectVol(1.0f);
        source = DrawShape<ElementShapeTriBase>({A, B, C});
        // Made but not drawn: the target must stay out of the graph until the morph inserts it.
        target = ElementBase::Make<ElementShapeTriIso>(A, B, C, EltState::Constructed);
    }
    void TearDown() override
    {
        // The board goes down while the audio system still runs; the clip cache and the system
        // follow.
        ProofBoard::TearDown();
        Platform::Audio::AudioClip::ClearCache();
        Platform::Audio::AudioSystem::Shutdown();
    }
    std::shared_ptr<ActionMorphingShape> Start()
    {
        auto morph = std::make_shared<ActionMorphingShape>(source, target);
        level->actionManager->Add(morph);
        // The manager steps the morph, while the Morphs() list is what the abort test expects to
        // find empty after AbortAllMorphAction.
        Morphs().push_back(morph);
        return morph;
    }
    void Goals(int nb)
    {
        level->level->goals = {
            std::make_shared<ComboGoalManager::ComboDescriptor>(ComboGoalManager::ComboType::TriIso, nb, -1)};
        // Init is given the level whose goal list was just replaced, so the list has to be set
        // first.
        combo->goalManager->Init(*level->level);
    }
    int Counted() const { return combo->goalManager->comboGoals[0]->descriptor->crtNb; }
    static int EvolutionSounds()
    {
        int n = 0;
        for (const auto& player : Platform::Engine::World::FindObjectsOfType<Audio::AudioPlayer>()) {
            // A player without a source, or a source without a clip, counts as 0 instead of being
            // dereferenced.
            const auto& clip = player->Source ? player->Source->Clip() : nullptr;
            n += clip && clip->resourcePath() == "Sounds/Gameplay/ShapeEvolution" ? 1 : 0;
        }
        return n;
    }

    // The base is 400 long and both legs are about 360.6 (200 across, 300 up), so the corners fit
    // the isosceles target. The equilateral target of a later test is built on them too, which
    // keeps the place equal and changes just the class.
    const Vector2 A{300, 500}, B{700, 500}, C{500, 200};
    std::shared_ptr<ElementShapeTriBase> source;
    std::shared_ptr<ElementShapeTriIso> target;
};

TEST_F(ShapeMorph, AbortedAfterTheSwapWithRestoreTheSourceComesBackBesideTheTarget)
{
    const auto morph = Start();
    // Small steps stop right after the one that inserts the target, ahead of the goal step. The
    // cap of 200 steps of 0.02 s ends the wait after 4 s if the swap never happens.
    for (int i = 0; i < 200 && !InGraph(target); ++i) {
        Run(0.02);
    }
    ASSERT_TRUE(InGraph(target)) << "the swap row ran";
    ASSERT_FALSE(morph->m_ActionGoalDone) << "before the goal step";
    EXPECT_FALSE(InGraph(source));
    Proofs::ComboDefinitionBank::AbortAllMorphAction(true);
    EXPECT_TRUE(InGraph(target));
    EXPECT_TRUE(InGraph(source)) << "same place, another class";
    EXPECT_TRUE(source->m_DrawElt);
    EXPECT_TRUE(Morphs().empty());
    EXPECT_FALSE(combo->contextManager->contextDefine);
}

TEST_F(ShapeMorph, AbortedBeforeTheSwapWithoutRestoreTheSourceStaysHiddenAndTheTargetNeverComes)
{
    const auto morph = Start();
    // 0.7 s falls between the hiding of the source and the swap; the 2 s after the abort would
    // reveal any row of the sequence still running.
    Run(0.7);
    ASSERT_FALSE(morph->m_DrawOri) << "the source's character is hidden by now";
    Proofs::ComboDefinitionBank::AbortAllMorphAction(false);
    Run(2.0);
    EXPECT_TRUE(InGraph(source));
    EXPECT_FALSE(source->m_DrawElt);
    EXPECT_FALSE(source->m_DrawCharacter);
    EXPECT_FALSE(InGraph(target));
    EXPECT_FALSE(morph->m_Morphing);
}

TEST_F(ShapeMorph, TheEarlyGoalStepCountsTheTargetOnceMoreAndNothingAfterTheGoalStep)
{
    // Three is more than the two counts expected here, so the goal is still open when the goal row
    // adds the second one.
    Goals(3);
    const auto morph = Start();
    Run(0.1);
    morph->EndGoalIfNecessary();
    Run(0.6);
    EXPECT_EQ(Counted(), 1) << "counted at once";
    Run(2.0);
    EXPECT_EQ(Counted(), 2) << "the goal row counts the then current target again";
    morph->EndGoalIfNecessary();
    Run(1.0);
    EXPECT_EQ(Counted(), 2) << "after the goal step nothing more";
}

TEST_F(ShapeMorph, ANewTargetInFlightIsInsertedAndCountedWithoutASecondSound)
{
    level->level->goals = {
        std::make_shared<ComboGoalManager::ComboDescriptor>(ComboGoalManager::ComboType::TriIso, 1, -1),
        std::make_shared<ComboGoalManager::ComboDescriptor>(ComboGoalManager::ComboType::TriEquil, 1, -1)};
    combo->goalManager->Init(*level->level);
    const auto morph = Start();
    Run(0.1);
    EXPECT_EQ(EvolutionSounds(), 1);
    const auto stronger = ElementBase::Make<Elements::ElementShapeTriEquil>(A, B, C, EltState::Constructed);
    // The order matters: this counts the isosceles target while it is still current. After the
    // change the goal row counts the equilateral one, and with one of each kind wanted, the game
    // is won only if both counts arrived.
    morph->EndGoalIfNecessary();
    morph->ChangeShapeToTex(stronger);
    EXPECT_FALSE(morph->m_DrawBase) << "the source icon is no longer drawn";
    EXPECT_EQ(EvolutionSounds(), 1) << "no new morph starts";
    Run(2.5);
    EXPECT_TRUE(InGraph(stronger));
    EXPECT_FALSE(InGraph(target));
    EXPECT_TRUE(combo->goalManager->IsGameWon()) << "both the first and the new target counted";
}

TEST_F(ShapeMorph, OnceThePopEndsTheProofColourFillsTheSourceIcon)
{
    constexpr int kW = 1024;
    constexpr int kH = 768;
    const auto canvas = Platform::Render::RenderTexture::Create(kW, kH, 0, Platform::Render::FilterMode::Point);
    Platform::Gui::GUI::Reset();
    Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), canvas);
    const auto morph =
        std::make_shared<ActionMorphingShape>(source, target, Platform::Core::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Added directly because Start passes no tint.
    level->actionManager->Add(morph);
    // The pop (0.25 s) and the wash (0.35 s) have ended; the shrinking has barely begun.
    Run(0.64);
    // Pop and wash take 0.25 + 0.35 = 0.6 s, so the morph is 0.04 s past them and the icon has
    // nearly its full size.
    ASSERT_FALSE(morph->m_DrawOri);
    ASSERT_EQ(morph->m_ZoomStartFactor, 1.0f);
    Platform::Render::RenderTexture::SetActive(canvas);
    morph->OnGUI();
    Platform::Render::RenderTexture::SetActive(nullptr);
    // Board and screen agree at zoom 1 on a 1024 x 768 screen; rows count from the bottom.
    const Vector2 centre = source->m_RctFace.center();
    // The flip turns a row counted from the top into one counted from the bottom: y = 350 becomes
    // 768 - 1 - 350 = 417.
    const auto pixel = canvas->GetPixel32(static_cast<int>(centre.x), kH - 1 - static_cast<int>(centre.y));
    EXPECT_NEAR(pixel.r, 255, 12);
    EXPECT_NEAR(pixel.g, 0, 12);
    EXPECT_NEAR(pixel.b, 0, 12);
    const auto outside = canvas->GetPixel32(20, 20);
    EXPECT_NEAR(outside.r, 0, 12) << "nothing drawn outside the icon";
    Platform::Gui::GUI::Reset();
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
