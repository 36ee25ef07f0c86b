/*
 * Tests highlight actions by setting the clock by hand and stepping each action to chosen moments,
 * then comparing alpha, material parameters or drawn pixels with the value its tween should have
 * there. A test sets the clock, calls StartAction and then usually steps once without moving time,
 * so that the first tween starts at the known moment. The fixtures add what a group of tests
 * shares: a level with its element graph, a mesh object, or a drawing target for the marker's
 * glow.
 */
#include "game/elements/ElementGraphManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/skins/SkinEltBase.h"
#include "game/foundation/actions/ActionParallel.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/ComboManager.h"
#include "game/proofs/effects/highlights/ActionHSVAlphaFadeIn.h"
#include "game/proofs/effects/highlights/ActionHSVAlphaFadeOut.h"
#include "game/proofs/effects/highlights/ActionHighLightElt.h"
#include "game/proofs/effects/highlights/ActionHighLightElt2.h"
#include "game/proofs/effects/highlights/ActionHighLigthGO.h"
#include "game/proofs/effects/markers/ActionHighlightMacaron.h"
#include "game/proofs/effects/highlights/ActionHightLightLengthOrAngle.h"
#include "game/proofs/effects/lightning/ActionThunder.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Actions;
using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Time;
using Platform::Core::Vector2;
using State = ElementBase::State;

// Steps the action frame by frame (50 a second) up to the time; answers its last step.
bool StepTo(ActionBase& action, double t)
{
    // Shared by every call in the program, so the frame number goes on rising from test to test
    // and no two steps get the same one.
    static int frame = 0;
    bool running = true;
    double now = Time::time();
    do {
        // The last step is cut to land exactly on t. With the clock already at t, min(t + 0.02, t)
        // gives t, so the body still runs one update, which is how the tests make the first update
        // at the start time.
        now = std::min(now + 0.02, t);
        Time::SetForTesting(now, now, ++frame);
        running = action.Update();
    } while (now < t && running);
    return running;
}

class Highlights : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    static std::shared_ptr<ElementLineSegment> Seg(State st)
    {
        return ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{100, 0}, st);
    }
    static float Alpha(const ElementBase& e) { return e.m_SkinBase->GetColorA(); }
};

TEST_F(Highlights, AGoalLineBlinkedTwiceGoesOnOffWithoutTheFadeAndRestsAtAQuarter)
{
    // The count is of single tweens: 2 is one rise and one fall of 0.35 s each.
    auto line = Seg(State::Target);
    // The skin starts at another colour and alpha 0.7, so the white and the 0.25 checked below
    // must come from the action.
    line->SetSkinColor({0.2f, 0.4f, 0.6f, 0.7f});
    ActionHighLightElt blink(line, 2);
    Time::SetForTesting(1.0, 1.0, 50);
    blink.StartAction();
    EXPECT_TRUE(StepTo(blink, 1.0));
    EXPECT_EQ(line->m_SkinBase->GetColor().r, 1.0f) << "white";
    // Each tween of the sequence starts at the frame its predecessor ended: up to
    // one 0.02 s frame later per tween, 0.06 of alpha.
    EXPECT_TRUE(StepTo(blink, 1.175));
    EXPECT_NEAR(Alpha(*line), 0.5f, 0.06f) << "0 -> 1";
    EXPECT_TRUE(StepTo(blink, 1.34));
    EXPECT_NEAR(Alpha(*line), 0.97f, 0.06f);
    EXPECT_TRUE(StepTo(blink, 1.54));
    EXPECT_NEAR(Alpha(*line), 0.5f, 0.06f) << "1 -> 0";
    EXPECT_FALSE(StepTo(blink, 1.8)) << "no fade for a goal line: 0.7 s";
    EXPECT_FLOAT_EQ(Alpha(*line), 0.25f);
}

TEST_F(Highlights, ADrawnLineBlinksThenFadesToItsRestingAlpha)
{
    auto line = Seg(State::Constructed);
    ActionHighLightElt blink(line, 1);
    Time::SetForTesting(1.0, 1.0, 50);
    blink.StartAction();
    EXPECT_TRUE(StepTo(blink, 1.0));
    EXPECT_TRUE(StepTo(blink, 1.349));
    EXPECT_NEAR(Alpha(*line), 1.0f, 0.01f);
    EXPECT_TRUE(StepTo(blink, 1.6));
    // 0.24 s into the fade gives about 0.42; the start can shift by a frame, which the tolerance
    // covers.
    EXPECT_NEAR(Alpha(*line), 1.0f - 0.85f * (0.24f / 0.35f), 0.06f) << "1 -> 0.15";
    EXPECT_FALSE(StepTo(blink, 1.8));
    // The fade stops at 0.15, so the 0.25 here shows that the action sets the resting alpha itself
    // when it ends.
    EXPECT_FLOAT_EQ(Alpha(*line), 0.25f);

    ActionHighLightElt stopped(line, 5);
    stopped.StartAction();
    stopped.Stop();
    EXPECT_EQ(stopped.m_Count, 0);
    EXPECT_FALSE(StepTo(stopped, 1.8)) << "ends at once";
}

// graph is a plain pointer into level and is valid only between SetUp and TearDown; the level goes
// before the base fixture cleans up.
class ContextHighlight : public Highlights {
protected:
    void SetUp() override
    {
        Highlights::SetUp();
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
    }
    void TearDown() override
    {
        level.reset();
        Highlights::TearDown();
    }
    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
};

TEST_F(ContextHighlight, ACarrierLineMarksEveryPieceAndRestoresThemAll)
{
    // Four points and three adjoining segments on one line, which the graph gathers into a single
    // carrier with three pieces.
    for (float x : {0.0f, 100.0f, 200.0f, 300.0f}) {
        graph->AddElt(ElementBase::Make<ElementPoint>(Vector2{x, 0}, State::Constructed), 0, false, false);
    }
    for (float x : {0.0f, 100.0f, 200.0f}) {
        graph->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{x, 0}, Vector2{x + 100, 0}, State::Constructed), 0,
                      false, false);
    }
    auto cargo = std::dynamic_pointer_cast<ElementCargoLine>(graph->GetLCargo().at(0));
    ASSERT_NE(cargo, nullptr);
    const auto pieces = cargo->GetLSubExistingElt<ElementBase>();
    ASSERT_EQ(pieces.size(), 3u);

    ActionHighLightElt2 mark(cargo, -1.0f);
    Time::SetForTesting(1.0, 1.0, 50);
    mark.StartAction();
    EXPECT_TRUE(StepTo(mark, 1.0));
    for (const auto& p : pieces) {
        EXPECT_EQ(p->GetState(), State::Contextible);
        // 8 is m_WidthContextible and 10 the resting width checked after Stop, so a mark that
        // changed nothing would fail.
        EXPECT_EQ(p->m_SkinBase->GetWidth(), 8.0f);
    }
    EXPECT_TRUE(StepTo(mark, 1.2));
    EXPECT_NEAR(Alpha(*pieces[1]), 1.0f, 1e-4f) << "opaque after 0.1 s";
    EXPECT_TRUE(StepTo(mark, 30.0)) << "held until stopped";
    mark.Stop();
    for (const auto& p : pieces) {
        EXPECT_EQ(p->GetState(), State::Constructed);
        EXPECT_EQ(p->m_SkinBase->GetWidth(), 10.0f);
        EXPECT_FLOAT_EQ(Alpha(*p), 0.25f);
    }
    EXPECT_FALSE(StepTo(mark, 30.1));
}

TEST_F(ContextHighlight, ATimedMarkHoldsThenFallsBackToAQuarter)
{
    auto line = Seg(State::Constructed);
    ActionHighLightElt2 mark(line, 1.0f);
    Time::SetForTesting(1.0, 1.0, 50);
    mark.StartAction();
    EXPECT_TRUE(StepTo(mark, 1.0));
    EXPECT_TRUE(StepTo(mark, 1.1));
    EXPECT_TRUE(StepTo(mark, 1.5));
    EXPECT_NEAR(Alpha(*line), 1.0f, 1e-4f);
    EXPECT_TRUE(StepTo(mark, 2.2)) << "the wait is on the fixed clock";
    EXPECT_TRUE(StepTo(mark, 2.375));
    // Rise 0.1 s and hold 1 s put the fall at 2.1, and late frames at about 2.12. At 2.375 that is
    // 0.255 of 0.35 s, so about 0.45.
    EXPECT_NEAR(Alpha(*line), 1.0f - 0.75f * (0.255f / 0.35f), 0.06f) << "1 -> 0.25 from 2.12 on";
    EXPECT_FALSE(StepTo(mark, 2.6));
    mark.EndAction();
    EXPECT_EQ(line->GetState(), State::Constructed);
    EXPECT_FLOAT_EQ(Alpha(*line), 0.25f);
}

// --- meshes of scene objects --------------------------------------------------

class ObjectFades : public Highlights {
protected:
    std::shared_ptr<Platform::Engine::GameObject> Mesh()
    {
        auto go = Platform::Engine::GameObject::Create("MeshPara");
        auto renderer = go->AddComponent<Platform::Render::MeshRenderer>();
        renderer->SetMaterial(std::make_shared<Platform::Render::Material>("Zovudedu/HueShift"));
        return go;
    }
    static float Param(const std::shared_ptr<Platform::Engine::GameObject>& go, const char* name)
    {
        return go->GetComponent<Platform::Render::MeshRenderer>()->material()->GetFloat(name);
    }
};

TEST_F(ObjectFades, AFadeInReachesHalfOpacityAndAFadeOutDestroysTheMesh)
{
    auto go = Mesh();
    ActionHSVAlphaFadeIn in(go);
    Time::SetForTesting(1.0, 1.0, 50);
    in.StartAction();
    EXPECT_TRUE(StepTo(in, 1.0));
    EXPECT_TRUE(StepTo(in, 1.15));
    // Half of 0.3 s, cubed, is 0.125, and times the end value 0.5 this gives 0.0625.
    EXPECT_NEAR(Param(go, "_FactorAlpha"), 0.5f * 0.125f, 1e-3f) << "cubic ease-in";
    EXPECT_FALSE(StepTo(in, 1.31));
    EXPECT_FLOAT_EQ(Param(go, "_FactorAlpha"), 0.5f);

    ActionHSVAlphaFadeOut out(go);
    Time::SetForTesting(1.31, 1.31, 70);
    out.StartAction();
    EXPECT_TRUE(StepTo(out, 1.31));
    EXPECT_TRUE(StepTo(out, 1.46));
    // The fade-out starts from 1 and not from the 0.5 the fade-in left: 1 - 0.125 = 0.875 at half
    // time.
    EXPECT_NEAR(Param(go, "_FactorAlpha"), 1.0f - 0.125f, 1e-3f);
    EXPECT_FALSE(StepTo(out, 1.7));
    // Destruction waits for the end of a frame, so a whole frame of the loop has to pass before
    // the check.
    Platform::Testing::TestLoop loop;
    loop.Step(0.02);
    EXPECT_TRUE(go->IsDestroyed()) << "at the end of the frame";
}

TEST_F(ObjectFades, AnObjectBlinksFiveTimesPerSerieAsLongAsItExists)
{
    auto go = Mesh();
    ActionHighLigthGO blink(go);
    Time::SetForTesting(1.0, 1.0, 50);
    blink.StartAction();
    EXPECT_TRUE(StepTo(blink, 1.0));
    const auto alpha = [&go] {
        return go->GetComponent<Platform::Render::MeshRenderer>()->material()->GetColor("_Color").a;
    };
    // The samples lie on the ends of tweens, 1.0 + 0.35 and 1.35 + 0.35, where alpha is at a
    // limit.
    EXPECT_TRUE(StepTo(blink, 1.35));
    EXPECT_NEAR(alpha(), 1.0f, 0.01f);
    EXPECT_TRUE(StepTo(blink, 1.7));
    EXPECT_NEAR(alpha(), 0.0f, 0.01f);
    EXPECT_TRUE(StepTo(blink, 4.6)) << "a new serie after 3.5 s";
    // The test and the action still hold the object, so the action must end because IsDestroyed
    // answers true, not because of a null pointer.
    Platform::Engine::World::Destroy(go.get());
    Platform::Engine::World::Reset();
    EXPECT_FALSE(StepTo(blink, 4.7));
}

TEST_F(ObjectFades, ALengthFlashesToFullBrightnessAndFallsBackToItsValue)
{
    auto length = ElementBase::Make<ElementLength>(Vector2{0, 0}, Vector2{100, 0}, State::Starter, false);
    length->m_HSV.v = 40.0f;
    auto go = Mesh();
    // The flash finds its material through the element's skin, so the mesh has to be tied to that
    // skin first.
    go->AddComponent<Mirabon::Zovudedu::Skins::Fx::SkinMeshEltBaseBehaviour>()->SetSkin(length->m_SkinBase);
    ActionHightLightLengthOrAngle flash(length, 1.0f);
    Time::SetForTesting(1.0, 1.0, 50);
    flash.StartAction();
    EXPECT_TRUE(StepTo(flash, 1.0));
    EXPECT_TRUE(StepTo(flash, 1.02));
    EXPECT_NEAR(Param(go, "_DecalValue"), 1.0f, 0.02f) << "up in 0.01 s";
    EXPECT_TRUE(StepTo(flash, 1.52));
    // The fall runs from 1 to 40 / 100 = 0.4, so half of it is 1 - 0.5 * 0.6 = 0.7.
    EXPECT_NEAR(Param(go, "_DecalValue"), 0.7f, 0.03f) << "halfway back";
    EXPECT_FALSE(StepTo(flash, 2.1));
    EXPECT_FLOAT_EQ(Param(go, "_DecalValue"), 0.4f);
}

// --- the marker's selection --------------------------------------------------

class MarkerGlow : public Mirabon::Zovudedu::Testing::GuiDrawingFixture {
protected:
    MarkerGlow() : GuiDrawingFixture(256) { Mirabon::Zovudedu::Utilities::ColorManager::Init(); }
};

TEST_F(MarkerGlow, TheMarkerSwellsAndAWhiteGlowFadesOutOverThreeSeconds)
{
    Time::SetForTesting(1.0, 1.0, 50);
    auto mac = ElementBase::Make<ElementMacaron>(Vector2{512, 384}, Vector2{1, 0});
    mac->Draw();
    // The character goes from both the manager and the marker, so that it cannot colour the pixel
    // read below.
    Characters::ElementCharacterManager::Instance().RemoveCharacter(mac->m_Character);
    mac->m_Character = nullptr;
    auto glow = std::make_shared<ActionHighlightMacaron>(mac);
    glow->StartAction();
    EXPECT_TRUE(StepTo(*glow, 1.0));
    EXPECT_NEAR(mac->m_FxZoom.x, 1.3f, 0.02f);
    EXPECT_NEAR(mac->m_FxZoom.y, 1.15f, 0.01f);
    EXPECT_TRUE(glow->IsRunning());

    // The glow's centre: three white discs of 25, 35 and 50 % over black.
    glow->OnGUI();
    const Vector2 c = Mirabon::Zovudedu::Utilities::GUIUtility::AdaptRealToScreen(mac->m_Pnt);
    // The discs leave 75, 65 and 50 % of what lies beneath, so 0.24 of the black remains and the
    // grey is 192.
    const auto grey = static_cast<std::uint8_t>(255.0f * (1.0f - 0.75f * 0.65f * 0.5f));
    EXPECT_TRUE(
        Platform::Testing::ColourNear(At(static_cast<int>(c.x), static_cast<int>(c.y)), {grey, grey, grey, 255}, 6));

    EXPECT_TRUE(StepTo(*glow, 3.9));
    EXPECT_FALSE(StepTo(*glow, 4.01)) << "3 s without a bolt";
    EXPECT_EQ(mac->m_FxZoom, Vector2(1, 1));
    EXPECT_FALSE(glow->IsRunning());
    // The target is wiped first, or the glow drawn earlier would still be there.
    Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
    glow->OnGUI();
    EXPECT_TRUE(Platform::Testing::ColourNear(At(static_cast<int>(c.x), static_cast<int>(c.y)), {0, 0, 0, 255}, 0))
        << "nothing drawn once it ended";
}

// Half a second in, the glow would have run on to 4.0, so the false answer comes from the abort.
TEST_F(MarkerGlow, AnAbortedSelectionStopsAtOnce)
{
    Time::SetForTesting(1.0, 1.0, 50);
    auto mac = ElementBase::Make<ElementMacaron>(Vector2{512, 384}, Vector2{1, 0});
    auto glow = std::make_shared<ActionHighlightMacaron>(mac);
    glow->StartAction();
    EXPECT_TRUE(StepTo(*glow, 1.5));
    glow->Abort();
    EXPECT_TRUE(glow->IsAborted());
    EXPECT_FALSE(StepTo(*glow, 1.6));
}

// Call it after StartAction, which is expected to fill m_ActP; a marker without a bolt gives an
// empty list.
std::vector<std::shared_ptr<ActionThunder>> Bolts(const ActionHighlightMacaron& glow)
{
    std::vector<std::shared_ptr<ActionThunder>> bolts;
    for (const auto& child : glow.m_ActP->children()) {
        if (auto bolt = std::dynamic_pointer_cast<ActionThunder>(child)) {
            bolts.push_back(bolt);
        }
    }
    return bolts;
}

TEST_F(MarkerGlow, AMarkerOfTheShapeContextGetsABoltFromTheFaceThatFollowsItUntilAborted)
{
    Time::SetForTesting(1.0, 1.0, 50);
    auto shape = ElementBase::Make<ElementShapeTriBase>(Vector2{100, 100}, Vector2{300, 100}, Vector2{200, 300},
                                                        State::Constructed);
    // The centre is 150 + 100 / 2 = 200 and 150 + 60 / 2 = 180, the bolt's start expected below.
    shape->m_RctFace = Platform::Core::Rect(150, 150, 100, 60);
    auto mac = ElementBase::Make<ElementMacaron>(Vector2{400, 100}, Vector2{1, 0});
    mac->SetGroupID(3);
    auto stranger = ElementBase::Make<ElementMacaron>(Vector2{400, 300}, Vector2{1, 0});
    // The action is given only the marker, so it finds this context through shared state. A bolt
    // needs a shape among the current elements and the marker among the filtered ones; the cases
    // at the end take away one of these at a time.
    Mirabon::Zovudedu::Core::Proofs::ComboManager proofs;
    auto& context = *proofs.contextManager;
    context.contextDefine = true;
    context.currentContextElements = {shape};
    context.filteredElements = {mac};

    auto glow = std::make_shared<ActionHighlightMacaron>(mac);
    glow->StartAction();
    const auto bolts = Bolts(*glow);
    ASSERT_EQ(bolts.size(), 1u);
    const auto& bolt = bolts.front();
    EXPECT_EQ(bolt->m_Pnt1, Vector2(200, 180)) << "from the centre of the shape's face";
    EXPECT_EQ(bolt->m_Pnt2, mac->m_Pnt);
    EXPECT_FLOAT_EQ(bolt->m_Duration, 3.0f);
    EXPECT_TRUE(bolt->m_FadeOut);
    EXPECT_FLOAT_EQ(bolt->m_FadeOutDuration, 0.3f);
    EXPECT_FLOAT_EQ(bolt->m_SnapAlpha, 0.0f);
    EXPECT_FALSE(bolt->m_PlaySound);
    const auto tint = ActionThunder::GetColorRGBFromHSV(mac->m_HSV, 1.0f);
    EXPECT_EQ(bolt->m_BeamTintColor, tint);
    // The glow keeps its own alpha, 0.
    EXPECT_EQ(bolt->m_SnapTintColor, Platform::Core::Color(tint.r, tint.g, tint.b, 0.0f));

    EXPECT_TRUE(StepTo(*glow, 1.5));
    // The marker lies at y = 100 with direction (1, 0), and the move to (470, 120) keeps only the
    // x part.
    mac->SetPos({470, 120});
    EXPECT_TRUE(StepTo(*glow, 1.6));
    EXPECT_EQ(bolt->m_Pnt2, Vector2(470, 100)) << "the bolt's end stays on the dragged marker";
    // Without a bolt the glow would end at 1.0 + 3.0 = 4.0.
    EXPECT_TRUE(StepTo(*glow, 4.5)) << "with a bolt it runs on past 3 s";
    glow->Abort();
    EXPECT_FALSE(StepTo(*glow, 4.6));

    // A marker the context does not offer, or no shape context, gets no bolt.
    auto other = std::make_shared<ActionHighlightMacaron>(stranger);
    other->StartAction();
    EXPECT_TRUE(Bolts(*other).empty());
    // The marker is still offered, but the current element is no shape.
    context.currentContextElements = {mac};
    context.filteredElements = {mac};
    auto noShape = std::make_shared<ActionHighlightMacaron>(mac);
    noShape->StartAction();
    EXPECT_TRUE(Bolts(*noShape).empty());
}

} // namespace
