// The angle projection along a secant: where it snaps at each zoom, which
// releases build nothing (and stay silent), what the two theorems build on the
// other crossing, and the preview lightning that lasts only as long as the drag.
#include "game/testing/ConstructionBoard.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/audio/AudioPlayer.h"
#include "game/proofs/ComboContextManager.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/zones/ActionProjectAngleToLine.h"
#include "game/proofs/effects/lightning/ActionThunder.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/World.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Testing {
namespace {

using Actions::ActionProjectAngleToLine;
using Elements::ElementAngleBase;
using Elements::ElementLine;
using Theorem = Proofs::ComboInputManager::Theorem;
using Evt = MouseController::Evt;

// A vertical secant x = 300 crossing two horizontal parallels at y = 400 (where
// the angle stands, between the secant upwards and the line rightwards) and y = 200.
class AngleProjection : public ConstructionBoard {
protected:
    // The base board must stand first, since the combo manager, graph and lines used here all come
    // from it. The angle's sides are the unit directions up (0, -1) and right (1, 0), and the
    // secant is looked up from the same vertex along the upward side. Without a secant no drag
    // could start, so its absence fails the setup at once.
    void SetUp() override
    {
        ConstructionBoard::SetUp();
        ASSERT_TRUE(Platform::Audio::AudioSystem::Init());
        Display::ShapeManager::Instance().InitScene();
        combo = level->comboManager.get();
        Line({300, 0}, {300, 600});
        lower = Line({0, 400}, {600, 400});
        upper = Line({0, 200}, {600, 200});
        angle = ElementBase::Make<ElementAngleBase>(Vector2{300, 400}, Vector2{0, -1}, Vector2{1, 0},
                                                    EltState::Constructed);
        graph->AddElt(angle, 0, {}, true, false);
        secant = graph->GetCargoLineFromPntDirection({300, 400}, {0, -1});
        ASSERT_NE(secant, nullptr);
    }
    // The action is released while the board it refers to still exists, and audio is shut down
    // last. Setting the active target to null undoes what the guide test leaves behind when it
    // draws into its own texture.
    void TearDown() override
    {
        Platform::Render::RenderTexture::SetActive(nullptr);
        action.reset();
        ConstructionBoard::TearDown();
        Platform::Audio::AudioSystem::Shutdown();
    }
    // Drawn as the tools draw: the end points, then the segment between them.
    std::shared_ptr<Elements::ElementLineBase> Line(Vector2 a, Vector2 b)
    {
        Point(a, EltState::Constructed);
        Point(b, EltState::Constructed);
        Segment(a, b);
        return graph->GetSubSegFromPntDir(a, b - a, -1.0f);
    }
    // Assignment replaces the whole set, so a test runs with exactly the theorems it names and
    // none from the level.
    void Theorems(std::initializer_list<Theorem> theorems) { combo->inputManager->enabledTheorems = theorems; }
    // Selects the secant and starts the projection of a copy of the angle, as the
    // proof input does at a drag start.
    void StartDrag()
    {
        // The context is set before the action is made and holds the secant alone. A test that
        // wants another context has to set it after this call.
        combo->contextManager->InitNewContext({secant});
        auto copy = std::static_pointer_cast<ElementAngleBase>(angle->Clone());
        // The copy gets its own ID and sides of twice the length, while the original angle stays
        // on the board unchanged. The action is not handed to the action manager: the tests call
        // DragUpdate, OnGUI and DragEnd on it themselves. A second StartDrag replaces the earlier
        // action.
        copy->SetID(copy->m_ID + "Clone");
        copy->m_Seg1 = copy->m_Seg1 * 2.0f;
        copy->m_Seg2 = copy->m_Seg2 * 2.0f;
        action = std::make_shared<ActionProjectAngleToLine>(copy);
    }
    // The start position is the angle's vertex whatever the finger's position, as in a drag that
    // began on the angle.
    static Evt At(Vector2 p)
    {
        Evt e;
        e.m_StartRealPos = {300, 400};
        e.m_RealPos = p;
        return e;
    }
    // Moves the finger from the vertex to the position in ten steps, then ends.
    void DragTo(Vector2 to, bool end = true)
    {
        // Counting from 1 makes the last update land exactly on the target: a drag to (300, 200)
        // passes y = 380, 360 and so on down to 200. With end set to false the action is left in
        // mid-drag for the test to inspect.
        for (int i = 1; i <= 10; ++i) {
            action->DragUpdate(At(Vector2::Lerp({300, 400}, to, static_cast<float>(i) / 10.0f)));
        }
        if (end) {
            action->DragEnd(At(to));
        }
    }
    // Counts the one-shot sound objects still in the world whose clip name contains the given
    // part. Sounds made earlier in the same test count too while their objects live, so a test
    // that expects a new one compares with an earlier count.
    int Sounds(const std::string& part) const
    {
        int count = 0;
        for (const auto& go : Platform::Engine::World::Instance().Objects()) {
            if (go->IsDestroyed() || go->name() != "One shot audio") {
                continue;
            }
            const auto player = go->GetComponent<Audio::AudioPlayer>();
            // The chain stops at the first null, so a player without a source or clip adds 0 and
            // its name is never read.
            count += player && player->Source && player->Source->Clip() &&
                     player->Source->Clip()->name().find(part) != std::string::npos;
        }
        return count;
    }
    // The marker position (500, 300) lies between the two parallels. A failed assertion here
    // leaves only this helper, and the calling test carries on.
    void MarkParallels() { ASSERT_TRUE(graph->elementMacaronManager->CreateMacOnPara(lower, upper, {500, 300})); }

    Proofs::ComboManager* combo = nullptr;
    std::shared_ptr<Elements::ElementCargoLine> secant;
    std::shared_ptr<Elements::ElementLineBase> lower;
    std::shared_ptr<Elements::ElementLineBase> upper;
    std::shared_ptr<ElementAngleBase> angle;
    std::shared_ptr<ActionProjectAngleToLine> action;
};

TEST_F(AngleProjection, TheSnapRadiusShrinksWhenTheBoardIsZoomedIn)
{
    // The cases bracket the radius from both sides: it lies between 34 and 36 units at zoom 2 and
    // between 69 and 71 at zoom 0.5. At zoom 1 a distance of 69 still snaps, so zooming out to 0.5
    // does not double the reach.
    Theorems({Theorem::AltIntAngles});
    struct Case {
        float zoom;
        float offset;
        bool snaps;
    } cases[] = {
        {2.0f, 34.0f, true}, {2.0f, 36.0f, false}, {0.5f, 69.0f, true}, {0.5f, 71.0f, false}, {1.0f, 69.0f, true}};
    for (const auto& c : cases) {
        Utilities::GUIUtility::zoomFactor = c.zoom;
        StartDrag();
        // The finger runs 20 units beside the secant, at x = 320, which gives the projection
        // something to correct: m_OrthoProj.x has to come back as 300. The drag is left open
        // because the snapped point is read before the release.
        DragTo({320, 200.0f + c.offset}, false);
        const bool snapped = action->elementPointSnapped && action->elementPointSnapped->m_Pos == Vector2(300, 200);
        EXPECT_EQ(snapped, c.snaps) << "zoom " << c.zoom << ", " << c.offset << " units from the crossing";
        EXPECT_FLOAT_EQ(action->m_OrthoProj.x, 300.0f) << "the drag stays on the secant";
        action->DragEnd(At({300, 200}));
    }
    // The zoom factor is shared by the whole program and would otherwise carry over into the tests
    // that follow.
    Utilities::GUIUtility::zoomFactor = 1.0f;
}

TEST_F(AngleProjection, ReleasesThatFindNoOtherCrossingBuildNothing)
{
    // Both theorems are enabled and the parallels are marked, so the release point is the only
    // reason left for building nothing. The marking comes before the counts, which puts its own
    // markers into the baseline. The half-way point (300, 300) is 100 units from either crossing,
    // outside the snap radius.
    Theorems({Theorem::AltIntAngles, Theorem::AltIntAnglesRec});
    MarkParallels();
    const int angles = graph->GetNbAngle();
    const std::size_t markers = graph->elementMacaronManager->m_LMac.size();
    struct Case {
        Vector2 release;
        const char* what;
    } cases[] = {{{300, 400}, "on its own starting crossing"}, {{300, 300}, "half-way, away from any crossing"}};
    for (const auto& c : cases) {
        StartDrag();
        DragTo(c.release);
        EXPECT_TRUE(action->done) << c.what;
        EXPECT_EQ(graph->GetNbAngle(), angles) << c.what;
        EXPECT_EQ(graph->elementMacaronManager->m_LMac.size(), markers) << c.what;
    }
    EXPECT_EQ(Sounds("Swish"), 0);
}

TEST_F(AngleProjection, AContextOfTwoLinesMovesNothing)
{
    Theorems({Theorem::AltIntAngles});
    StartDrag();
    // StartDrag leaves the secant alone in the context, so the pair can only be set afterwards.
    // The update is then refused and the projection stays on the vertex, yet OnGUI goes on
    // returning true and the release still finishes the action. The one angle counted at the end
    // is the fixture's own.
    combo->contextManager->InitNewContext({secant, graph->GetCargoLineFromPntDirection({300, 400}, {1, 0})});
    EXPECT_FALSE(action->DragUpdate(At({300, 220})));
    EXPECT_EQ(action->m_OrthoProj, Vector2(300, 400));
    EXPECT_TRUE(action->OnGUI());
    action->DragEnd(At({300, 200}));
    EXPECT_TRUE(action->done);
    EXPECT_EQ(graph->GetNbAngle(), 1);
}

TEST_F(AngleProjection, OnlyAContextOfExactlyTwoCarrierLinesIsReciprocal)
{
    // The drag is started only to have an action to ask. The context is then swapped under it,
    // which shows that the answer follows the current context and not the one at the start.
    StartDrag();
    EXPECT_FALSE(action->isContextReciproc()) << "the secant alone";
    const auto horizontal = graph->GetCargoLineFromPntDirection({300, 400}, {1, 0});
    ASSERT_TRUE(horizontal);
    combo->contextManager->InitNewContext({secant, horizontal});
    EXPECT_TRUE(action->isContextReciproc());
    combo->contextManager->InitNewContext({secant, lower});
    EXPECT_FALSE(action->isContextReciproc()) << "a segment is no carrier";
}

TEST_F(AngleProjection, TheReciprocalBuildsTheAngleOnlyBetweenLinesOfOneMarkerGroup)
{
    Theorems({Theorem::AltIntAnglesRec});
    StartDrag();
    DragTo({300, 200});
    EXPECT_EQ(graph->GetNbAngle(), 1) << "unmarked parallels: nothing";
    EXPECT_EQ(Sounds("Swish"), 0) << "and silently";

    MarkParallels();
    // Taken after the marking, so that a sound made by the marking itself cannot pass for the
    // sound of the projection.
    const int markedSwishes = Sounds("Swish");
    StartDrag();
    DragTo({300, 200});
    EXPECT_EQ(graph->GetNbAngle(), 2);
    EXPECT_GT(Sounds("Swish"), markedSwishes);

    // The third drag repeats the second under the same conditions; the only difference is the
    // angle built in between, and the count must stay at 2.
    StartDrag();
    DragTo({300, 200});
    EXPECT_EQ(graph->GetNbAngle(), 2) << "an angle already stands there";
}

TEST_F(AngleProjection, AnEqualAngleOnTheOtherCrossingProvesTheLinesParallel)
{
    Theorems({Theorem::AltIntAngles});
    StartDrag();
    DragTo({300, 200});
    EXPECT_TRUE(graph->elementMacaronManager->m_LMac.empty()) << "no angle stands there";

    // The added angle has the same two side directions as the fixture's angle and stands on the
    // upper crossing. It is the only change between the first drag, which marks nothing, and the
    // second, which marks both lines with one group.
    graph->AddElt(
        ElementBase::Make<ElementAngleBase>(Vector2{300, 200}, Vector2{0, -1}, Vector2{1, 0}, EltState::Constructed), 0,
        {}, true, false);
    StartDrag();
    DragTo({300, 200});
    const auto& markers = graph->elementMacaronManager->m_LMac;
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[0]->m_GroupID, markers[1]->m_GroupID);
    EXPECT_FALSE(combo->contextManager->contextDefine) << "the marker pair ends the context";
}

TEST_F(AngleProjection, ThePreviewLightningEndsWithTheDrag)
{
    Theorems({Theorem::AltIntAnglesRec});
    MarkParallels();
    StartDrag();
    // A position 50 units from the upper crossing is within the snap radius at zoom 1, so the
    // other crossing is found while the drag is still open.
    DragTo({300, 250}, false);
    action->OnGUI();
    ASSERT_NE(action->m_ActThunMac, nullptr) << "the marker's ghost is previewed";
    // A weak pointer lets the test recognise the preview later without keeping it alive itself.
    const std::weak_ptr<Actions::ActionThunder> preview = action->m_ActThunMac;
    action->OnGUI();
    EXPECT_EQ(action->m_ActThunMac, preview.lock()) << "made once";
    action->DragEnd(At({300, 250}));
    EXPECT_EQ(action->m_ActThunMac, nullptr);
    // The manager gets one update after the release before its running actions are read. The check
    // passes if the preview has been freed, or if it still exists but is no longer listed.
    level->actionManager->Update();
    // The new marker pair's own bolts may still run: only the preview must be gone.
    const auto running = level->actionManager->GetActionsOfType<Actions::ActionThunder>();
    const auto still = preview.lock();
    EXPECT_TRUE(!still || std::find(running.begin(), running.end(), still) == running.end());
}

TEST_F(AngleProjection, TheGuideIsAFaintWhiteLineThroughTheDraggedPositionAlongTheOtherSide)
{
    Theorems({Theorem::AltIntAngles});
    StartDrag();
    // At (300, 300) neither crossing is within reach, so the action draws the guide at an
    // unsnapped position, which the next line makes sure of.
    DragTo({300, 300}, false);
    ASSERT_FALSE(action->m_Snapped);
    auto target = Platform::Render::RenderTexture::Create(1024, 768, 0, Platform::Render::FilterMode::Point);
    // The target is filled with black first, so that any brightness read back comes from the
    // guide.
    Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
    Platform::Render::RenderTexture::SetActive(target);
    EXPECT_TRUE(action->OnGUI());
    auto copy = Platform::Render::Texture::Create(1024, 768);
    copy->ReadPixels({0, 0, 1024, 768}, 0, 0);
    const auto& px = copy->GetPixels32();
    // Read-back rows run from the bottom; the guide is the board's row 300.
    auto at = [&px](int x, int y) { return px[static_cast<std::size_t>((767 - y) * 1024 + x)]; };
    // White at 15 % over black: 38 per channel; blending and the line's soft
    // edge are allowed 10.
    EXPECT_TRUE(Platform::Testing::ColourNear(at(700, 300), {38, 38, 38, 255}, 10)) << "on the guide";
    EXPECT_TRUE(Platform::Testing::ColourNear(at(700, 330), {0, 0, 0, 255}, 2)) << "beside it";
    action->DragEnd(At({300, 300}));
}

} // namespace
} // namespace Mirabon::Zovudedu::Core::Testing
