/*
 * Draws an element graph into a small off-screen target and reads pixels back to check veils,
 * layer order, editor labels and visibility switches. The fixture builds a level, borrows its
 * graph, and helpers put flat coloured squares in the element list, so the colour left at a pixel
 * tells which element was drawn last there. Tests set the mode, veil values or switches first,
 * then call Draw, then sample pixels or element flags. Managers and the engine world are shared
 * between tests, so they are reset around each use, and static or borrowed state is put back
 * before a test ends.
 */
#include "game/elements/ElementGraphManager.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/ElementMacaronManager.h"
#include "game/elements/cargo/ElementCargoLine.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementArea.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/SkinPntBase.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/drawing/DrawUtility.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/foundation/input/MouseController.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Skins::SkinPntBase;
using Mirabon::Zovudedu::Utilities::DrawUtility;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using State = ElementBase::State;

// A point look that fills a square in one colour, so that the order of the
// points' drawing shows in the pixels.
class SquareSkin : public SkinPntBase {
public:
    explicit SquareSkin(Color c) : m_Fill(c) {}
    // The square is centred on the position and the second argument is ignored: a point at (20,
    // 20) fills 16 to 24 on both axes, so a sample at the point's own place lies well inside it.
    void Draw(Vector2 position, Vector2) override
    {
        DrawUtility::DrawRect(Rect(position.x - 4, position.y - 4, 8, 8), m_Fill, DrawUtility::AdaptMode::No);
    }
    Color m_Fill;
};

// An element of no special kind (drawn with the lines and shapes) that fills a
// square while it is shown.
class SquareElt : public ElementBase {
public:
    // The place is the centre of the square, as with SquareSkin, so squares of both kinds given
    // the same place cover each other exactly.
    SquareElt(Vector2 p, Color c) : m_At(p), m_Fill(c) {}
    void Draw() override
    {
        // The element honours its own flag here, which is what lets a test see in the pixels that
        // a switch has hidden it.
        if (m_DrawElt) {
            DrawUtility::DrawRect(Rect(m_At.x - 4, m_At.y - 4, 8, 8), m_Fill, DrawUtility::AdaptMode::No);
        }
    }
    Vector2 m_At;
    Color m_Fill;
};

// Owns a fresh level for each test and offers the helpers that fill its graph and judge the
// pixels.
class GraphDrawing : public Mirabon::Zovudedu::Testing::GuiDrawingFixture {
protected:
    GraphDrawing()
    {
        // The shared managers are reset before the level is built, so nothing the level picks up
        // from them stems from an earlier test.
        Reset();
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
    }
    ~GraphDrawing() override
    {
        // The level goes first, while the managers it was built with still exist; only then are
        // these reset for the next test.
        level.reset();
        Reset();
    }
    static void Reset()
    {
        SkinManager::ResetInstance();
        Characters::ElementCharacterManager::ResetInstance();
        Mirabon::Zovudedu::Core::Display::ShapeManager::ResetInstance();
        Platform::Core::Time::Reset();
    }

    // Lays a white ground over the whole target. A black veil shows only on something bright, and
    // on white the grey that remains is the veil's visibility times 255.
    void PaintWhite() const
    {
        Platform::Gui::GUI::DrawTexture(Rect(0, 0, static_cast<float>(m_Size), static_cast<float>(m_Size)),
                                        Platform::Render::Texture::White());
    }
    // A plain point in the graph that draws as a square of the colour.
    std::shared_ptr<ElementPoint> Square(Vector2 at, State st, Color c)
    {
        // The look is set by hand and the point is pushed straight into the list, without AddElt,
        // so list order is exactly the order of the calls and the square keeps the colour asked
        // for.
        auto p = ElementBase::Make<ElementPoint>(at, st);
        p->m_SkinBase = std::make_shared<SquareSkin>(c);
        p->LastSkin = SkinManager::Instance().GetStyle();
        graph->elements.push_back(p);
        return p;
    }
    std::shared_ptr<SquareElt> Other(Vector2 at, Color c)
    {
        auto e = ElementBase::Make<SquareElt>(at, c);
        graph->elements.push_back(e);
        return e;
    }
    // Allows 8 steps per channel for rounding and blending, so half of white passes as 127 or 128.
    // Alpha is not compared.
    static bool Near(Color32 px, int r, int g, int b)
    {
        return std::abs(px.r - r) <= 8 && std::abs(px.g - g) <= 8 && std::abs(px.b - b) <= 8;
    }

    // Owns the graph that the raw pointer below refers to, so that pointer is valid only while the
    // level lives.
    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
};

// --- veils --------------------------------------------------------------------

TEST_F(GraphDrawing, FrontVeilCoversTheBoardByOneMinusItsVisibility)
{
    // One veil setting and the grey that a white ground should show through it.
    struct Case {
        float visibility;
        int grey;
    };
    // White times visibility gives the expected grey: 0.5 * 255 = 127.5, taken as 128, while 0
    // gives black and 1 leaves the white untouched.
    for (const Case c : {Case{0.0f, 0}, Case{0.5f, 128}, Case{1.0f, 255}}) {
        SCOPED_TRACE(c.visibility);
        PaintWhite();
        auto green = Other({64, 64}, {0, 1, 0, 1});
        graph->alphaForeground = c.visibility;
        graph->Draw();
        // These places lie outside the green square, which spans 60 to 68, so they show the veiled
        // ground alone.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{127, 127}, std::pair{20, 100}}) {
            EXPECT_TRUE(Near(At(x, y), c.grey, c.grey, c.grey)) << x << "," << y;
        }
        // The green channel fades just as the ground does, to (0, 128, 0) at one half. Were the
        // element drawn over the veil, it would stay at 255 in every case.
        EXPECT_TRUE(Near(At(64, 64), 0, c.grey, 0)) << "the elements lie under the veil";
        // The level is shared by the cases, so the square is removed or each pass would add
        // another.
        graph->elements.clear();
    }
}

TEST_F(GraphDrawing, WithoutElementsOnlyTheBackVeilIsDrawn)
{
    PaintWhite();
    Other({64, 64}, {0, 1, 0, 1});
    Square({20, 20}, State::Target, {0, 0, 1, 1});
    graph->drawElement = false;
    graph->alphaBackGround = 0.5f;
    // A front veil of visibility 0 would turn everything black, so the expected 128 can only come
    // from the back veil drawn by itself.
    graph->alphaForeground = 0.0f;
    graph->Draw();
    EXPECT_TRUE(Near(At(64, 64), 128, 128, 128)) << "no element, and no opaque front veil";
    EXPECT_TRUE(Near(At(20, 20), 128, 128, 128));
    EXPECT_TRUE(Near(At(100, 100), 128, 128, 128));
}

TEST_F(GraphDrawing, FullVisibilityDrawsNoVeilAndRestoresTheGuiColour)
{
    PaintWhite();
    graph->alphaBackGround = 1.0f;
    graph->alphaForeground = 1.0f;
    // An alpha other than 1 makes the restoration visible: a Draw that ended by setting plain
    // opaque white would fail the comparison below.
    Platform::Gui::GUI::SetColor({1, 1, 1, 0.75f});
    graph->Draw();
    EXPECT_EQ(Platform::Gui::GUI::color(), (Color{1, 1, 1, 0.75f}));
    EXPECT_TRUE(Near(At(64, 64), 255, 255, 255));
    // The veil texture exists after Draw even when neither veil has anything to cover.
    EXPECT_NE(graph->blackTexture, nullptr);
}

// --- layers -------------------------------------------------------------------

TEST_F(GraphDrawing, GoalPointsLieAboveOrdinaryPointsWhichLieAboveTheRest)
{
    // With the front veil at full visibility the colours reach the target undimmed and can be
    // compared at full strength.
    graph->alphaForeground = 1.0f;
    // Each place lists the upper layer first, so that list order alone would bury it.
    Square({20, 20}, State::Target, {0, 0, 1, 1});
    Square({20, 20}, State::Starter, {1, 0, 0, 1});
    Square({60, 20}, State::TargetComplete, {0, 1, 0, 1});
    Square({60, 20}, State::Constructed, {1, 0, 0, 1});
    // Target2 counts as a goal as well, so the layer is not tied to the single state Target.
    Square({100, 20}, State::Target2, {0, 1, 1, 1});
    Other({100, 20}, {1, 1, 0, 1});
    Square({20, 80}, State::Starter, {1, 0, 0, 1});
    Other({20, 80}, {1, 1, 0, 1});
    // Both squares belong to the lowest layer, so here only list order decides and the later,
    // magenta one must win.
    Other({60, 80}, {1, 1, 0, 1});
    Other({60, 80}, {1, 0, 1, 1});
    graph->Draw();
    EXPECT_TRUE(Near(At(20, 20), 0, 0, 255)) << "pending goal over ordinary point";
    EXPECT_TRUE(Near(At(60, 20), 0, 255, 0)) << "completed goal over ordinary point";
    EXPECT_TRUE(Near(At(100, 20), 0, 255, 255)) << "goal over other elements";
    EXPECT_TRUE(Near(At(20, 80), 255, 0, 0)) << "ordinary point over other elements";
    EXPECT_TRUE(Near(At(60, 80), 255, 0, 255)) << "within a layer, list order";
}

TEST_F(GraphDrawing, DrawOnTopMovesOrAppendsTheElement)
{
    Other({60, 60}, {1, 1, 0, 1});
    auto first = Other({60, 60}, {1, 0, 1, 1});
    // Brings the last element to the front. The vector may insert a copy of one of its own
    // elements, and copying before the pop keeps the element in the list throughout.
    graph->elements.insert(graph->elements.begin(), graph->elements.back());
    graph->elements.pop_back();
    ASSERT_EQ(graph->elements.front(), first);

    graph->DrawOnTop(first);
    // The size stays at 2, which shows that a listed element is moved and not added a second time.
    ASSERT_EQ(graph->elements.size(), 2u);
    EXPECT_EQ(graph->elements.back(), first);

    auto stranger = ElementBase::Make<SquareElt>(Vector2{60, 60}, Color{0, 1, 0, 1});
    // An element the graph does not hold is appended, while null, tried next, leaves the list as
    // it is.
    graph->DrawOnTop(stranger);
    ASSERT_EQ(graph->elements.size(), 3u);
    EXPECT_EQ(graph->elements.back(), stranger);
    graph->DrawOnTop(nullptr);
    EXPECT_EQ(graph->elements.size(), 3u);

    // The stranger is now last of three squares at one place, so its green must be what remains
    // visible.
    graph->alphaForeground = 1.0f;
    graph->Draw();
    EXPECT_TRUE(Near(At(60, 60), 0, 255, 0));
}

TEST_F(GraphDrawing, ClickedPointShowsAsARedSquareAtThePressPosition)
{
    // The mouse controller created below lives in the engine world, so the world is emptied before
    // and after for the sake of other tests.
    Platform::Engine::World::Reset();
    auto mouse =
        Platform::Engine::GameObject::Create("Mouse")->AddComponent<Mirabon::Zovudedu::Input::MouseController>();
    mouse->m_CurrentEvt.m_MouseStartPos = {30, 90};
    graph->alphaForeground = 1.0f;
    ElementGraphManager::showClickedPoint = true;
    graph->Draw();
    // The switch is static and outlives this graph, so left on it would mark the pressed place in
    // later tests too.
    ElementGraphManager::showClickedPoint = false;
    EXPECT_TRUE(Near(At(30, 90), 255, 0, 0));
    // Ten pixels to the side the ground is still black, which bounds the size of the red square.
    EXPECT_TRUE(Near(At(40, 90), 0, 0, 0));
    Platform::Engine::World::Reset();
}

// A direction marker that fills a square at its place.
class SquareMarker : public ElementMacaron {
public:
    void Draw() override
    {
        // This is the marker's own flag. The cases below toggle the manager's flag of the same
        // name instead.
        if (m_DrawElt) {
            DrawUtility::DrawRect(Rect(m_Pnt.x - 4, m_Pnt.y - 4, 8, 8), {1, 0, 1, 1}, DrawUtility::AdaptMode::No);
        }
    }
};

TEST_F(GraphDrawing, DirectionMarkersShowInProofInputAndAlwaysInTheEditor)
{
    auto marker = ElementBase::Make<SquareMarker>();
    marker->m_Pnt = {64, 64};
    graph->elementMacaronManager->m_LMac.push_back(marker);
    graph->alphaForeground = 1.0f;
    using Mode = LevelController::Mode;
    using Input = LevelController::InputMode;
    struct Case {
        Mode mode;
        Input input;
        bool markersOn;
        bool drawn;
    };
    // In play both conditions are needed: Rule input hides the marker although markers are on, and
    // Combo input hides it when they are off. The editor shows it with Rule input and markers off,
    // so neither condition counts there.
    for (const Case c : {Case{Mode::Play, Input::Rule, true, false}, Case{Mode::Play, Input::Combo, true, true},
                         Case{Mode::Play, Input::Combo, false, false}, Case{Mode::Editor, Input::Rule, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + static_cast<int>(c.input) * 2 + (c.markersOn ? 1 : 0));
        // The target is blackened before each case, or the magenta drawn in the second case would
        // still be there in the third, which expects none.
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        level->mode = c.mode;
        level->inputMode = c.input;
        graph->elementMacaronManager->m_DrawElt = c.markersOn;
        graph->Draw();
        EXPECT_EQ(Near(At(64, 64), 255, 0, 255), c.drawn);
    }
}

// --- editor labels ------------------------------------------------------------

TEST_F(GraphDrawing, InTheEditorAPointIsNamedOnlyWhileThePointerIsNear)
{
    Platform::Engine::World::Reset();
    Mirabon::Zovudedu::Utilities::FontManager fonts;
    fonts.Initialize();
    // The graph borrows a font manager that is local to this test, so the pointer has to be
    // cleared before the test ends.
    graph->fontManager = &fonts;
    level->mode = LevelController::Mode::Editor;
    auto mouse =
        Platform::Engine::GameObject::Create("Mouse")->AddComponent<Mirabon::Zovudedu::Input::MouseController>();
    // A black point on a black ground adds no bright pixel, so whatever the count below finds
    // comes from the label.
    auto p = Square({10, 40}, State::Starter, {0, 0, 0, 1});
    p->m_ID = "ElementPoint7";
    graph->alphaForeground = 1.0f;

    // Counts bright pixels in the area right of and below the point, x from 10 to 109 and y from
    // 40 to 79. Any such pixel means that a name was written, without tying the test to glyph
    // shapes.
    const auto whiteInLabel = [this] {
        int n = 0;
        for (int y = 40; y < 80; ++y) {
            for (int x = 10; x < 110; ++x) {
                n += At(x, y).r > 200 ? 1 : 0;
            }
        }
        return n;
    };
    struct Case {
        Vector2 pointer;
        bool named;
    };
    // The limit is 8 units and exclusive: 17.9 - 10 = 7.9 and 40 - 32.5 = 7.5 are near enough,
    // while 18 - 10 = 8 is not.
    for (const Case c :
         {Case{{17.9f, 40}, true}, Case{{10, 32.5f}, true}, Case{{18, 40}, false}, Case{{60, 60}, false}}) {
        SCOPED_TRACE(c.pointer.x);
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        mouse->m_CurrentEvt.m_RealPos = c.pointer;
        graph->Draw();
        EXPECT_EQ(whiteInLabel() > 0, c.named);
    }

    level->mode = LevelController::Mode::Play;
    // The pointer rests exactly on the point, the best case for a label, so only the mode can be
    // what suppresses it.
    mouse->m_CurrentEvt.m_RealPos = {10, 40};
    Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
    graph->Draw();
    EXPECT_EQ(whiteInLabel(), 0) << "only the editor names points";
    // The graph lets go of the fonts before they are disposed of, since the fixture destroys the
    // graph only after this local object is gone.
    graph->fontManager = nullptr;
    fonts.Dispose();
    Platform::Engine::World::Reset();
}

// --- switches -----------------------------------------------------------------

TEST_F(GraphDrawing, NightSwitchHidesTheConstructionAndKeepsPointsCirclesAndCarriers)
{
    // The points come first because the segment and the length added next use these same two
    // places as their ends.
    for (const Vector2 at : {Vector2{10, 10}, Vector2{100, 10}}) {
        ASSERT_TRUE(graph->AddElt(ElementBase::Make<ElementPoint>(at, State::Starter), 0, {}, true, false));
    }
    ASSERT_TRUE(graph->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{10, 10}, Vector2{100, 10}, State::Starter),
                              0, {}, true, false));
    ASSERT_TRUE(graph->AddElt(ElementBase::Make<ElementCircle>(Vector2{60, 60}, Vector2{80, 60}, State::Starter), 0, {},
                              true, false));
    auto length = ElementBase::Make<ElementLength>(Vector2{10, 10}, Vector2{100, 10}, State::Starter, false);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, true, false));
    auto area = ElementBase::Make<ElementArea>(Vector2{10, 100}, Vector2{40, 100}, Vector2{20, 120}, State::Starter);
    // The area goes straight into the list, whereas the elements above pass through AddElt and so
    // get the graph's own handling, such as the carrier checked for below.
    graph->elements.push_back(area);
    auto other = Other({64, 64}, {0, 1, 0, 1});

    graph->ShowNightElt(false);
    for (const auto& e : graph->GetFullElements(true)) {
        // Lengths, areas and elements of no special kind are hidden by night; everything else in
        // the full list has to stay shown.
        const bool night = dynamic_cast<ElementLength*>(e.get()) != nullptr || e == area || e == other;
        SCOPED_TRACE(e->GetClassName());
        EXPECT_EQ(e->m_DrawElt, !night);
    }
    // Guards the loop above: with no points, carriers or carrier pieces in the graph, it would
    // pass without showing that these are kept.
    ASSERT_FALSE(graph->GetLPoint().empty());
    ASSERT_FALSE(graph->GetLCargo().empty());
    ASSERT_FALSE(graph->GetLCargo().front()->m_LSubElt.empty());

    // On white a hidden square leaves white, whose red of 255 cannot be mistaken for the green of
    // a drawn one.
    PaintWhite();
    graph->alphaForeground = 1.0f;
    graph->Draw();
    EXPECT_FALSE(Near(At(64, 64), 0, 255, 0)) << "a hidden element draws nothing";

    graph->ShowNightElt(true);
    for (const auto& e : graph->GetFullElements(true)) {
        EXPECT_TRUE(e->m_DrawElt) << e->GetClassName();
    }
    graph->Draw();
    EXPECT_TRUE(Near(At(64, 64), 0, 255, 0));
}

TEST_F(GraphDrawing, NightAlphaReachesTheSameElementsOnly)
{
    for (const Vector2 at : {Vector2{10, 10}, Vector2{100, 10}}) {
        ASSERT_TRUE(graph->AddElt(ElementBase::Make<ElementPoint>(at, State::Starter), 0, {}, true, false));
    }
    ASSERT_TRUE(graph->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{10, 10}, Vector2{100, 10}, State::Starter),
                              0, {}, true, false));
    auto length = ElementBase::Make<ElementLength>(Vector2{10, 10}, Vector2{100, 10}, State::Starter, false);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, true, false));
    auto area = ElementBase::Make<ElementArea>(Vector2{10, 100}, Vector2{40, 100}, Vector2{20, 120}, State::Starter);
    graph->elements.push_back(area);
    // The looks are read through these pointers below, so a missing one ends the test here instead
    // of being dereferenced.
    ASSERT_NE(length->m_SkinBase, nullptr);
    ASSERT_NE(area->m_SkinBase, nullptr);
    auto point = graph->GetLPoint().front();
    // Taken before the switch, since the point is expected to keep whatever alpha it had and not a
    // particular value.
    const float pointAlpha = point->m_SkinBase->color.a;

    graph->SetNightEltAlpha(0.25f);
    EXPECT_FLOAT_EQ(length->m_SkinBase->color.a, 0.25f);
    EXPECT_FLOAT_EQ(area->m_SkinBase->color.a, 0.25f);
    EXPECT_FLOAT_EQ(point->m_SkinBase->color.a, pointAlpha);
}

TEST_F(GraphDrawing, LayerSwitchMovesTheMeshesOfExactlyTheNamedClasses)
{
    for (const Vector2 at : {Vector2{10, 10}, Vector2{100, 10}}) {
        ASSERT_TRUE(graph->AddElt(ElementBase::Make<ElementPoint>(at, State::Starter), 0, {}, true, false));
    }
    ASSERT_TRUE(graph->AddElt(ElementBase::Make<ElementLineSegment>(Vector2{10, 10}, Vector2{100, 10}, State::Starter),
                              0, {}, true, false));
    auto circle = ElementBase::Make<ElementCircle>(Vector2{60, 60}, Vector2{80, 60}, State::Starter);
    ASSERT_TRUE(graph->AddElt(circle, 0, {}, true, false));
    graph->alphaForeground = 1.0f;
    graph->Draw();
    graph->Draw();
    const auto pieces = graph->GetLLineSegment();
    ASSERT_FALSE(pieces.empty());
    // Gives the depth of an element's mesh, or nothing when it has no skin, mesh or game object. A
    // missing mesh therefore cannot pass for one lying at depth 0.
    const auto depth = [](const ElementBase& e) {
        auto mesh = e.m_SkinBase ? e.m_SkinBase->GetMeshBehaviour() : nullptr;
        return mesh && mesh->gameObject() ? std::optional<float>(mesh->gameObject()->transform().localPosition().z)
                                          : std::nullopt;
    };
    ASSERT_TRUE(depth(*pieces.front()).has_value()) << "the piece's ribbon is made when it is first drawn";
    // May be empty if the circle has no mesh; the later comparison then asks that it still has
    // none.
    const auto circleDepth = depth(*circle);

    graph->SetLEltLayer(7.0f, {Platform::Core::TypeRegistry::Of<ElementLineSegment>()});
    for (const auto& piece : pieces) {
        EXPECT_EQ(depth(*piece), std::optional<float>(7.0f));
    }
    EXPECT_EQ(depth(*circle), circleDepth) << "a class not named keeps its layer";

    // The segment derives from this base class, so matching by inheritance would move the piece to
    // -2; it has to remain at the 7 set before.
    graph->SetLEltLayer(-2.0f, {Platform::Core::TypeRegistry::Of<ElementLineBase>()});
    EXPECT_EQ(depth(*pieces.front()), std::optional<float>(7.0f)) << "the exact class counts, not a base";
}

TEST_F(GraphDrawing, MinimiseSwitchReachesEveryPlainPoint)
{
    auto a = Square({20, 20}, State::Starter, {1, 0, 0, 1});
    auto b = Square({40, 20}, State::Target, {1, 0, 0, 1});
    // Switching off and then on checks both directions, so the test does not depend on the value
    // the points start with. One point is ordinary and one a goal, and the skins are asked too
    // because the value has to reach them.
    graph->SetAllPntMinimizedValue(false);
    EXPECT_FALSE(a->IsMinimized());
    EXPECT_FALSE(b->IsMinimized());
    EXPECT_FALSE(a->GetSkinPnt()->IsMinimized());
    graph->SetAllPntMinimizedValue(true);
    EXPECT_TRUE(a->IsMinimized());
    EXPECT_TRUE(b->IsMinimized());
    EXPECT_TRUE(b->GetSkinPnt()->IsMinimized());
}

} // namespace
