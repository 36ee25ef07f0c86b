#pragma once
// A spinning coin that flies between two board points with the back ease-in-out
// equation (it swings back before leaving and past the target before landing),
// with the coin sound at its start.

#include "game/elements/skins/SkinLineBase.h"
#include "game/foundation/actions/ActionBase.h"

#include <memory>
#include <optional>

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolateVec;

class ActionCoinFromTo : public ActionBase {
public:
    using Vector2 = Platform::Core::Vector2;

    ActionCoinFromTo(Vector2 from, Vector2 to, float duration = 1.0f);
    ~ActionCoinFromTo() override;

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;

    // Where the coin is at the last step.
    Vector2 PositionNow() const { return m_Pos; }

    std::shared_ptr<ActionInterpolateVec> m_ActInterV;
    std::optional<Skins::SkinLineBase::Coin> m_Coin;
    bool m_DoAction = false;
    float m_Duration;
    Vector2 m_EndPos;
    Vector2 m_Pos;
    Vector2 m_StartPos;
};

} // namespace Mirabon::Zovudedu::Actions
