/*
 * Checks theme switching through the manager and background drawing through pixels read back from
 * a render target. The manager tests look at its public prototypes directly, because comparing
 * those pointers shows whether a theme was rebuilt, and reading backgroundSkin does not trigger
 * the load that GetSkinBackGround does. The drawing tests mostly build a background by hand, give
 * it a texture and compare colours, and some count draw calls to tell painting, recording and
 * copying apart. Much of the state is static, such as the manager, the background switch and the
 * zoom, so the order of steps inside a test matters.
 */
#include "game/elements/skins/SkinManager.h"

#include "game/editor/DebugConsoleManager.h"
#include "game/elements/skins/day/SkinDayBackGround.h"
#include "game/elements/skins/porte/SkinPorteBackGround.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"
#include "game/levels/play/LevelController.h"
#include "game/scenes/ScBase.h"
#include "game/testing/GameState.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Skins;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Editor::DebugConsoleManager;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using Mode = SkinBackGroundBase::EditorDisplayMode;
using Platform::Core::Color32;
using Platform::Testing::Hex;
using Platform::Testing::RgbNear;

using ThemeManager = Mirabon::Zovudedu::Testing::GameStateTest;

// Puts a ScBase into the world for the skin command to find and call CheckGodRaysFx on.
struct SceneController : Mirabon::Zovudedu::Scenes::ScBase {
    SceneController() : ScBase("SceneController") {}
};

// The angle skin is the sharper witness here: ApplyStyle remakes it on every call, so an unchanged
// pointer proves that SetStyle returned early.
TEST_F(ThemeManager, StartsAtNightAndTheSameNameRebuildsNothing)
{
    SkinManager& m = SkinManager::Instance();
    EXPECT_EQ(m.GetStyle(), "Night");
    ASSERT_TRUE(m.backgroundSkin && m.pointSkin && m.lineSkin && m.lengthSkin && m.angleSkin);
    const auto point = m.pointSkin;
    const auto angle = m.angleSkin;
    m.SetStyle("Night");
    EXPECT_EQ(m.pointSkin, point);
    EXPECT_EQ(m.angleSkin, angle);
}

// Runs three starts, each with a new manager, because only the making of one leaves a backdrop
// pending. The ways out of that state are asking for the backdrop, naming the current theme, and
// replacing the theme.
TEST_F(ThemeManager, TheFirstNightBackdropIsDecodedOnlyWhenAskedForOrNamed)
{
    using Platform::Render::Texture;
    SkinManager& m = SkinManager::Instance();
    // Read from the field, since the getter would load the picture and spoil the check.
    EXPECT_FALSE(m.backgroundSkin->m_TexBackGround) << "nothing asked for the backdrop yet";
    const auto background = m.GetSkinBackGround();
    EXPECT_EQ(background->m_TexBackGround, Texture::Load("Skin/Night/fondNuit"));
    EXPECT_EQ(background->m_TexForeGround, Texture::Load("Skin/Night/PremierPlanNuit"));

    SkinManager::ResetInstance();
    SkinManager& named = SkinManager::Instance();
    // The name is already current, so no skin is rebuilt; only the owed load runs.
    named.SetStyle("Night");
    EXPECT_TRUE(named.backgroundSkin->m_TexBackGround) << "set by name, the backdrop is wanted";

    SkinManager::ResetInstance();
    SkinManager& day = SkinManager::Instance();
    // Holds the first night skin alive, so that its texture can still be looked at after Day has
    // replaced it.
    const auto night = day.backgroundSkin;
    day.SetStyle("Day");
    EXPECT_FALSE(night->m_TexBackGround) << "replaced before any use: never decoded";
    EXPECT_EQ(day.backgroundSkin->m_TexBackGround, Texture::Load("Skin/Night/fondJour"));
    // Day is current by now, so this builds a second night skin and loads it at once; nothing is
    // left pending.
    day.SetStyle("Night");
    EXPECT_EQ(day.backgroundSkin->m_TexBackGround, Texture::Load("Skin/Night/fondNuit"));
}

TEST_F(ThemeManager, KnownNamesReplaceEveryPrototypeUnknownOnesOnlyTheNameAndTheAngle)
{
    SkinManager& m = SkinManager::Instance();
    const auto background = m.backgroundSkin;
    const auto point = m.pointSkin;
    const auto line = m.lineSkin;
    const auto length = m.lengthSkin;
    const auto angle = m.angleSkin;

    EXPECT_EQ(m.GetStyleName(), "Night") << "the name points keep follows the first theme";
    // No row has this name. The four table skins stay, but the angle skin is made before the table
    // is searched and so is new.
    m.SetStyle("Moon");
    EXPECT_EQ(m.GetStyle(), "Moon");
    EXPECT_EQ(m.GetStyleName(), "Moon") << "an unknown theme renames it too";
    EXPECT_EQ(m.backgroundSkin, background);
    EXPECT_EQ(m.pointSkin, point);
    EXPECT_EQ(m.lineSkin, line);
    EXPECT_EQ(m.lengthSkin, length);
    EXPECT_NE(m.angleSkin, angle);

    // Each name differs from the one before it, starting from Moon, so SetStyle does not return
    // early in any pass. Default counts as a known name: its row builds new skins too, of the base
    // types.
    for (const char* name : {"Day", "Porte", "Tobrin", "Vorrel", "Rastell", "Default", "Night"}) {
        // Keeping the old skins alive also keeps their addresses taken, so a new skin cannot land
        // on the same one and look unchanged.
        const auto before = m.pointSkin;
        const auto lineBefore = m.lineSkin;
        m.SetStyle(name);
        EXPECT_EQ(m.GetStyle(), name);
        EXPECT_EQ(m.GetStyleName(), name);
        EXPECT_EQ(m.GetStyleName(), SkinStyleName(name)) << "the shared copy of the text, as a point names it";
        EXPECT_NE(m.pointSkin, before) << name;
        EXPECT_NE(m.lineSkin, lineBefore) << name;
        EXPECT_EQ(m.IsRastellStyle(), std::string(name) == "Rastell");
    }
}

TEST_F(ThemeManager, NewSkinsAreUnboundClonesOfThePrototypes)
{
    SkinManager& m = SkinManager::Instance();
    // The Default row uses the base classes, so it is their Clone that is tested here.
    m.SetStyle("Default");
    // Both values are set on the prototype to differ from a new skin's, so the clone shows which
    // one is carried over: the width arrives as 9, while the factor is back at 1.
    m.lineSkin->m_Width = 9.0f;
    m.lineSkin->m_WidthMeshFactor = 2.0f;
    auto line = m.GetNewSkinLine();
    EXPECT_NE(line, m.lineSkin);
    EXPECT_EQ(line->element, nullptr);
    EXPECT_EQ(line->m_Width, 9.0f);
    EXPECT_EQ(line->m_WidthMeshFactor, 1.0f) << "the width factor is not copied";

    auto length = m.GetNewSkinLength();
    EXPECT_FALSE(length->m_DoDecreaseOpacity) << "new length markers never fade";
    EXPECT_EQ(length->GetNbAtlasLine(), 1);
    EXPECT_EQ(length->GetAtlasSpeed(), 1.0f);
    EXPECT_TRUE(m.GetNewSkinPnt() != nullptr);
    EXPECT_TRUE(m.GetNewSkinAngle() != nullptr);
}

TEST_F(ThemeManager, SkinCommandAlternatesNightAndDayAndRechecksTheLightRays)
{
    // The console has to exist before the first call of Instance, which is the one moment when the
    // command is registered.
    GameObject::Create("Console")->AddComponent<DebugConsoleManager>();
    auto controller = GameObject::Create("Scene")->AddComponent<SceneController>();
    auto rays = GameObject::Create("Rays");
    controller->m_GodRaysFx1 = rays;

    SkinManager& m = SkinManager::Instance();
    auto console = DebugConsoleManager::Instance();
    ASSERT_TRUE(console);
    ASSERT_EQ(console->m_Commands.count("skin"), 1u);
    EXPECT_EQ(console->m_Commands.at("skin").Info, "");

    // The argument has no effect: the command toggles whatever it is given.
    ASSERT_TRUE(console->Execute("skin", {"ignored"}));
    EXPECT_EQ(m.GetStyle(), "Day");
    // The console finds the command whatever the case of its name.
    ASSERT_TRUE(console->Execute("SKIN", {}));
    EXPECT_EQ(m.GetStyle(), "Night");

    m.SetStyle("Rastell");
    // SetStyle does not tell the scene about the new theme; only the console command does, so the
    // check is called by hand here.
    controller->CheckGodRaysFx();
    EXPECT_FALSE(rays->activeSelf()) << "the Rastell theme hides the light rays";
    console->Execute("skin", {});
    EXPECT_EQ(m.GetStyle(), "Night") << "from any other theme the command goes to night";
    EXPECT_TRUE(rays->activeSelf());
}

// The reverse order of the test above: the manager is made first, and a console added afterwards
// stays without the command.
TEST_F(ThemeManager, WithoutAConsoleNoCommandIsRegistered)
{
    SkinManager::Instance();
    GameObject::Create("Console")->AddComponent<DebugConsoleManager>();
    EXPECT_EQ(DebugConsoleManager::Instance()->m_Commands.count("skin"), 0u);
}

TEST_F(ThemeManager, EditorDisplayModeTintsOnlyInTheEditor)
{
    SkinManager& m = SkinManager::Instance();
    {
        // The braces end the play controller's life before the editor one is made, so the two
        // modes do not overlap.
        LevelController play(LevelController::Mode::Play);
        // Outside the editor the call is dropped, not kept for later, so the mode is still Normal.
        m.SetEditorDisplayMode(Mode::Rubber);
        EXPECT_EQ(m.GetSkinBackGround()->m_DisplayMode, Mode::Normal);
    }
    LevelController editor(LevelController::Mode::Editor);
    m.SetEditorDisplayMode(Mode::Rubber);
    EXPECT_EQ(m.GetSkinBackGround()->m_DisplayMode, Mode::Rubber);
}

TEST_F(ThemeManager, ABackgroundWithoutGoalBackdropHasAnEmptyGoalRect)
{
    // The Default row builds a plain SkinBackGroundBase, so this asks the base class for its goal
    // rectangle.
    SkinManager::Instance().SetStyle("Default");
    const auto r = SkinManager::Instance().GetSkinBackGround()->RectGoalBackGround();
    EXPECT_EQ(r.width, 0.0f);
    EXPECT_EQ(r.height, 0.0f);
}

// Background drawing, read back from the GUI pass.
struct BackgroundDrawing : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    // The switch is static and some tests turn it off. Setting it at both ends keeps one test from
    // blanking the next, even when an assertion leaves a test early.
    BackgroundDrawing() { SkinBackGroundBase::m_DrawBackGround = true; }
    ~BackgroundDrawing() override { SkinBackGroundBase::m_DrawBackGround = true; }
};

TEST_F(BackgroundDrawing, TheBackgroundIsTintedByTheEditorModeAndTheMaskIsNot)
{
    // White through the mode's tint: none, (1, 0.6, 0.6) or (0.6, 0.6, 1); within 2.
    struct Case {
        Mode mode;
        Color32 shown;
    };
    // The tint multiplies each channel: 255 times 0.6 is 153, so Rubber lowers green and blue
    // while Draw lowers red and green.
    for (const Case c : {Case{Mode::Normal, {255, 255, 255, 255}}, Case{Mode::Rubber, {255, 153, 153, 255}},
                         Case{Mode::Draw, {153, 153, 255, 255}}}) {
        SkinBackGroundBase background;
        background.m_TexBackGround = Platform::Render::Texture::White();
        background.SetEditorDisplayMode(c.mode);
        background.DrawBackGround();
        EXPECT_TRUE(RgbNear(At(64, 64), c.shown, 2)) << static_cast<int>(c.mode);
        EXPECT_EQ(Platform::Gui::GUI::color(), Platform::Core::Color::white()) << "tint reset";
    }
    SkinBackGroundBase background;
    background.m_TexBackGround2 = Platform::Render::Texture::White();
    // A tinted mask would read 153 in green and blue, so the tolerance of 0 below leaves no doubt.
    background.SetEditorDisplayMode(Mode::Rubber);
    background.DrawBackGroundMask();
    EXPECT_TRUE(RgbNear(At(10, 10), {255, 255, 255, 255}, 0)) << "the mask is not tinted";
}

TEST_F(BackgroundDrawing, TheDayForegroundIsDecodedWhenFirstDrawn)
{
    Day::SkinDayBackGround day;
    // Unlike the night backdrop, which has its foreground after this call, the day one leaves it
    // out until DrawForeGround.
    day.LoadBackGround();
    EXPECT_FALSE(day.m_TexForeGround);
    EXPECT_FALSE(day.m_GUIRct1);
    EXPECT_TRUE(day.m_TexBackGround && day.m_TexGoalBackGround) << "what a board draws is loaded";
    day.DrawForeGround();
    ASSERT_TRUE(day.m_TexForeGround);
    EXPECT_EQ(day.m_TexForeGround, Platform::Render::Texture::Load("Skin/Night/PremierPlanJour"));
    EXPECT_TRUE(day.m_GUIRct1) << "placed as it is decoded";
}

// Walks one background through the conditions in turn: it needs a texture, the draw switch on and
// full opacity in every pixel.
TEST_F(BackgroundDrawing, OnlyAnOpaqueBackdropShownOverTheWholeScreenCoversIt)
{
    SkinBackGroundBase background;
    EXPECT_FALSE(background.CoversScreen()) << "no texture";
    background.m_TexBackGround = Platform::Render::Texture::White();
    EXPECT_TRUE(background.CoversScreen());
    background.SetEditorDisplayMode(Mode::Rubber);
    EXPECT_TRUE(background.CoversScreen()) << "a tint keeps it opaque";
    SkinBackGroundBase::m_DrawBackGround = false;
    EXPECT_FALSE(background.CoversScreen()) << "not drawn";
    SkinBackGroundBase::m_DrawBackGround = true;
    auto seeThrough = Platform::Render::Texture::Create(2, 2);
    seeThrough->SetPixels32(std::vector<Platform::Core::Color32>(4, {255, 255, 255, 255}));
    // One alpha of 254 among four pixels is enough to refuse; the other three are fully opaque.
    seeThrough->SetPixel32(1, 1, {255, 255, 255, 254});
    background.m_TexBackGround = seeThrough;
    EXPECT_FALSE(background.CoversScreen()) << "one translucent pixel";
    Porte::SkinPorteBackGround door;
    // The texture is opaque white, which is enough for the base class, so the refusal comes from
    // the door's own class.
    door.m_TexBackGround = Platform::Render::Texture::White();
    EXPECT_FALSE(door.CoversScreen()) << "the door fades";
}

// The draw count tells the three ways of drawing apart: 1 for a direct paint, 2 when the layer is
// recorded and copied, then 1 for a copy alone. A new look starts the sequence again, and the
// pixels must match the reference at each step.
TEST_F(BackgroundDrawing, ACoveringBackdropIsPaintedThenRecordedOnceThenCopiedUntilItsLookChanges)
{
    using Platform::Render::Graphics;
    auto texture = Platform::Render::Texture::Create(16, 16, Platform::Render::FilterMode::Bilinear);
    // A gradient, so that a shifted or flipped copy shows. Red runs from 0 to 240 and green from
    // 200 down to 65, both within a byte, and alpha stays at 255 so that the backdrop covers the
    // screen.
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            texture->SetPixel32(x, y,
                                {static_cast<unsigned char>(16 * x), static_cast<unsigned char>(200 - 9 * y), 90, 255});
        }
    }
    texture->Apply();
    SkinBackGroundBase background;
    background.m_TexBackGround = texture;
    // The backdrop as the GUI draws it, over a target of another colour.
    const auto reference = [&](Mode mode) {
        // Magenta does not occur in the gradient, so any pixel left uncovered differs from a drawn
        // one.
        Graphics::Clear({1, 0, 1, 1});
        Platform::Gui::GUI::SetColor(SkinBackGroundBase::TintOf(mode));
        Platform::Gui::GUI::DrawTexture(Mirabon::Zovudedu::Utilities::GUIUtility::AdaptToScreenR(
                                            Mirabon::Zovudedu::Display::ScreenManager::ScreenStandard(), false),
                                        texture, Platform::Gui::ScaleMode::StretchToFill, false);
        Platform::Gui::GUI::SetColor(Platform::Core::Color::white());
        return target->ReadAll();
    };
    struct Frame {
        std::vector<Platform::Core::Color32> pixels;
        long long draws;
    };
    const auto frame = [&] {
        Graphics::Clear({1, 0, 1, 1});
        // The counter keeps running across frames, so the cost of a frame is the difference.
        const long long before = Graphics::drawCalls();
        background.DrawBackGround();
        return Frame{target->ReadAll(), Graphics::drawCalls() - before};
    };
    ASSERT_TRUE(background.CoversScreen());
    auto want = reference(Mode::Normal);
    Frame f = frame();
    EXPECT_EQ(f.pixels, want);
    EXPECT_EQ(f.draws, 1) << "a new look is painted directly";
    f = frame();
    EXPECT_EQ(f.pixels, want);
    EXPECT_EQ(f.draws, 2) << "seen again: drawn into the layer, copied from it";
    // A leftover grey colour must not darken the copy, and DrawBackGround must still end with
    // white.
    Platform::Gui::GUI::SetColor({0.5f, 0.5f, 0.5f, 1});
    f = frame();
    EXPECT_EQ(f.pixels, want);
    EXPECT_EQ(f.draws, 1) << "copied only";
    EXPECT_EQ(Platform::Gui::GUI::color(), Platform::Core::Color::white()) << "left white, as after painting";

    // Changing one pixel and applying it makes a new look, though the texture object is the same.
    texture->SetPixel32(8, 8, {255, 255, 255, 255});
    texture->Apply();
    want = reference(Mode::Normal);
    f = frame();
    EXPECT_EQ(f.pixels, want) << "a changed texture is drawn again";
    EXPECT_EQ(f.draws, 1);
    f = frame();
    EXPECT_EQ(f.pixels, want);
    EXPECT_EQ(f.draws, 2);

    background.SetEditorDisplayMode(Mode::Rubber);
    want = reference(Mode::Rubber);
    f = frame();
    EXPECT_EQ(f.pixels, want) << "a new tint is drawn again";
    EXPECT_EQ(f.draws, 1);
    // This is the recording frame of the new tint; its count is not checked, but the next frame
    // can only be a plain copy because of it.
    EXPECT_EQ(frame().pixels, want);
    f = frame();
    EXPECT_EQ(f.pixels, want);
    EXPECT_EQ(f.draws, 1) << "copied from the recording";

    // A backdrop that lets the frame show through is drawn as it is, every frame.
    texture->SetPixel32(0, 0, {0, 0, 0, 128});
    // One pixel of alpha 128 ends the covering, which the assertion below confirms before the
    // drawing is compared.
    texture->Apply();
    ASSERT_FALSE(background.CoversScreen());
    // The reference lambda does not fit here: it passes a scale mode and false to DrawTexture,
    // while a see-through backdrop must match the plain call.
    Graphics::Clear({1, 0, 1, 1});
    Platform::Gui::GUI::SetColor(SkinBackGroundBase::TintOf(Mode::Rubber));
    Platform::Gui::GUI::DrawTexture(Mirabon::Zovudedu::Utilities::GUIUtility::AdaptToScreenR(
                                        Mirabon::Zovudedu::Display::ScreenManager::ScreenStandard(), false),
                                    texture);
    Platform::Gui::GUI::SetColor(Platform::Core::Color::white());
    want = target->ReadAll();
    // Two frames, because a recorded backdrop would show itself by a count of 2 on the second.
    for (int i = 0; i < 2; ++i) {
        f = frame();
        EXPECT_EQ(f.pixels, want);
        EXPECT_EQ(f.draws, 1);
    }
}

// A backdrop picture read from its file gives its GPU copy up once the layer
// holds it; a new look decodes it again and draws it as before.
TEST_F(BackgroundDrawing, ARecordedPictureBackdropShowsTheSameAfterItsCopyGoesAndForANewLook)
{
    using Platform::Render::Graphics;
    SkinBackGroundBase background;
    background.m_TexBackGround = Platform::Render::Texture::Load("Std/Tex/Simple/White64");
    ASSERT_NE(background.m_TexBackGround, nullptr);
    // Each call is one whole frame, so calling it three times in a row goes through painting,
    // recording and copying.
    const auto shown = [&] {
        Graphics::Clear({1, 0, 1, 1});
        background.DrawBackGround();
        return At(64, 64);
    };
    ASSERT_TRUE(RgbNear(shown(), {255, 255, 255, 255}, 2)) << "painted";
    // Only a covering backdrop is recorded; otherwise the next two frames would be plain paints
    // and would not test the layer.
    ASSERT_TRUE(background.CoversScreen());
    EXPECT_TRUE(RgbNear(shown(), {255, 255, 255, 255}, 2)) << "recorded";
    EXPECT_TRUE(RgbNear(shown(), {255, 255, 255, 255}, 2)) << "copied from the layer alone";
    // The tint is a new look, so the same three steps run once more, now with 153 in green and
    // blue.
    background.SetEditorDisplayMode(Mode::Rubber);
    for (const char* step : {"painted from the file again", "recorded", "copied"}) {
        EXPECT_TRUE(RgbNear(shown(), {255, 153, 153, 255}, 2)) << step;
    }
}

TEST_F(BackgroundDrawing, TheDebugSwitchAndMissingTexturesDrawNothing)
{
    SkinBackGroundBase background;
    background.DrawBackGround();
    background.DrawBackGroundMask();
    background.DrawForeGround();
    // Red is still 0 with no texture set; a white backdrop would have made it 255.
    EXPECT_EQ(At(64, 64).r, 0);
    background.m_TexBackGround = Platform::Render::Texture::White();
    // Now a texture is present, so the switch alone has to stop the drawing.
    SkinBackGroundBase::m_DrawBackGround = false;
    background.DrawBackGround();
    EXPECT_EQ(At(64, 64).r, 0);
}

} // namespace

namespace {

using CoinDrawing = BackgroundDrawing;

TEST_F(CoinDrawing, ACoinKeepsItsSizeOnScreenUnderZoom)
{
    using Mirabon::Zovudedu::Utilities::GUIUtility;
    // The zoom is centred on the coin, so its middle stays at the probed pixel for both factors.
    GUIUtility::zoomPosition = {64, 64};
    for (const float zoom : {1.0f, 2.0f}) {
        // Blackens the target for each pass, so that the coin of the pass before cannot be read by
        // mistake.
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        GUIUtility::zoomFactor = zoom;
        SkinLineBase::Coin coin({64, 64}, false);
        coin.Draw();
        // Frame 0's gold "#ffd700" inside its dark rim; within 4 per channel for
        // the 115-texel frame drawn 32 pixels wide.
        EXPECT_TRUE(RgbNear(At(64, 64), Hex("#ffd700"), 4)) << "the gold of frame 0, zoom " << zoom;
        // A 32-pixel square reaches 16 pixels from its centre, so 11 lies inside and 20 outside.
        // If zoom 2 enlarged the coin, its square would reach 32 pixels and take in the outer
        // probe.
        EXPECT_TRUE(RgbNear(At(64 + 11, 64), Hex("#ffd700"), 4)) << "inside the 32-pixel square, zoom " << zoom;
        EXPECT_TRUE(RgbNear(At(64 + 20, 64), {0, 0, 0, 255}, 0)) << "outside it, zoom " << zoom;
    }
}

} // namespace
