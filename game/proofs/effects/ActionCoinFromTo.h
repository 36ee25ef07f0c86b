#pragma once
// A spinning coin that flies between two board points with the back ease-in-out
// equation, with the coin sound at its start.

#include "game/elements/skins/SkinLineBase.h"
#include "game/foundation/actions/ActionBase.h"

#include <optional>

namespace Mirabon::Zovudedu::Actions {

class ActionCoinFromTo : public ActionBase {
public:
    using Vector2 = Platform::Core::Vector2;

    ActionCoinFromTo(Vector2 from, Vector2 to, float duration);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;

    // Where the coin is at the current time.
    Vector2 PositionNow() const;

    Vector2 m_From;
    Vector2 m_To;
    float m_Duration;
    float m_StartTime = 0.0f;
    std::optional<Skins::SkinLineBase::Coin> m_Coin;
};

} // namespace Mirabon::Zovudedu::Actions
