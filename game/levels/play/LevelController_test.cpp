/*
 * Checks what switching the input mode does to the skin and to the picking counter, on a bare
 * controller whose clock is set by hand.
 */
#include "game/levels/play/LevelController.h"

#include "game/elements/ElementGraphManager.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/levels/records/Level.h"
#include "platform/core/Time.h"
#include "platform/testing/HeadlessWindow.h"

#include <gtest/gtest.h>

namespace {

const bool g_Window = Platform::Testing::HeadlessWindow::Register();

using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Time;

TEST(LevelInputMode, ProofModeShowsTheNightLookAndPicturesTheBoardAgainAfterASecond)
{
    // Nothing is loaded here: the test fills in just the record, the graph and the timeline that
    // the mode switch needs.
    LevelController level;
    level.level = std::make_shared<Mirabon::Zovudedu::Core::Levels::Level>();
    level.elementGraphManager = std::make_shared<Mirabon::Zovudedu::Core::Elements::ElementGraphManager>();
    level.actionManager = std::make_shared<Mirabon::Zovudedu::Actions::ActionManager>();
    auto& picking = *level.elementGraphManager->elementColorCollisionManager;
    // Later checks compare with this count, since building the graph may already have raised it.
    const int before = picking.m_ComputeCollision;

    Time::SetForTesting(0.0, 0.0);
    level.SetInputMode(LevelController::InputMode::Combo);
    EXPECT_EQ(Mirabon::Zovudedu::Skins::SkinManager::Instance().GetStyle(), "Night");
    EXPECT_EQ(picking.m_ComputeCollision, before + 3);

    // The refresh waits a second on the fixed-step clock.
    for (int step = 1; step <= 50; ++step) {
        // Step 50 falls at 50 x 0.02 = 1.0 s, where the delayed refresh must still be waiting.
        // Steps 51 to 55 reach 1.1 s and let it run.
        Time::SetForTesting(step * 0.02, step * 0.02, step);
        level.actionManager->Update();
    }
    EXPECT_EQ(picking.m_ComputeCollision, before + 3) << "not yet at one second";
    for (int step = 51; step <= 55; ++step) {
        Time::SetForTesting(step * 0.02, step * 0.02, step);
        level.actionManager->Update();
    }
    EXPECT_EQ(picking.m_ComputeCollision, before + 6);

    level.SetInputMode(LevelController::InputMode::Rule);
    EXPECT_EQ(Mirabon::Zovudedu::Skins::SkinManager::Instance().GetStyle(), "Day");
    EXPECT_EQ(picking.m_ComputeCollision, before + 9) << "construction mode asks for no later refresh";
    // The clock and the skin are shared by the whole test program, so both are put back for the
    // tests that follow.
    Time::Reset();
    Mirabon::Zovudedu::Skins::SkinManager::ResetInstance();
}

} // namespace
