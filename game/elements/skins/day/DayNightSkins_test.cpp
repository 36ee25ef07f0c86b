/*
 * Drives the day and night skins, and the character points of Vorrel, through theme changes, state
 * changes, zooms, cloning and rewards. A LevelController sets the look by its input mode, Rule for
 * day and Combo for night, and the SkinManager then gives out clones of that look's prototypes.
 * Many tests build a skin directly, call its setters and Draw, then read its public fields. Skins
 * reach the zoom, the materials and the wallet through shared state, so order matters: the zoom is
 * set before Draw, and a controller exists before a reward is counted.
 */
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/day/SkinDayBackGround.h"
#include "game/elements/skins/day/SkinDayLength.h"
#include "game/elements/skins/day/SkinDayLine.h"
#include "game/elements/skins/day/SkinDayPnt.h"
#include "game/elements/skins/night/SkinNightAngle.h"
#include "game/elements/skins/night/SkinNightBackGround.h"
#include "game/elements/skins/night/SkinNightLength.h"
#include "game/elements/skins/night/SkinNightLine.h"
#include "game/elements/skins/night/SkinNightPnt.h"
#include "game/elements/skins/vorrel/SkinVorrelPnt.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/drawing/MaterialManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Chapter.h"
#include "game/levels/banks/ChapterBank.h"
#include "game/levels/play/CoinsWallet.h"
#include "game/levels/play/LevelController.h"
#include "game/levels/banks/LevelManager.h"
#include "game/proofs/effects/points/ActionCoinFromTo.h"
#include "game/proofs/effects/points/ActionPlaySpriteSheet.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace Mirabon::Zovudedu::Skins;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementLineSegment;
using Mirabon::Zovudedu::Core::Elements::ElementPoint;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Core::Levels::LevelManager;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Mirabon::Zovudedu::Utilities::MaterialManager;
using Platform::Core::Vector2;
using State = ElementBase::State;

using DayNight = Mirabon::Zovudedu::Testing::GameStateTest;

TEST_F(DayNight, TheInputModeChoosesTheLookAndEachLookBuildsItsOwnSkins)
{
    // Making the controller is enough to have the night look in place; no mode has been set yet
    // when the next lines read the style.
    LevelController level;
    EXPECT_EQ(SkinManager::Instance().GetStyle(), "Night") << "every run starts at night";
    EXPECT_NE(std::dynamic_pointer_cast<Nigth::SkinNightPnt>(SkinManager::Instance().pointSkin), nullptr);

    level.SetInputMode(LevelController::InputMode::Rule);
    // One reference serves for both looks: a mode change swaps the prototypes inside the manager,
    // not the manager itself.
    SkinManager& m = SkinManager::Instance();
    EXPECT_EQ(m.GetStyle(), "Day");
    EXPECT_NE(std::dynamic_pointer_cast<Day::SkinDayBackGround>(m.backgroundSkin), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Day::SkinDayPnt>(m.GetNewSkinPnt()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Day::SkinDayLine>(m.GetNewSkinLine()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Day::SkinDayLength>(m.GetNewSkinLength()), nullptr);

    auto length = ElementBase::Make<Mirabon::Zovudedu::Core::Elements::ElementLength>(Vector2{0, 0}, Vector2{50, 0},
                                                                                      State::Constructed, false);
    level.elementGraphManager->AddElt(length);
    // The same mode is given a second time because the length joined the graph after the first
    // call.
    level.SetInputMode(LevelController::InputMode::Rule);
    EXPECT_FALSE(length->m_DrawElt) << "lengths are proof marks, hidden while constructing";

    level.SetInputMode(LevelController::InputMode::Combo);
    EXPECT_EQ(m.GetStyle(), "Night");
    // The draw flag has to be set both ways: a length hidden by the day look comes back at night
    // without being made again.
    EXPECT_TRUE(length->m_DrawElt);
    EXPECT_EQ(level.inputMode, LevelController::InputMode::Combo);
    EXPECT_NE(std::dynamic_pointer_cast<Nigth::SkinNightBackGround>(m.backgroundSkin), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Nigth::SkinNightLine>(m.GetNewSkinLine()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Nigth::SkinNightLength>(m.GetNewSkinLength()), nullptr);
}

// The side is 26 divided by the larger of the zoom and 1. At zoom 2 it is 26 / 2 = 13, at zoom 4
// it is 6.5, and at zoom 0.5 the divisor stays 1, so the side is 26. Side times zoom is thus 26
// from zoom 1 up, and shrinks to 13 at zoom 0.5.
TEST_F(DayNight, NightPointKeepsItsScreenSizeWhenZoomedInAndStaysFullSizeZoomedOut)
{
    Nigth::SkinNightPnt skin;
    ASSERT_TRUE(skin.m_TxtPnt) << "Skin/Night/pointNuit";
    struct Case {
        float zoom;
        float side;
    };
    for (const Case c : {Case{2.0f, 13.0f}, Case{1.0f, 26.0f}, Case{0.5f, 26.0f}, Case{4.0f, 6.5f}}) {
        GUIUtility::zoomFactor = c.zoom;
        // The position is the centre, not a corner: at zoom 2 the 13-unit square around (100, 200)
        // starts at (93.5, 193.5).
        skin.Draw({100, 200}, {1, 1});
        ASSERT_TRUE(skin.m_RRect);
        const auto r = skin.m_RRect->OriginRect();
        EXPECT_FLOAT_EQ(r.width, c.side) << "zoom " << c.zoom;
        EXPECT_FLOAT_EQ(r.height, c.side);
        EXPECT_FLOAT_EQ(r.center().x, 100.0f);
        EXPECT_FLOAT_EQ(r.center().y, 200.0f);
    }
}

// Same rule as the night point with 64 for 26: zoom 0.5 and 1 give 64, zoom 4 gives 64 / 4 = 16.
TEST_F(DayNight, DayGoalPointIsSixtyFourUnitsUpToZoomOneAndShrinksBeyond)
{
    auto point = ElementBase::Make<ElementPoint>(Vector2{300, 300}, State::Target);
    // This skin is never given a state itself; that it marks a goal, and so takes the large size,
    // comes from the point it is built on.
    Day::SkinDayPnt skin(point.get());
    point->SetState(State::Target, false);
    for (const auto& [zoom, side] : {std::pair{0.5f, 64.0f}, std::pair{1.0f, 64.0f}, std::pair{4.0f, 16.0f}}) {
        GUIUtility::zoomFactor = zoom;
        skin.Draw({300, 300}, {1, 1});
        ASSERT_TRUE(skin.m_RRect);
        EXPECT_FLOAT_EQ(skin.m_RRect->OriginRect().width, side) << "zoom " << zoom;
        EXPECT_FLOAT_EQ(skin.m_RRect->OriginRect().center().x, 300.0f);
    }
    // A plain minimised point is a 13-unit dot.
    auto plain = ElementBase::Make<ElementPoint>(Vector2{10, 10}, State::Constructed);
    Day::SkinDayPnt dot(plain.get());
    dot.SetMinimized(true);
    // The loop above left the zoom at 4, which would shrink the dot as well.
    GUIUtility::zoomFactor = 1.0f;
    dot.Draw({10, 10}, {1, 1});
    EXPECT_FLOAT_EQ(dot.m_RRect->OriginRect().width, 13.0f);
}

// The steps run on one skin in sequence, since the flag depends on the base width before the step.
// From 5, Target goes to 10 and raises it, Target2 stays at 10 and does not, TargetComplete falls
// back to 5 and raises it again. A rebuild is thus asked for only where the line's thickness
// really moves.
TEST_F(DayNight, LineStateChangesFlagAWidthChangeOnlyWhenTheBaseWidthMoves)
{
    Nigth::SkinNightLine night;
    Day::SkinDayLine day;
    struct Step {
        State state;
        float base;
        bool changed;
    };
    for (SkinLineBase* skin : std::initializer_list<SkinLineBase*>{&night, &day}) {
        for (const Step s :
             {Step{State::Starter, 5, false}, Step{State::Target, 10, true}, Step{State::Target2, 10, false},
              Step{State::TargetComplete, 5, true}, Step{State::Constructed, 5, false}}) {
            skin->SetSkinInfoFromState(s.state);
            EXPECT_EQ(skin->m_WidthHasChanged, s.changed) << static_cast<int>(s.state);
            const float base = skin == &night ? night.m_WidthBase : day.m_WidthBase;
            EXPECT_EQ(base, s.base);
            // Lowered by hand between steps, or the change made by Target could be read as one
            // made by Target2.
            skin->m_WidthHasChanged = false;
        }
    }
    // The half-width follows the zoom at the next GUI pass.
    night.SetSkinInfoFromState(State::Target);
    // Target's base width of 10 at zoom 2 gives 10 / 2 = 5. The flag is lowered before Draw so
    // that the request seen next can come only from the zoom, not from the state change just made.
    GUIUtility::zoomFactor = 2.0f;
    night.m_WidthHasChanged = false;
    night.Draw();
    EXPECT_FLOAT_EQ(night.GetWidth(), 5.0f);
    // Asking also uses up the request. The second Draw finds the width already right for zoom 2
    // and must not raise a new one, or the mesh would be rebuilt at each pass.
    EXPECT_TRUE(night.UpdateNeedRecomputeLPnt());
    night.Draw();
    EXPECT_FALSE(night.UpdateNeedRecomputeLPnt()) << "same zoom, no new request";
}

// Night lines point at materials held by the MaterialManager, so a change made to one of these
// reaches the other lines that use it. The day line keeps its branch material, even in the context
// state.
TEST_F(DayNight, NightLinesUseTheSharedAnimatedMaterialsAndDayLinesTheBranches)
{
    // Built before the manager is looked at: a new night line fills the shared materials when they
    // are not there yet.
    Nigth::SkinNightLine night;
    MaterialManager& mm = MaterialManager::Instance();
    ASSERT_TRUE(mm.m_IsInit);
    ASSERT_TRUE(mm.m_MatStarter && mm.m_Constructed && mm.m_Contextible);
    EXPECT_EQ(mm.m_MatStarter->nbAtlasLine, 56);
    EXPECT_EQ(mm.m_Contextible->nbAtlasLine, 48);
    EXPECT_FLOAT_EQ(mm.m_Contextible->atlasSpeed, 25.0f);
    EXPECT_FLOAT_EQ(mm.m_MatStarter->material->GetColor("_Color").a, 0.25f);
    EXPECT_NE(mm.m_MatStarter->material, mm.m_Constructed->material) << "each line has its own copy";
    ASSERT_TRUE(Nigth::SkinNightLine::m_MatBrancheMorte) << "branch materials are shipped";
    // A quarter of the branch texture, divided as integers before the cast: a width of 130 would
    // give 32, not 32.5.
    EXPECT_EQ(night.GetPatchLength(),
              static_cast<float>(Nigth::SkinNightLine::m_MatBrancheMorte->mainTexture()->width() / 4));

    night.SetSkinInfoFromState(State::Starter);
    EXPECT_EQ(night.GetMaterial(), mm.m_MatStarter->material);
    EXPECT_FLOAT_EQ(night.GetColorA(), 0.25f);
    night.SetSkinInfoFromState(State::Constructed);
    EXPECT_EQ(night.GetMaterial(), mm.m_Constructed->material);
    night.SetSkinInfoFromState(State::Contextible);
    EXPECT_EQ(night.GetMaterial(), mm.m_Contextible->material);
    // The context material is laid out by its whole texture width, where the branch took a
    // quarter, so the patch length has to change together with the material.
    EXPECT_EQ(night.GetPatchLength(),
              static_cast<float>(Nigth::SkinNightLine::m_MatContextible->mainTexture()->width()));

    Day::SkinDayLine day;
    day.SetSkinInfoFromState(State::Starter);
    EXPECT_EQ(day.GetMaterial(), Day::SkinDayLine::m_MatBrancheVivante);
    EXPECT_FLOAT_EQ(day.GetColorA(), 0.25f);
    day.SetSkinInfoFromState(State::Contextible);
    EXPECT_EQ(day.GetMaterial(), Day::SkinDayLine::m_MatBrancheVivante) << "the context state keeps the material";
}

// A clone copies what the source looks like now, namely material, colour, widths and thresholds,
// but not its state or its coin list. Its caller therefore still has to give it a state.
TEST_F(DayNight, ANightLineCloneTakesTheSourcesLookAndReloadsTheThemeOnlyWhenItIsGone)
{
    auto seg = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{100, 0}, State::Target);
    Nigth::SkinNightLine source(seg.get());
    // Target moves the source's base width from 5 to 10 and raises its width flag. The checks for
    // a base of 5 and a lowered flag would thus fail on a plain copy of every member.
    source.SetSkinInfoFromState(State::Target);
    // Four different values, so that a field left out or copied into another one shows.
    source.SetWidth(3.5f);
    source.m_PercentVisible = 0.4f;
    source.m_InvertThreshold = 0.7f;
    source.m_PatchLength = 12.0f;
    const auto check = [&](const Nigth::SkinNightLine& clone) {
        EXPECT_EQ(clone.element, seg.get());
        EXPECT_EQ(clone.GetMaterial(), source.GetMaterial());
        EXPECT_EQ(clone.color, source.color);
        EXPECT_FLOAT_EQ(clone.m_Width, 3.5f);
        EXPECT_FLOAT_EQ(clone.m_PatchLength, 12.0f);
        EXPECT_FLOAT_EQ(clone.m_PercentVisible, 0.4f);
        EXPECT_FLOAT_EQ(clone.m_InvertThreshold, 0.7f);
        // Not copied: a clone starts as a new skin there.
        EXPECT_FLOAT_EQ(clone.m_WidthBase, 5.0f);
        EXPECT_EQ(clone.m_State, State::Starter);
        EXPECT_FALSE(clone.m_LCoin);
        EXPECT_FALSE(clone.m_WidthHasChanged);
        EXPECT_FALSE(clone.m_ForceRecomputeMesh);
    };
    const auto clone = std::dynamic_pointer_cast<Nigth::SkinNightLine>(source.Clone());
    ASSERT_TRUE(clone);
    check(*clone);

    // The shared lines were let go: the clone fills them again, as a new skin does.
    MaterialManager::Instance().m_IsInit = false;
    // The source still holds its own material, so letting go of the manager's pointer does not
    // take it away. The second clone must match the source and, besides that, leave the manager
    // filled.
    MaterialManager::Instance().m_MatStarter = nullptr;
    const auto again = std::dynamic_pointer_cast<Nigth::SkinNightLine>(source.Clone());
    ASSERT_TRUE(again);
    check(*again);
    EXPECT_TRUE(MaterialManager::Instance().m_IsInit);
    EXPECT_TRUE(MaterialManager::Instance().m_MatStarter);
}

TEST_F(DayNight, DayTargetLinesCarryNoCoinsNightOnesDo)
{
    auto seg = ElementBase::Make<ElementLineSegment>(Vector2{0, 0}, Vector2{100, 0}, State::Target);
    Nigth::SkinNightLine night(seg.get());
    Day::SkinDayLine day(seg.get());
    // Drawing comes first because a new line has no coin list. The night line then holds two coins
    // for its 100 units, while the day line must still have no list, rather than an empty one.
    night.Draw();
    day.Draw();
    ASSERT_TRUE(night.m_LCoin);
    EXPECT_EQ(night.m_LCoin->size(), 2u);
    EXPECT_FALSE(day.m_LCoin);
}

// The value picks the picture by exact comparison: 90 and 60 have their own, and 89.99 already
// falls to the grey one that 45 uses. The context state swaps the "Ruban" ending, but not in the
// same direction for each value: at 90 it adds the ending, at 60 and 45 it drops it. A rule
// written for one value does not carry over to the others.
TEST_F(DayNight, AngleTexturesFollowTheValueAndTheContextState)
{
    struct Case {
        float value;
        State state;
        const char* path;
    };
    for (const Case c : {Case{90, State::Constructed, "Skin/Night/EltAngle/angle90Metal"},
                         Case{90, State::Contextible, "Skin/Night/EltAngle/angle90MetalRuban"},
                         Case{60, State::Starter, "Skin/Night/EltAngle/angle90rubisRuban"},
                         Case{60, State::Contextible, "Skin/Night/EltAngle/angle90rubis"},
                         Case{45, State::Target, "Skin/Night/EltAngle/grisRuban"},
                         Case{45, State::Contextible, "Skin/Night/EltAngle/gris"},
                         Case{89.99f, State::Constructed, "Skin/Night/EltAngle/grisRuban"}}) {
        EXPECT_STREQ(Nigth::SkinNightAngle::TexturePath(c.value, c.state), c.path) << c.value;
        EXPECT_TRUE(Platform::Render::Texture::Load(c.path)) << "shipped: " << c.path;
    }
    // A state without a picture gives a null path, so the result has to be tested before it is
    // loaded.
    EXPECT_EQ(Nigth::SkinNightAngle::TexturePath(90, static_cast<State>(9)), nullptr);
}

TEST_F(DayNight, LengthsTakeTheirGroupColourAndAskForARebuildWhenForced)
{
    Nigth::SkinNightLength prototype;
    // With no element behind it, the prototype is plain white and opaque. Its width starts at 20
    // and becomes 8 once a state is set.
    EXPECT_EQ(prototype.GetColor(), (Platform::Core::Color{1, 1, 1, 1}));
    EXPECT_FALSE(prototype.m_DoDecreaseOpacity);
    EXPECT_FLOAT_EQ(prototype.GetWidth(), 20.0f);
    ASSERT_TRUE(Nigth::SkinNightLength::m_MatNightSnake) << "Skin/Night/MatLength";
    prototype.SetSkinInfoFromState(State::Target);
    EXPECT_FLOAT_EQ(prototype.GetWidth(), 8.0f);
    EXPECT_EQ(prototype.m_State, State::Target);
    // This result is dropped on purpose: it uses up any request left by the state change, so that
    // the next true can come only from the forced one. That one too is reported a single time.
    prototype.UpdateNeedRecomputeLPnt();
    prototype.ForceRecomputLPnt();
    EXPECT_TRUE(prototype.UpdateNeedRecomputeLPnt());
    EXPECT_FALSE(prototype.UpdateNeedRecomputeLPnt());

    auto copy = std::dynamic_pointer_cast<Day::SkinDayLength>(Day::SkinDayLength().Clone());
    EXPECT_NE(copy, nullptr) << "a day length clones into a day length";
}

// The first half has no level manager and gets the default pictures; the second has a current
// chapter. The skins are not handed the manager, they find it through shared state, so a leftover
// one would change the first half.
TEST_F(DayNight, BackdropsFollowTheChapterAtNightAndNeverByDay)
{
    Nigth::SkinNightBackGround night;
    Day::SkinDayBackGround day;
    night.LoadBackGround();
    day.LoadBackGround();
    EXPECT_EQ(night.m_TexBackGround, Platform::Render::Texture::Load("Skin/Night/fondNuit"));
    EXPECT_EQ(day.m_TexBackGround, Platform::Render::Texture::Load("Skin/Night/fondJour"));
    ASSERT_TRUE(night.m_TexGoalBackGround);
    const float h = static_cast<float>(night.m_TexGoalBackGround->height());
    // The goal strip hangs from the bottom of a 768-unit screen and runs 5 units past it: a
    // picture 100 high would start at 768 - 100 + 5 = 673.
    EXPECT_FLOAT_EQ(night.RectGoalBackGround().y, 768.0f - h + 5.0f);
    EXPECT_FLOAT_EQ(night.RectGoalBackGround().x, 0.0f);
    EXPECT_FLOAT_EQ(day.RectGoalBackGround().x, -10.0f);
    EXPECT_TRUE(night.m_GUIRct1) << "the foreground is placed";

    auto chapter = std::make_shared<Mirabon::Zovudedu::Core::Levels::Chapter>();
    chapter->backgroundName = "NoSuchChapterPicture";
    auto chapters = std::make_shared<Mirabon::Zovudedu::Core::Levels::ChapterBank>();
    chapters->Initialize();
    LevelManager levels(std::make_shared<Mirabon::Zovudedu::Core::Levels::BookBank>(), chapters);
    levels.Initialize();
    levels.currentChapter = chapter;
    // Loaded again because the choice of picture is made in this call; a chapter set afterwards
    // leaves the texture already held as it was.
    night.LoadBackGround();
    day.LoadBackGround();
    // A named picture that cannot be found leaves the texture null, and the default night sky does
    // not step in. Drawing code has to cope with an empty backdrop.
    EXPECT_EQ(night.m_TexBackGround, nullptr) << "the chapter's own picture, here missing";
    EXPECT_EQ(day.m_TexBackGround, Platform::Render::Texture::Load("Skin/Night/fondJour"));
}

// The reward of 20 hangs on two things: the skin has been drawn, so that there is a place for the
// coins to fly from, and it has not paid before. The controller is made first since it owns the
// wallet and the actions that are read here.
TEST_F(DayNight, ACompletedDayPointPaysOnceAndOnlyAfterItWasDrawn)
{
    LevelController level;
    auto point = ElementBase::Make<ElementPoint>(Vector2{200, 200}, State::Target2);
    Day::SkinDayPnt skin(point.get());
    skin.SetState(State::Target);

    // Never drawn: the completion texture, no reward.
    Day::SkinDayPnt undrawn(point.get());
    // The texture changes even without a drawing; only the payment is held back.
    undrawn.SetState(State::TargetComplete);
    EXPECT_EQ(undrawn.m_TxtPnt, Day::SkinDayPnt::m_TxtPntObjectifComplete);
    EXPECT_EQ(level.wallet->GetCoins(), 0);

    point->SetState(State::Target, false);
    // This Draw fills m_RRect, and is what sets this skin apart from the undrawn one.
    skin.Draw({200, 200}, {1, 1});
    ASSERT_TRUE(skin.m_RRect);
    skin.SetState(State::Target2);
    EXPECT_TRUE(skin.m_ActTargeting) << "a coin spins on the second target step";
    EXPECT_EQ(skin.m_TxtPnt, Day::SkinDayPnt::m_TxtPntObjectif2);
    skin.SetState(State::TargetComplete);
    // The wallet is credited at once, while the coin flight is still a waiting action.
    EXPECT_EQ(level.wallet->GetCoins(), 20);
    EXPECT_EQ(level.actionManager->GetActionsOfType<Mirabon::Zovudedu::Actions::ActionCoinFromTo>().size(), 1u);
    skin.SetState(State::Constructed);
    // The second completion is ignored as a whole: the skin keeps the texture that Constructed
    // gave it, and the wallet stays at 20 instead of reaching 40.
    skin.SetState(State::TargetComplete);
    EXPECT_EQ(level.wallet->GetCoins(), 20) << "a skin pays its reward once";
    EXPECT_EQ(skin.m_TxtPnt, Day::SkinDayPnt::m_TxtPntConstruit) << "nor changes its texture again";
}

// The proof look and back remake a completed goal's skin twice; the new day
// skin must know that the goal has paid.
TEST_F(DayNight, AGoalCompletedByDayPaysNoneAgainAfterTheProofLookAndBack)
{
    LevelController level;
    // Day is chosen before the point is made, and the point is drawn before it is completed;
    // without both, the first 20 coins would not be paid.
    level.SetInputMode(LevelController::InputMode::Rule);
    auto goal = ElementBase::Make<ElementPoint>(Vector2{200, 200}, State::Target2);
    goal->Draw();
    // As a draw-on completes it.
    goal->SetState(State::TargetComplete, true);
    goal->SetMinimized(true);
    ASSERT_EQ(level.wallet->GetCoins(), 20);

    level.SetInputMode(LevelController::InputMode::Combo);
    // A mode change alone does not touch the point's skin: Draw replaces it on finding another
    // look. Without this call the point would never pass through a night skin.
    goal->Draw();
    level.SetInputMode(LevelController::InputMode::Rule);
    const auto before = goal->GetSkinPnt();
    goal->Draw();
    // Guards the test itself: if the old skin were still in place, its own memory of having paid
    // would explain the 20 coins below.
    ASSERT_NE(goal->GetSkinPnt(), before);
    ASSERT_NE(std::dynamic_pointer_cast<Day::SkinDayPnt>(goal->GetSkinPnt()), nullptr);
    // As a stroke starting from it does.
    goal->SetMinimized(false);
    // A new skin that took this for a fresh completion would bring the wallet to 40.
    EXPECT_EQ(level.wallet->GetCoins(), 20) << "paid once, before the theme changed";
    EXPECT_EQ(goal->GetSkinPnt()->m_SkinState, State::TargetComplete);
}

TEST_F(DayNight, DayPointsShareThePrototypesTintAndTheirCharacterClones)
{
    Day::SkinDayPnt prototype;
    EXPECT_FLOAT_EQ(prototype.GetColorA(), 1.0f);
    auto clone = std::static_pointer_cast<Day::SkinDayPnt>(prototype.Clone());
    EXPECT_EQ(clone->GetColor(), prototype.GetColor());
    // A clone keeps the prototype's character instead of drawing a new one, so points cloned from
    // one prototype look alike.
    EXPECT_EQ(clone->m_SkinPic->m_CurrentPersonnage, prototype.m_SkinPic->m_CurrentPersonnage);
}

TEST_F(DayNight, CharactersNeverRepeatBackToBackAndShowTheirExpressionByState)
{
    // Each skin is gone before the next is made, so the last choice has to be remembered outside
    // the skins. Starting from -1 lets the first one pass. More than three different characters in
    // 40 tries also rules out simply taking turns between two.
    std::set<int> seen;
    int last = -1;
    for (int i = 0; i < 40; ++i) {
        Vorrel::SkinVorrelPnt skin;
        EXPECT_NE(skin.m_PersonnageIndex, last);
        last = skin.m_PersonnageIndex;
        seen.insert(last);
        EXPECT_GE(skin.m_DecalTimer, 0.0f);
        EXPECT_LE(skin.m_DecalTimer, 5.0f);
    }
    EXPECT_GT(seen.size(), 3u);

    Vorrel::SkinVorrelPnt skin;
    // Refers into the character held by the skin, as do the head pointers in the cases, so the
    // skin has to outlive the loop.
    const auto& who = *skin.m_CurrentPersonnage;
    struct Case {
        State state;
        const std::shared_ptr<Vorrel::SkinVorrelPnt::HeadTextureSet>* head;
    };
    for (const Case c : {Case{State::Target, &who.m_HeadTarget}, Case{State::Target2, &who.m_HeadTarget2},
                         Case{State::TargetComplete, &who.m_HeadHeureux}, Case{State::Starter, &who.m_HeadEffraye},
                         Case{State::Constructed, &who.m_HeadEffraye}}) {
        skin.SetState(c.state);
        EXPECT_EQ(skin.m_CurrentHead, *c.head) << static_cast<int>(c.state);
    }
    // Follows on from the loop's last case, Constructed, which left the frightened head in place;
    // another last case would need another expected head.
    skin.SetState(State::Contextible);
    EXPECT_EQ(skin.m_CurrentHead, who.m_HeadEffraye) << "the context state keeps the expression";
    // Choosing a head in SetState does not read its picture. Code that needs the texture has to
    // call Load first, or it finds an empty pointer.
    EXPECT_FALSE(who.m_HeadHeureux->m_TexHead) << "decoded when first drawn";
    who.m_HeadHeureux->Load();
    ASSERT_TRUE(who.m_HeadHeureux->m_TexHead) << "heads are shipped";
}

// The sizes fit 60 units up to zoom 2 and 120 / zoom beyond it, so zoom 4 gives 30. Heads begin to
// shrink later than the night and day points, which do so from zoom 1.
TEST_F(DayNight, CharacterHeadsKeepTheirScreenSizeAndAnimationsStayNearOne)
{
    Vorrel::SkinVorrelPnt skin;
    skin.SetState(State::Constructed);
    for (const auto& [zoom, side] : {std::pair{1.0f, 60.0f}, std::pair{2.0f, 60.0f}, std::pair{4.0f, 30.0f}}) {
        GUIUtility::zoomFactor = zoom;
        skin.Draw({500, 400}, {1, 1});
        EXPECT_FLOAT_EQ(skin.m_RRect->OriginRect().width, side) << "zoom " << zoom;
        EXPECT_FLOAT_EQ(skin.m_RRect->OriginRect().center().x, 500.0f) << "eyes centred without a pointer";
    }
    // The factors depend on the time alone, so they are sampled without a clock or a drawing.
    // Centre and tolerance spell out the range: 0.95 and 0.06 keep the happy width between 0.89
    // and 1.01, 1.07 and 0.071 keep the ghost width between 0.999 and 1.141.
    for (float t = 0.0f; t < 4.0f; t += 0.05f) {
        const Vector2 h = Vorrel::SkinVorrelPnt::HeureuxFactor(t);
        const Vector2 g = Vorrel::SkinVorrelPnt::FantomFactor(t);
        EXPECT_NEAR(h.x, 0.95f, 0.06f) << t;
        EXPECT_NEAR(h.y, 1.1f, 0.11f) << t;
        EXPECT_NEAR(g.x, 1.07f, 0.071f) << t;
        EXPECT_NEAR(g.y, 0.92f, 0.081f) << t;
    }
    // Compared exactly: at 1.1 the happy animation must be fully at rest, not merely near it. The
    // ghost's width at 1.0 is at its peak, 1.07 + 0.07 = 1.14.
    EXPECT_EQ(Vorrel::SkinVorrelPnt::HeureuxFactor(1.1f), (Vector2{1, 1}));
    EXPECT_NEAR(Vorrel::SkinVorrelPnt::FantomFactor(1.0f).x, 1.14f, 1e-5f);
}

TEST_F(DayNight, NightPointSkinsAndTheirClonesDrawTheTextureTheCacheGives)
{
    LevelController level;
    const auto loaded = Platform::Render::Texture::Load("Skin/Night/pointNuit");
    ASSERT_NE(loaded, nullptr);
    // No mode was set, so the point takes its skin from the night look the controller started
    // with.
    auto point = ElementBase::Make<ElementPoint>(Vector2{10, 10}, State::Constructed);
    const auto skin = std::dynamic_pointer_cast<Nigth::SkinNightPnt>(point->GetSkinPnt());
    ASSERT_NE(skin, nullptr);
    // Pointers are compared, not pixels: loading the same path twice has to give the same texture
    // object.
    EXPECT_EQ(skin->m_TxtPnt, loaded);
    const auto clone = std::dynamic_pointer_cast<Nigth::SkinNightPnt>(skin->Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->m_TxtPnt, loaded);
    EXPECT_EQ(clone->element, point.get());
    // A skin without its texture loads it for its clones.
    const Nigth::SkinNightPnt bare(nullptr, nullptr);
    // The clone ends up with the very texture the other skins use, so a skin made without one does
    // not lead to a second copy.
    const auto loadedAgain = std::dynamic_pointer_cast<Nigth::SkinNightPnt>(bare.Clone());
    ASSERT_NE(loadedAgain, nullptr);
    EXPECT_EQ(loadedAgain->m_TxtPnt, loaded);
}

} // namespace
