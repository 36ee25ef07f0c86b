// The characters of each shape kind and of the direction marker: their states,
// what they wear behind the face (firefly, hooks, wing) and where, and drawing it
// through the real GUI pass into a render texture.
#include "game/elements/characters/ElementCharacterIso.h"
#include "game/elements/characters/ElementCharacterMac.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/ElementCharacterSquare.h"
#include "game/elements/characters/ElementCharacterTrapeze.h"
#include "game/elements/characters/ElementCharacterTriRect.h"
#include "game/elements/characters/behaviour/CharacterBehaviourDanceMac.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateIdle.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateInteractMac.h"
#include "game/elements/characters/behaviour/CharacterBehaviourStateSleep.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/elements/shapes/ElementShapeQuadTrapeze.h"
#include "game/elements/shapes/ElementShapeTriIso.h"
#include "game/elements/shapes/ElementShapeTriRect.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using namespace Mirabon::Zovudedu::Core::Elements::Characters;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Render::Texture;
using Platform::Testing::ColourNear;
using State = ElementBase::State;
using StateName = Behaviour::CharacterBehaviour::StateName;

// Colours read back through the render texture keep within this of what was drawn.
constexpr int kTolerance = 8;

std::shared_ptr<Texture> Solid(int w, int h, Color32 c)
{
    // One flat colour makes a read-back pixel tell which picture was drawn there, wherever in the
    // picture it falls.
    auto t = Texture::Create(w, h);
    t->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(w * h), c));
    t->Apply();
    return t;
}

// Apex at the offset, face rectangle (100, 100, 300, 300) moved by it.
std::shared_ptr<ElementShapeTriIso> IsoWithApexAt(Vector2 o = {0, 0})
{
    // The second corner is the apex: the two sides from it are each about 412.3 long, the third
    // about 424.3. The face rectangle is then overwritten by hand to give round numbers, which has
    // to happen before a character is built, since its constructor reads the rectangle.
    auto shape =
        ElementBase::Make<ElementShapeTriIso>(o + Vector2{400, 100}, o, o + Vector2{100, 400}, State::Constructed);
    shape->m_RctFace = Rect(o.x + 100, o.y + 100, 300, 300);
    return shape;
}

// Parallel sides A-B (400 long) and C-E (240 long).
std::shared_ptr<ElementShapeQuadTrapeze> Trapezium()
{
    return ElementBase::Make<ElementShapeQuadTrapeze>(Vector2{100, 300}, Vector2{500, 300}, Vector2{420, 500},
                                                      Vector2{180, 500}, State::Constructed);
}

// A marker drawn once: its first draw gives it its face.
std::shared_ptr<ElementMacaron> DrawnMarker(Vector2 at, Vector2 direction, int group)
{
    // The group has to be set before the draw: the face copies the marker's group id in its
    // constructor, and later changes on the marker do not reach that copy.
    auto mac = ElementBase::Make<ElementMacaron>(at, direction);
    mac->SetGroupID(group);
    mac->Draw();
    return mac;
}

class CharacterKinds : public Mirabon::Zovudedu::Testing::GameStateTest {};

TEST_F(CharacterKinds, ShapeFacesRegisterFiveStatesAndStartAsleepTheMarkersIdlesWithThree)
{
    const auto square = ElementBase::Make<ElementShapeQuadSquare>(Vector2{0, 0}, Vector2{200, 0}, Vector2{200, 200},
                                                                  Vector2{0, 200}, State::Constructed);
    // The faces refer to their elements only weakly, so this loop relies on nothing but what the
    // constructors registered.
    for (const std::shared_ptr<ElementCharacterBase>& face :
         {std::shared_ptr<ElementCharacterBase>(std::make_shared<ElementCharacterSquare>(square)),
          std::shared_ptr<ElementCharacterBase>(std::make_shared<ElementCharacterTrapeze>(Trapezium()))}) {
        const auto& states = face->GetBehavior()->m_StateDictionary;
        EXPECT_EQ(states.size(), 5u);
        // Together with the size of five, finding each of these names proves that no other state
        // is registered.
        for (const StateName name :
             {StateName::Sleeping, StateName::Idle, StateName::Interact, StateName::JumpToPos, StateName::JumpWin}) {
            EXPECT_TRUE(states.contains(name)) << Behaviour::CharacterBehaviour::ToString(name);
        }
        // The class of the current state is checked and not just its name, because a name does not
        // fix the behaviour: the marker below registers an idle state under Sleeping.
        EXPECT_NE(dynamic_cast<Behaviour::CharacterBehaviourStateSleep*>(face->GetBehavior()->GetCurrentState()),
                  nullptr)
            << "asleep at first";
        EXPECT_FLOAT_EQ(face->m_EyeWidth, 8.0f);
    }

    const auto mac = DrawnMarker({300, 300}, {1, 0}, 2);
    const auto face = std::dynamic_pointer_cast<ElementCharacterMac>(mac->GetCharacter());
    ASSERT_NE(face, nullptr) << "the marker wears its own face";
    EXPECT_EQ(face->GetAssetPath(), "Skin/ShapesHead/inZeGame/Macaron/");
    EXPECT_TRUE(face->m_TexBody && face->m_TexEye && face->m_TexPupil && face->m_TexWing) << "our pictures";
    const auto& states = face->GetBehavior()->m_StateDictionary;
    ASSERT_EQ(states.size(), 3u);
    // Under the name Sleeping the marker holds the idle state. Comparing the current state with
    // this same entry by pointer, further down, shows that it idles from its construction on.
    EXPECT_TRUE(dynamic_cast<Behaviour::CharacterBehaviourStateIdle*>(states.at(StateName::Sleeping).get()));
    EXPECT_TRUE(dynamic_cast<Behaviour::CharacterBehaviourDanceMac*>(states.at(StateName::DanceMac).get()));
    EXPECT_TRUE(dynamic_cast<Behaviour::CharacterBehaviourStateInteractMac*>(states.at(StateName::Interact).get()));
    EXPECT_EQ(face->GetBehavior()->GetCurrentState(), states.at(StateName::Sleeping).get()) << "idling from the start";
    EXPECT_EQ(face->m_GroupID, 2);
    EXPECT_EQ(face->m_Material, mac->GetMaterial()) << "the body takes the marker's group colour";
    EXPECT_TRUE(ElementCharacterManager::Instance().ShowCharacterOnTop(mac.get())) << "registered";
}

TEST_F(CharacterKinds, TheTrianglesFireflyHangsAThirdOfTheWayFromTheirSpecialCorner)
{
    // The face keeps only a weak reference to the shape passed here, so the values checked below
    // are those its constructor stored.
    const ElementCharacterIso iso(IsoWithApexAt());
    // With the apex at the origin each value is 0.33 of the face rectangle's: 0.33 * 100 = 33 for
    // the position and 0.33 * 300 = 99 for the size. The thread's far end is the firefly's centre,
    // 33 + 99 / 2 = 82.5.
    EXPECT_NEAR(iso.m_RFirefly.x, 33.0f, 1e-3f);
    EXPECT_NEAR(iso.m_RFirefly.y, 33.0f, 1e-3f);
    EXPECT_NEAR(iso.m_RFirefly.width, 99.0f, 1e-3f);
    EXPECT_NEAR(iso.m_RFirefly.height, 99.0f, 1e-3f);
    EXPECT_EQ(iso.m_PntQueue1, Vector2(250, 250)) << "tied to the face's centre";
    EXPECT_NEAR(iso.m_PntQueue2.x, 82.5f, 1e-3f);
    EXPECT_NEAR(iso.m_PntQueue2.y, 82.5f, 1e-3f);

    // The right triangle pulls it from its right-angle corner.
    auto right =
        ElementBase::Make<ElementShapeTriRect>(Vector2{400, 0}, Vector2{400, 300}, Vector2{0, 300}, State::Constructed);
    right->m_RctFace = Rect(100, 100, 200, 100);
    const ElementCharacterTriRect face(right);
    // The right angle is at (400, 300), beyond the face rectangle's origin, so the steps are
    // negative: x is 400 - 99 = 301 and y is 300 - 66 = 234. The size shrinks by the same factor,
    // from 200 by 100 to 66 by 33.
    EXPECT_NEAR(face.m_RFirefly.x, 400.0f + 0.33f * (100.0f - 400.0f), 1e-3f);
    EXPECT_NEAR(face.m_RFirefly.y, 300.0f + 0.33f * (100.0f - 300.0f), 1e-3f);
    EXPECT_NEAR(face.m_RFirefly.width, 66.0f, 1e-3f);
    EXPECT_NEAR(face.m_RFirefly.height, 33.0f, 1e-3f);
}

TEST_F(CharacterKinds, TheTrapeziumsHooksAreAQuarterOfItsShorterParallelSideWide)
{
    const ElementCharacterTrapeze face(Trapezium());
    ASSERT_TRUE(face.m_TexMacaron) << "our hook picture";
    // The height is derived from the loaded picture, so the check holds for a hook picture of any
    // proportions; only the width, 240 / 4 = 60, is fixed by the trapezium.
    const float ratio =
        static_cast<float>(face.m_TexMacaron->height()) / static_cast<float>(face.m_TexMacaron->width());
    for (const Rect hook : {face.m_RMacaron1, face.m_RMacaron2}) {
        EXPECT_NEAR(hook.width, 60.0f, 1e-3f);
        EXPECT_NEAR(hook.height, 60.0f * ratio, 1e-3f);
    }
    // The sides run from (100, 300) to (500, 300) and from (420, 500) to (180, 500), so both
    // middles have x 300. The second side runs the other way, which is why the angles below are
    // compared modulo 180.
    EXPECT_EQ(face.m_PntQueue1, Vector2(300, 300)) << "the middle of the first parallel side";
    EXPECT_EQ(face.m_PntQueue2, Vector2(300, 500));
    EXPECT_EQ(face.m_RMacaron1.center(), face.m_PntQueue1);
    // Each hook lies along its side, whichever way the corners run.
    EXPECT_NEAR(std::fmod(std::fabs(face.m_AlphaMacaron1), 180.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(std::fmod(std::fabs(face.m_AlphaMacaron2), 180.0f), 0.0f, 1e-4f);
    // Only the bounds of these values are checked, on both sides of zero; the second pair has to
    // stay within a quarter of the first pair's bound.
    for (const float tempo : {face.RandomTempo11, face.RandomTempo21}) {
        EXPECT_LE(std::fabs(tempo), 0.1f);
    }
    for (const float tempo : {face.RandomTempo12, face.RandomTempo22}) {
        EXPECT_LE(std::fabs(tempo), 0.025f);
    }
}

TEST_F(CharacterKinds, TheMarkersFaceTurnsAlongItsLineAndFollowsItsDrawnRectangle)
{
    struct Case {
        Vector2 direction;
        float orientation;
        float wing;
    };
    // Opposite directions share a wing angle. Orientations 0 and 180 become 90 and 270, fold to 90
    // and end at 180; orientations 90 and -90 become 180 and 0, fold to 0 and end at 90.
    for (const Case c : {Case{{1, 0}, 0.0f, 180.0f}, Case{{0, 1}, 90.0f, 90.0f}, Case{{-1, 0}, 180.0f, 180.0f},
                         Case{{0, -1}, -90.0f, 90.0f}}) {
        const auto mac = DrawnMarker({300, 300}, c.direction, 1);
        const auto face = std::dynamic_pointer_cast<ElementCharacterMac>(mac->GetCharacter());
        ASSERT_NE(face, nullptr);
        EXPECT_NEAR(face->m_Orientation, c.orientation, 1e-3f);
        EXPECT_NEAR(face->WingAngle(), c.wing, 1e-3f);
    }

    const auto mac = DrawnMarker({300, 300}, {1, 0}, 1);
    const auto face = std::dynamic_pointer_cast<ElementCharacterMac>(mac->GetCharacter());
    ASSERT_NE(face, nullptr);
    face->Update();
    EXPECT_EQ(face->m_RBody, mac->GetDrawRect());
    EXPECT_EQ(face->m_BodyGravity, mac->GetDrawRect().center()) << "it scales about its middle";
    EXPECT_EQ(face->m_EyeCenter, mac->GetDrawRect().center());
    // A marker effect swells the marker: the face swells with it, in any state.
    mac->m_FxZoom = {1.3f, 1.15f};
    // The update steps whichever state is current and then takes the body from the marker again,
    // so a dancing face still has to match the marker's rectangle exactly.
    face->GetBehavior()->GoToState(StateName::DanceMac);
    face->Update();
    EXPECT_EQ(face->m_RBody, mac->GetDrawRect());
    EXPECT_NEAR(face->m_RBody.width, 1.3f * mac->m_Rct.width, 1e-3f);
    // The marker's line is horizontal through (300, 300), and the requested point is 10 units off
    // it. The expected centre takes x 420 from the request but keeps y 300.
    mac->SetPos({420, 310});
    mac->Draw();
    face->Update();
    EXPECT_EQ(face->m_RBody.center(), Vector2(420, 300)) << "it follows the marker along its line";
    // Without the asset roots no body texture loads: fail here rather than read through it.
    ASSERT_NE(face->m_TexBody, nullptr);
    // The ratio comes from the widths alone, so of the zoom still in force only the 1.3 enters it,
    // not the 1.15.
    EXPECT_FLOAT_EQ(face->m_SizeRatio, face->m_RBody.width / static_cast<float>(face->m_TexBody->width()));
}

// --- drawing -----------------------------------------------------------------------------

class CharacterKindsDrawing : public Mirabon::Zovudedu::Testing::GuiDrawingFixture {
protected:
    // Board units are screen pixels here: the shapes' corners all fit.
    CharacterKindsDrawing() : GuiDrawingFixture(600) {}
    // Checks are written in board units and converted here, with the fraction cut off to reach a
    // pixel. Sample points should therefore stay well inside or outside a shape, not on its edge.
    Color32 AtBoard(Vector2 board) const
    {
        const Vector2 p = GUIUtility::AdaptRealToScreen(board);
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // Wipes what the previous draw left, which a later check could otherwise mistake for new
    // output, and makes the target active again so that the next draw lands in it.
    void Clear()
    {
        Platform::Render::Graphics::Blit(Texture::Black(), target);
        Platform::Render::RenderTexture::SetActive(target);
    }
};

TEST_F(CharacterKindsDrawing, TheMarkersWingUnfoldsBehindItsBodyAndFoldsDuringABeat)
{
    const Color32 red{255, 0, 0, 255};
    const Color32 green{0, 255, 0, 255};
    const Color32 black{0, 0, 0, 255};
    Time::SetForTesting(1.0, 1.0, 50);
    // The position is converted from the screen, which puts the marker's centre at pixel (128,
    // 128) whatever the board's zoom.
    const auto mac = DrawnMarker(GUIUtility::AdaptScreenToReal({128, 128}), {1, 0}, 1);
    // Four times the size, so that the face covers many pixels.
    mac->m_FxZoom = {4, 4};
    const auto face = std::dynamic_pointer_cast<ElementCharacterMac>(mac->GetCharacter());
    ASSERT_NE(face, nullptr);
    // Only the body's lower-right quarter is opaque; the wing shows where the body is clear.
    auto body = Texture::Create(8, 8);
    std::vector<Color32> pixels(64, Color32(0, 0, 0, 0));
    // Pixel rows count from the bottom, so y 0 to 3 with x 4 to 7 is the lower-right quarter,
    // while on the board y grows downwards. That is why red is expected at a positive x and y
    // offset from the centre.
    for (int y = 0; y < 4; ++y) {
        for (int x = 4; x < 8; ++x) {
            pixels[static_cast<std::size_t>(y * 8 + x)] = red;
        }
    }
    body->SetPixels32(pixels);
    body->Apply();
    face->m_TexBody = body;
    face->m_TexEye = nullptr;
    face->m_TexPupil = nullptr;
    face->m_TexWing = Solid(8, 8, green);
    // Replacing the default pictures does not change the current ones; these calls copy them over,
    // including the null eye and pupil that keep the face from covering the samples.
    face->SetDefaultTexBody();
    face->SetDefaultTexEye();
    face->SetDefaultTexPupil();
    // DrawBehind passes this material to the wing's draw call too, so clearing it keeps the
    // marker's group material out of the sampled colours.
    face->m_Material = nullptr;
    face->m_GlobalScale = {1, 1};
    face->Update();
    // The update steps the behaviour, so the scale is set back to one afterwards; the sample
    // points assume an unscaled face.
    face->m_GlobalScale = {1, 1};
    const Rect r = face->m_RBody;
    const Vector2 c = r.center();
    const float b = r.width / 3.0f;

    // Between beats: a wing b wide and b high, turned half round, to the upper left.
    face->m_TimeToFlap = 10.0f;
    face->m_TimeLengthToFlap = 1.0f;
    face->Draw();
    EXPECT_TRUE(ColourNear(AtBoard(c + Vector2{-0.8f * b, -0.8f * b}), green, kTolerance)) << "the wing";
    EXPECT_TRUE(ColourNear(AtBoard(c + Vector2{0.3f * r.width, 0.3f * r.width}), red, kTolerance)) << "the body";
    EXPECT_TRUE(ColourNear(AtBoard(c + Vector2{0.3f * r.width, -0.3f * r.width}), black, kTolerance))
        << "nothing in front of the wing's root";

    // In a beat where cos(30 T) is -1 the wing is folded to a fifth of its width.
    const double t = 31.0 * std::numbers::pi / 30.0;
    Time::SetForTesting(t, t, 51);
    face->m_TimeToFlap = static_cast<float>(t) + 0.5f;
    Clear();
    face->Draw();
    EXPECT_TRUE(ColourNear(AtBoard(c + Vector2{-0.8f * b, -0.8f * b}), black, kTolerance)) << "folded";
    EXPECT_TRUE(ColourNear(AtBoard(c + Vector2{-0.1f * b, -0.8f * b}), green, kTolerance)) << "the folded wing";

    // At the beat's end the next one is set 2 to 5 s on, 0.4 to 0.8 s long.
    Time::SetForTesting(t + 0.5, t + 0.5, 52);
    face->Draw();
    EXPECT_GE(face->m_TimeToFlap, static_cast<float>(t) + 0.5f + 2.0f - 1e-3f);
    EXPECT_LE(face->m_TimeToFlap, static_cast<float>(t) + 0.5f + 5.0f + 1e-3f);
    EXPECT_GE(face->m_TimeLengthToFlap, 0.4f - 1e-4f);
    EXPECT_LE(face->m_TimeLengthToFlap, 0.8f + 1e-4f);

    // Without a wing picture there is no wing.
    face->m_TexWing = nullptr;
    // An end at 100 s keeps this draw outside any beat. A wing would then have its full width and
    // cover the sample, so black means that none was drawn and not that it was folded.
    face->m_TimeToFlap = 100.0f;
    Clear();
    face->Draw();
    EXPECT_TRUE(ColourNear(AtBoard(c + Vector2{-0.8f * b, -0.8f * b}), black, kTolerance));
}

TEST_F(CharacterKindsDrawing, TheFireflyBlinksBetweenItsPicturesOnAWhiteThread)
{
    const Color32 yellow{255, 255, 0, 255};
    const Color32 blue{0, 0, 255, 255};
    const Color32 white{255, 255, 255, 255};
    // Where the board shows on this screen.
    ElementCharacterIso face(IsoWithApexAt({250, 120}));
    // The pictures can be swapped after construction, because the layout was computed from the
    // shape alone.
    face.m_TexFirefly1 = Solid(4, 4, yellow);
    face.m_TexFirefly2 = Solid(4, 4, blue);
    face.m_TexQueue = Solid(4, 4, white);
    const Vector2 firefly = face.m_RFirefly.center();
    const Vector2 middle = (face.m_PntQueue1 + face.m_PntQueue2) * 0.5f;

    // The pictures alternate every 0.1 s, a cycle of 0.2 s. Time 1.02 is 0.02 s into a cycle and
    // shows the first picture; 1.15 is 0.15 s in and shows the second.
    Time::SetForTesting(1.02, 1.02, 10);
    face.DrawBehind();

    EXPECT_TRUE(ColourNear(AtBoard(firefly), yellow, kTolerance)) << "the first picture in the first 0.1 s";
    EXPECT_TRUE(ColourNear(AtBoard(middle), white, kTolerance)) << "the thread";
    // The thread is about 237 long and so about 24 thick, 12 to each side. The sample lies about
    // 35 away at right angles to it.
    EXPECT_TRUE(ColourNear(AtBoard(middle + Vector2{25.0f, -25.0f}), {0, 0, 0, 255}, kTolerance))
        << "a tenth of its length thick, no more";
    Time::SetForTesting(1.15, 1.15, 11);
    Clear();
    face.DrawBehind();
    EXPECT_TRUE(ColourNear(AtBoard(firefly), blue, kTolerance)) << "the second picture the next 0.1 s";
}

TEST_F(CharacterKindsDrawing, TheTrapeziumsHooksSwayOverTheMiddlesOfItsParallelSides)
{
    const Color32 blue{0, 0, 255, 255};
    ElementCharacterTrapeze face(Trapezium());
    // The hooks' rectangles were already sized from the loaded picture, so this replacement
    // changes their colour but not their size.
    face.m_TexMacaron = Solid(8, 4, blue);
    face.m_TexQueue = Solid(4, 4, {255, 255, 255, 255});
    // Several moments are sampled because the hooks move. At 60 wide, a sway of 0.4 is 24 units,
    // which leaves 6 units of the half width of 30 over the side's middle.
    for (const double t : {1.0, 2.7, 4.1}) {
        Time::SetForTesting(t, t, static_cast<int>(t * 50));
        Clear();
        face.DrawBehind();
        // A sway of at most 0.4 of a hook's width keeps the side's middle under it.
        EXPECT_TRUE(ColourNear(AtBoard(face.m_PntQueue1), blue, kTolerance)) << "at " << t;
        EXPECT_TRUE(ColourNear(AtBoard(face.m_PntQueue2), blue, kTolerance)) << "at " << t;
        // This point is at y 260, outside the trapezium, which spans y 300 to 500. Black there
        // shows that the first hook does not reach 40 units across its side.
        EXPECT_TRUE(ColourNear(AtBoard(face.m_PntQueue1 + Vector2{0.0f, -40.0f}), {0, 0, 0, 255}, kTolerance))
            << "a hook lies along its side";
    }
}

} // namespace
