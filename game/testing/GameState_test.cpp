// The shared reset against the statics it must put back: every class-wide field
// that a test below changes is signed up, its check sees the change, and after one
// reset no check finds any signed-up state away from its start.

#include "game/testing/GameState.h"

#include "game/construction/display/input/SwipeTrail.h"
#include "game/construction/tools/RuleManager.h"
#include "game/elements/skins/SkinBackGroundBase.h"
#include "game/elements/skins/day/SkinDayPnt.h"
#include "game/elements/skins/porte/SkinPorteBackGround.h"
#include "game/elements/skins/tobrin/SkinTobrinPnt.h"
#include "game/elements/skins/vorrel/SkinVorrelPnt.h"
#include "game/foundation/audio/AudioAmbientManager.h"
#include "game/foundation/buttons/ButtonManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/levels/play/GamingStatsMgr.h"
#include "game/levels/progress/ProgressionStatusManager.h"
#include "game/proofs/ComboFx.h"
#include "game/proofs/effects/levelend/ActionLvlRain.h"
#include "game/proofs/effects/lightning/ActionThunder.h"

#include "platform/core/Application.h"
#include "platform/core/StateReset.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Testing {
namespace {

using Platform::Core::StateReset;

// Looks for an exact match of the name in what StateReset::Survivors() reports. A misspelt or
// unregistered owner therefore gives false, just like state that is back at its start, so a false
// result means something only once StateReset::Has has confirmed the name.
bool Survives(const std::string& owner)
{
    const auto survivors = StateReset::Survivors();
    return std::find(survivors.begin(), survivors.end(), owner) != survivors.end();
}

// One row of the table: the name the class signed up under, spelled exactly, and a change that
// moves its state off the start value. The change runs twice in the test, with a reset in between,
// so it must work again after a reset.
struct Dirty {
    const char* owner;
    std::function<void()> change;
};

// Adds nothing to the base fixture but a suite name of its own; the resets before and after each
// test are inherited.
class GameStateReset : public GameStateTest {};

TEST_F(GameStateReset, PutsBackEveryCheckedStaticThatATestChanged)
{
    const std::vector<Dirty> cases = {
        {"Mirabon::Zovudedu::Core::Display::SwipeTrail",
         [] {
             Core::Display::SwipeTrail::m_LPointHistory.push_back({1.0f, 2.0f});
         }},
        {"Mirabon::Zovudedu::Core::Rules::RuleManager",
         [] {
             // The class-wide field takes a plain pointer, so this static owner keeps the
             // controller alive after the lambda returns.
             static std::shared_ptr<Input::MouseController> mouse;
             mouse = Platform::Engine::GameObject::Create("Mouse")->AddComponent<Input::MouseController>();
             Core::Rules::RuleManager::mouseController = mouse.get();
         }},
        {"Mirabon::Zovudedu::Core::Progression::ProgressionStatusManager",
         [] {
             // Left registered, as a test that forgets to end its profile leaves it.
             static std::unique_ptr<Core::Progression::ProgressionStatusManager> manager;
             // On the second run the new manager is built before the assignment destroys the old
             // one, so Initialize runs with only the new one left.
             manager = std::make_unique<Core::Progression::ProgressionStatusManager>(nullptr, nullptr);
             manager->Initialize();
         }},
        {"Mirabon::Zovudedu::Skins::SkinBackGroundBase", [] { Skins::SkinBackGroundBase::m_DrawBackGround = false; }},
        {"Mirabon::Zovudedu::Skins::Porte::SkinPorteBackGround",
         [] { Skins::Porte::SkinPorteBackGround::m_Opacite = 0.5f; }},
        {"Mirabon::Zovudedu::Skins::Day::SkinDayPnt", [] { Skins::Day::SkinDayPnt::m_ForceMinimized = true; }},
        {"Mirabon::Zovudedu::Skins::Tobrin::SkinTobrinPnt",
         [] { Skins::Tobrin::SkinTobrinPnt::m_ForceMinimized = true; }},
        {"Mirabon::Zovudedu::Skins::Vorrel::SkinVorrelPnt",
         [] { Skins::Vorrel::SkinVorrelPnt::m_LastRandomPersonnage = 4; }},
        {"Mirabon::Zovudedu::Actions::ActionThunder", [] { Actions::ActionThunder::m_LastSoundTime = 3.0f; }},
        {"Mirabon::Zovudedu::Actions::ActionLvlRain",
         [] { Actions::ActionLvlRain::m_TexRain = Platform::Render::Texture::Black(); }},
        {"Mirabon::Zovudedu::Core::Proofs::ComboFx", [] { Core::Proofs::ComboFx::Food = true; }},
        {"Platform::Core::Application", [] { Platform::Core::Application::SetEditor(true); }},
    };
    // First pass, one owner at a time, so that a failure points to a single class.
    for (const Dirty& c : cases) {
        SCOPED_TRACE(c.owner);
        // An assertion that ends the test here, since the checks below would say nothing about an
        // unknown name.
        ASSERT_TRUE(StateReset::Has(c.owner)) << "not signed up";
        c.change();
        // Without this step, a check that never reports anything would also pass the expectation
        // after the reset.
        EXPECT_TRUE(Survives(c.owner)) << "its check misses the change";
        ResetGameState();
        EXPECT_FALSE(Survives(c.owner));
    }
    // Second pass: all the changes stand at once, and a single reset has to undo them together.
    for (const Dirty& c : cases) {
        c.change();
    }
    ResetGameState();
    // Comparing with an empty list also covers signed-up owners that the table does not name, and
    // a failure prints the names left over.
    EXPECT_EQ(StateReset::Survivors(), std::vector<std::string>{});
}

// Once reset only by some fixtures' own lists, now part of the one reset: each signs
// up from its own file, so the test uses each class to link that file in.
TEST_F(GameStateReset, SignsUpTheStaticsThatPartialListsOnceCovered)
{
    // The results of these calls do not matter, because the loop below asks only whether each name
    // is signed up, not what state it holds.
    Core::Display::SwipeTrail::ResetStatics();
    Core::Rules::RuleManager::GetRect(0);
    Analytics::GamingStatsMgr::GetInstance();
    Display::Buttons::ButtonManager::ResetStatics();
    Platform::Engine::GameObject::Create("Ambient")->AddComponent<Audio::AudioAmbientManager>();
    Core::Progression::ProgressionStatusManager(nullptr, nullptr).Initialize();
    for (const char* owner :
         {"Mirabon::Zovudedu::Core::Display::SwipeTrail", "Mirabon::Zovudedu::Core::Rules::RuleManager",
          "Mirabon::Zovudedu::Core::Progression::ProgressionStatusManager",
          "Mirabon::Zovudedu::Analytics::GamingStatsMgr", "Mirabon::Zovudedu::Display::Buttons::ButtonManager",
          "Mirabon::Zovudedu::Audio::AudioAmbientManager"}) {
        // An expectation rather than an assertion, so one run lists every missing owner.
        EXPECT_TRUE(StateReset::Has(owner)) << owner;
    }
}

} // namespace
} // namespace Mirabon::Zovudedu::Testing
