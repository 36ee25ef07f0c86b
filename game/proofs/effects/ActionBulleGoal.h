#pragma once
// The goal bubbles that show the level's goals and their counts. No bubble is
// in play, so a counted element finds none and nothing is shown.

#include "game/proofs/ComboGoalManager.h"

#include "platform/core/Rect.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {

class ActionBulleGoal {
public:
    using ComboType = Core::Proofs::ComboGoalManager::ComboType;

    // The bubble in play for the kind, or none.
    static std::shared_ptr<ActionBulleGoal> GetActGoalFromType(ComboType type)
    {
        (void)type;
        return nullptr;
    }
    // Lowers the count shown on the kind's bubbles.
    static void DecreaseGoalType(ComboType type) { (void)type; }

    // The bubble's rectangle in reference-screen units.
    Platform::Core::Rect m_Rect;
};

} // namespace Mirabon::Zovudedu::Actions
