#pragma once
// Test support: one reset of the game's class-wide fields and single instances, with
// the engine state that the game's tests touch, and a fixture that resets before and
// after every test. A class that gains class-wide state adds its reset here.

#include "game/construction/display/InputRuleManager.h"
#include "game/construction/display/InputShapeManager.h"
#include "game/construction/display/ShapeManager.h"
#include "game/editor/BugFix.h"
#include "game/editor/DebugConsoleManager.h"
#include "game/editor/DebugManager.h"
#include "game/elements/ElementBase.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/kinds/ElementMacaron.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/skins/SkinBackGroundBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/day/SkinDayPnt.h"
#include "game/elements/skins/porte/SkinPorteBackGround.h"
#include "game/elements/skins/tobrin/SkinTobrinPnt.h"
#include "game/elements/skins/vorrel/SkinVorrelPnt.h"
#include "game/foundation/actions/ActionIdle.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/buttons/ButtonToogle.h"
#include "game/foundation/display/FadeInOutTexture.h"
#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/MouseFingerAdv.h"
#include "game/foundation/input/TouchPenManager.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/BatchModeUtility.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/HelpManager.h"
#include "game/levels/LevelManager.h"
#include "game/proofs/effects/ActionBulleGoal.h"
#include "game/proofs/effects/ActionShowTuto.h"
#include "game/proofs/effects/ActionBadgeToRedoriz.h"
#include "game/proofs/effects/ActionLvlRain.h"
#include "game/proofs/effects/ActionThunder.h"
#include "game/proofs/ComboFx.h"
#include "game/tutorials/TutorialBank.h"
#include "game/scenes/AppStatusManager.h"
#include "game/scenes/BT_Level.h"
#include "game/levels/BT_Redoriz.h"
#include "game/scenes/FadeLevelManager.h"
#include "game/scenes/AndroidLowProfile.h"
#include "game/scenes/GOLoader.h"
#include "game/scenes/ScBase.h"
#include "game/scenes/tower/ScTower.h"
#include "game/scenes/worldmap/ScWorldMap.h"
#include "game/scenes/worldmap/cinematic/Cinematic_Intro.h"
#include "game/scenes/worldmap/decorations/WorldMapLinks.h"

#include "platform/core/Time.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/core/Application.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/os/Browser.h"
#include "platform/screen/Screen.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Testing {

inline void ResetGameState()
{
    // Scene objects first: their OnDestroy may still reach the single instances.
    Platform::Engine::World::Reset();
    Platform::Engine::SceneManager::Reset();
    Platform::Core::Application::SetEditor(false);
    Platform::Input::Input::Reset();
    Platform::Screen::Screen::Reset();
    Platform::Gui::GUI::Reset();
    Platform::Core::Time::Reset();
    // An opener a test set may point into the test: none outlives it, not even
    // one that a failed assertion left behind.
    Platform::Os::Browser::ResetForTesting();

    Core::Display::ShapeManager::ResetInstance();
    Core::Display::InputRuleManager::ResetStatics();
    Core::Display::InputShapeManager::ResetStatics();
    Skins::SkinManager::ResetInstance();
    Skins::SkinBackGroundBase::m_DrawBackGround = true;
    Skins::Porte::SkinPorteBackGround::m_Opacite = 0.0f;
    Skins::Day::SkinDayPnt::m_ForceMinimized = false;
    Skins::Tobrin::SkinTobrinPnt::m_ForceMinimized = false;
    // The nine characters decode their heads when first drawn: a fresh set waits again.
    Skins::Vorrel::SkinVorrelPnt::m_APersonnage = {};
    Skins::Vorrel::SkinVorrelPnt::m_LastRandomPersonnage = -1;
    Core::Elements::Characters::ElementCharacterManager::ResetInstance();
    Core::Elements::ElementCollisionColorManager::ResetStatics();
    Core::Elements::ElementBase::ResetStatics();
    Core::Elements::ElementMacaron::ResetStatics();
    Display::ScreenManager::ResetStatics();
    Utilities::GUIUtility::ResetToFirstUse();
    Display::FadeInOutTexture::ResetStatics();
    Display::Buttons::ButtonManager::ResetStatics();
    Display::Buttons::ButtonToogle::ResetStatics();
    Input::MouseController::ResetStatics();
    Input::MouseFingerAdv::ResetStatics();
    Input::TouchPenManager::ResetStatics();
    Editor::BugFix::ResetStatics();
    Scenes::GOLoader::ResetStatics();
    Scenes::ScBase::ResetStatics();
    Scenes::WorldMapLinks::ResetStatics();
    Scenes::Cinematic_Intro::ResetStatics();
    Scenes::AndroidLowProfile::ResetStatics();
    Scenes::FadeLevelManager::ResetInstance();
    Editor::DebugConsoleManager::ResetInstance();
    Editor::DebugManager::ResetStatics();
    if (Core::Levels::LevelManager* levels = Core::Levels::LevelManager::Instance()) {
        levels->currentChapter = nullptr;
    }
    Scenes::AppStatusManager::ResetForTesting();
    Localization::TextManager::ResetForTesting();
    Audio::AudioManager::ResetForTesting();
    Actions::ActionIdle::ResetForTesting();
    Actions::ActionThunder::m_LastSoundTime = 0.0f;
    Actions::ActionBulleGoal::ResetStatics();
    Actions::ActionShowTuto::m_GoalSnd = nullptr;
    Actions::ActionBadgeToRedoriz::ResetStatics();
    Core::Levels::HelpManager::ResetStatics();
    Actions::ActionLvlRain::m_TexRain.reset();
    Core::Proofs::ComboFx::Food = false;
    Utilities::BatchModeUtility::ResetForTesting();
    Core::Tutorials::TutorialBank::ResetStatics();
    Scenes::BT_Level::ResetStatics();
    Scenes::ScWorldMap::ResetStatics();
    Scenes::ScTower::ResetStatics();
    Core::Levels::BT_Redoriz::ResetStatics();
}

// Every test starts and ends with the game's class-wide state at its start values.
class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override { ResetGameState(); }
};

} // namespace Mirabon::Zovudedu::Testing
