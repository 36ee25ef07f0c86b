// Characters: their layout, the registry that steps and draws them, and drawing
// through the real GUI pass into a render texture.
#include "game/elements/characters/ElementCharacterBase.h"

#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/characters/ElementCharacterSquare.h"
#include "game/elements/shapes/ElementShapeQuadSquare.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Characters::ElementCharacterBase;
using Characters::ElementCharacterManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color32;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Render::Texture;
using State = ElementBase::State;

// One flat colour, so a pixel read back anywhere inside the picture identifies what was drawn
// there.
std::shared_ptr<Texture> Solid(int w, int h, Color32 c)
{
    auto t = Texture::Create(w, h);
    t->SetPixels32(std::vector<Color32>(static_cast<std::size_t>(w * h), c));
    t->Apply();
    return t;
}

std::shared_ptr<ElementShapeQuadSquare> Square()
{
    // Made in the constructed state with sides of 200; the tests place their characters
    // themselves, so these corners do not enter the expected numbers.
    return ElementBase::Make<ElementShapeQuadSquare>(Vector2{0, 0}, Vector2{200, 0}, Vector2{200, 200}, Vector2{0, 200},
                                                     State::Constructed);
}

// A plain character with pictures of the given sizes.
std::shared_ptr<ElementCharacterBase> Plain(const std::shared_ptr<ElementBase>& owner, int body, int eye, int pupil)
{
    auto c = std::make_shared<ElementCharacterBase>(owner);
    c->m_TexBody = Solid(body, body, {255, 0, 0, 255});
    c->m_TexEye = Solid(eye, eye, {255, 255, 255, 255});
    c->m_TexPupil = Solid(pupil, pupil, {0, 0, 0, 255});
    return c;
}

// Layout, scaling and registry cases read fields only, so they use a fixture without a render
// target.
class CharacterLayout : public Mirabon::Zovudedu::Testing::GameStateTest {};

TEST_F(CharacterLayout, BodyEyePupilAndCentreOfGravityFollowThePictureSizes)
{
    const auto owner = Square();
    // A body picture 200 wide shown at size 50, which is half the drawn width, gives 100 / 200 =
    // 0.5. The eye picture of 40 therefore becomes 20, and the eye width of 8 gives a radius of 4.
    auto c = Plain(owner, 200, 40, 16);
    c->m_EyeWidth = 8.0f;
    c->Init({100, 100}, 50);
    EXPECT_EQ(c->m_RBody, Rect(50, 50, 100, 100));
    EXPECT_FLOAT_EQ(c->m_SizeRatio, 0.5f);
    EXPECT_FLOAT_EQ(c->m_EyeRadius, 4.0f);
    EXPECT_EQ(c->m_REye, Rect(90, 90, 20, 20)) << "the eye's picture at half size, centred";
    EXPECT_EQ(c->m_PupilCenter, Vector2(100, 102)) << "at rest half an eye radius below the eye's centre";
    // The centre of gravity lies 95% of the way down the body: 50 + 0.95 * 100 = 145.
    EXPECT_EQ(c->m_BodyGravity, Vector2(100, 145));
    EXPECT_TRUE(c->m_IsInitialized);
    EXPECT_FALSE(c->IsHUD());
    EXPECT_EQ(c->GetCrtTexBody(), c->m_TexBody) << "the default pictures are shown";

    // The position counts in eye radii from the resting point, not from the eye's centre: 100 - 4
    // = 96 across and 102 - 4 = 98 down.
    c->SetPupilPos({-1, -1});
    EXPECT_EQ(c->m_PupilCenter, Vector2(96, 98));
    c->SetPosition({300, 200});
    EXPECT_EQ(c->m_RBody, Rect(250, 150, 100, 100));
    EXPECT_EQ(c->m_PupilCenter, Vector2(296, 198)) << "the pupil keeps its offset";
    EXPECT_EQ(c->m_BodyGravity, Vector2(300, 245));

    // The goal-bar form keeps the rectangle as it is; a move squares it again.
    c->InitHUD(Rect(10, 20, 100, 60));
    EXPECT_TRUE(c->IsHUD());
    EXPECT_EQ(c->m_RBody, Rect(10, 20, 100, 60));
    EXPECT_FLOAT_EQ(c->m_SizeRatio, 0.5f);
    EXPECT_EQ(c->GetCenter(), Vector2(60, 50));
    EXPECT_FLOAT_EQ(c->GetSize(), 50.0f);
    c->SetPosition({60, 50});
    // Squared on the size of 50 about the same centre, so the top moves from 20 to 50 - 50 = 0.
    EXPECT_EQ(c->m_RBody, Rect(10, 0, 100, 100));
}

TEST_F(CharacterLayout, TheGlobalScaleEasesOnTheMainTimelineAndAtOnceWithoutALevel)
{
    const auto owner = Square();
    auto c = Plain(owner, 200, 40, 16);
    // Must come before the level is made: with a level present the same call queues a tween
    // instead of setting the value.
    c->SetGlobalScale({2, 2});
    EXPECT_EQ(c->GetGlobalScale(), Vector2(2, 2)) << "no level, no timeline";

    LevelController board{LevelController::Mode::Editor};
    // The clock is set by hand before the tween starts, so its start time is exactly 1.0 and the
    // later steps do not depend on real time.
    Platform::Core::Time::SetForTesting(1.0, 1.0);
    c->SetGlobalScale({1, 1});
    EXPECT_EQ(board.actionManager->GetNbAction(), 1);
    // Half of the 0.15 s tween, so the scale from 2 to 1 stands at 1.5.
    Platform::Core::Time::SetForTesting(1.075, 1.075);
    board.actionManager->Update();
    EXPECT_NEAR(c->GetGlobalScale().x, 1.5f, 1e-3f) << "linear, half way at 0.075 s";
    // Past the end at 1.15. The second update gives the timeline a further step before the
    // finished tween is expected to be gone.
    Platform::Core::Time::SetForTesting(1.2, 1.2);
    board.actionManager->Update();
    Platform::Core::Time::SetForTesting(1.25, 1.25);
    board.actionManager->Update();
    EXPECT_EQ(c->GetGlobalScale(), Vector2(1, 1));
    EXPECT_EQ(board.actionManager->GetNbAction(), 0) << "the tween leaves the timeline";

    // A tween that outlives its character changes nothing.
    c->SetGlobalScale({3, 3});
    // Drops the test's last share while the tween is still queued. The update below has no
    // expectation of its own; it must simply run without touching the character.
    c.reset();
    Platform::Core::Time::SetForTesting(1.3, 1.3);
    board.actionManager->Update();
}

TEST_F(CharacterLayout, TheRegistryListsOnceStepsInOrderAndStopsWhatItDrops)
{
    auto& manager = ElementCharacterManager::Instance();
    const auto owner = Square();
    // Square faces are used here instead of plain ones because the test needs a behaviour that has
    // a state to run and stop.
    auto a = std::make_shared<Characters::ElementCharacterSquare>(owner);
    auto b = std::make_shared<Characters::ElementCharacterSquare>(owner);
    a->Init({100, 100}, 50);
    b->InitHUD(Rect(0, 0, 50, 50));
    EXPECT_TRUE(manager.AddCharacter(a));
    EXPECT_FALSE(manager.AddCharacter(a)) << "listed once";
    EXPECT_FALSE(manager.AddCharacter(nullptr));
    EXPECT_TRUE(manager.AddCharacter(b));
    EXPECT_EQ(manager.m_LEltCharacter.size(), 2u);
    EXPECT_EQ(manager.GetLHUDCharacter(), std::vector<ElementCharacterManager::CharacterPtr>{b});
    EXPECT_EQ(manager.GetLNonHUDCharacter(), std::vector<ElementCharacterManager::CharacterPtr>{a});

    auto stranger = std::make_shared<Characters::ElementCharacterSquare>(owner);
    EXPECT_FALSE(manager.ShowCharacterOnTop(stranger)) << "not listed";
    // The cast selects the element overload, which answers false before asking for a character.
    EXPECT_FALSE(manager.ShowCharacterOnTop(static_cast<const ElementBase*>(nullptr)));
    EXPECT_EQ(manager.m_LEltCharacter.front(), a) << "nothing moved";
    // Until now a stood in front of b, so ending up at the back proves a real move.
    EXPECT_TRUE(manager.ShowCharacterOnTop(a));
    EXPECT_EQ(manager.m_LEltCharacter.back(), a);

    // A character whose element hides it is still stepped.
    owner->m_DrawCharacter = false;
    EXPECT_FALSE(a->CanDraw());
    EXPECT_TRUE(b->CanDraw()) << "a goal-bar face does not follow the board flags";
    manager.Update();
    EXPECT_NE(a->GetBehavior()->GetCurrentState(), nullptr);

    // A stranger is refused, and its behaviour is not touched.
    EXPECT_FALSE(manager.RemoveCharacter(stranger));
    EXPECT_TRUE(manager.RemoveCharacter(a));
    EXPECT_EQ(a->GetBehavior()->GetCurrentState(), nullptr) << "unregistering stops the behaviour";
    EXPECT_TRUE(a->GetBehavior()->m_StateDictionary.empty());
    manager.Init();
    EXPECT_TRUE(manager.m_LEltCharacter.empty());
    EXPECT_NE(b->GetBehavior()->GetCurrentState(), nullptr) << "Init stops nothing";
    // Listed again because Init has emptied the list, and Reset stops only what is listed.
    manager.AddCharacter(b);
    manager.Reset();
    EXPECT_TRUE(manager.m_LEltCharacter.empty());
    EXPECT_EQ(b->GetBehavior()->GetCurrentState(), nullptr);
}

// Draws into a target of 128 pixels and reads single pixels back, so the cases below choose points
// that only one face can have coloured.
class CharacterDrawing : public Mirabon::Zovudedu::Testing::GuiDrawingFixture {
protected:
    CharacterDrawing() : GuiDrawingFixture(128) {}
    Color32 AtCentre(Rect r) const
    {
        const Vector2 c = r.center();
        return At(static_cast<int>(c.x), static_cast<int>(c.y));
    }
    void Clear()
    {
        Platform::Render::Graphics::Blit(Texture::Black(), target);
        // Made active again after the blit, so the next drawing and reading use this target.
        Platform::Render::RenderTexture::SetActive(target);
    }
};

TEST_F(CharacterDrawing, TheDebugSwitchHidesBoardFacesButNotGoalBarFaces)
{
    const auto owner = Square();
    auto board = Plain(owner, 8, 2, 2);
    // Without eye and pupil the centre pixel shows the body's colour.
    board->m_TexEye = nullptr;
    board->m_TexPupil = nullptr;
    // Init takes board coordinates, so the wanted screen point is converted back first.
    const Vector2 centreOfScreen = GUIUtility::AdaptScreenToReal({64, 64});
    board->Init(centreOfScreen, 20);
    auto hud = Plain(owner, 8, 2, 2);
    hud->m_TexBody = Solid(8, 8, {0, 0, 255, 255});
    hud->m_TexEye = nullptr;
    hud->m_TexPupil = nullptr;
    hud->InitHUD(Rect(0, 0, 30, 30));
    auto& manager = ElementCharacterManager::Instance();
    manager.AddCharacter(board);
    manager.AddCharacter(hud);
    const Rect boardOnScreen = GUIUtility::AdaptRealToScreen(board->m_RBody);
    const Rect hudOnScreen = GUIUtility::AdaptToScreenR(hud->m_RBody, false);
    // These guard the test itself: each face must be large enough for its centre pixel to be well
    // inside, and the goal-bar face must not cover the pixel read for the board face.
    ASSERT_GT(boardOnScreen.width, 4.0f);
    ASSERT_GT(hudOnScreen.width, 4.0f);
    ASSERT_FALSE(hudOnScreen.Contains(boardOnScreen.center())) << "apart on screen";

    // Global scale (0, 0) is drawn at natural size.
    board->m_GlobalScale = {0, 0};
    manager.Draw();
    EXPECT_EQ(AtCentre(boardOnScreen), Color32(255, 0, 0, 255));

    // Without clearing, the red left by the first drawing would hide the effect of the switch.
    Clear();
    ElementCharacterManager::m_DrawEnabled = false;
    manager.Draw();
    manager.DrawHUD();
    EXPECT_EQ(AtCentre(boardOnScreen), Color32(0, 0, 0, 255)) << "the board face is switched off";
    EXPECT_EQ(AtCentre(hudOnScreen), Color32(0, 0, 255, 255)) << "the goal-bar face is drawn";

    Clear();
    // Switched on again so that only the element's own flag can explain the black pixel.
    ElementCharacterManager::m_DrawEnabled = true;
    owner->m_DrawCharacter = false;
    manager.Draw();
    EXPECT_EQ(AtCentre(boardOnScreen), Color32(0, 0, 0, 255)) << "its element hides it";
}

TEST_F(CharacterDrawing, TheWholeFaceScalesAboutItsCentreOfGravity)
{
    const auto owner = Square();
    auto c = Plain(owner, 8, 2, 2);
    c->m_TexEye = nullptr;
    c->m_TexPupil = nullptr;
    c->Init(GUIUtility::AdaptScreenToReal({64, 40}), 10);
    const Rect natural = GUIUtility::AdaptRealToScreen(c->m_RBody);
    const Vector2 pivot = c->GetBodyPivot();
    // The pivot is compared on screen, where the 95% rule of the layout must still hold after
    // conversion.
    EXPECT_NEAR(pivot.y, natural.y + 0.95f * natural.height, 0.01f);
    // With natural height h and top y, doubling about y + 0.95h puts the top at y - 0.95h and the
    // bottom at y + 1.05h. The sample at y - 0.5h is therefore inside and the one at y + 1.2h
    // outside; scaling about the middle would reach y + 1.5h and colour the second.
    c->m_GlobalScale = {2, 2};
    c->Draw();
    // Doubled about a point near its bottom: it grows upwards, past its old top.
    EXPECT_EQ(At(static_cast<int>(natural.center().x), static_cast<int>(natural.y - natural.height * 0.5f)),
              Color32(255, 0, 0, 255));
    EXPECT_EQ(At(static_cast<int>(natural.center().x), static_cast<int>(natural.y + natural.height * 1.2f)),
              Color32(0, 0, 0, 255));
}

} // namespace
