#pragma once
// A goal's icon shown large in the middle of the screen, then flown to its slot
// in the goal bar, which hides the goal meanwhile. Proof input waits for it; a
// development build skips it with a tap.

#include "game/foundation/actions/ActionBase.h"
#include "game/proofs/ComboGoalManager.h"

#include "platform/core/Rect.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {

class ActionSerie;

class ActionShowGoal : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionShowGoal"; }

    using ComboGoal = Core::Proofs::ComboGoalManager::ComboGoal;

    // Hides the goal in the bar at once.
    ActionShowGoal(std::shared_ptr<ComboGoal> goal, float offset, int index, int crtIndex);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    // Shows the goal in the bar again and gives proof input back.
    void EndAction() override;

    // Fields, in declaration order.
    std::shared_ptr<ActionSerie> m_ActS;
    std::shared_ptr<ComboGoal> MComboGoal;
    int m_CrtIndex = 0;
    float m_Delay = 0.7f;
    bool m_DoAction = false;
    std::string m_GoalSndName = "Std/Sound/Move";
    int m_Index = 0;
    float m_Offset = 0.0f;
    Platform::Core::Rect m_Rct0;
    Platform::Core::Rect m_Rct1;
    Platform::Core::Rect m_Rct2;
    float m_StartTime = 0.0f;
    std::shared_ptr<Platform::Render::Texture> m_Tex;
};

} // namespace Mirabon::Zovudedu::Actions
