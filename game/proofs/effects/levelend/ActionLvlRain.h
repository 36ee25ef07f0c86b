#pragma once
// One faint rain drop mark on the screen that fades out.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolate;

class ActionLvlRain : public ActionBase {
public:
    // x, y: the drop's top left corner in reference-screen units.
    ActionLvlRain(float x, float y);
    ~ActionLvlRain() override;

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;

    // Loaded once for every drop.
    static inline std::shared_ptr<Platform::Render::Texture> m_TexRain;

    std::shared_ptr<ActionInterpolate> m_ActInt;
    float m_Alpha = 0.15f;
    Platform::Core::Color m_ColTmp;
    Platform::Core::Color m_ColTmp2;
    bool m_DoAction = false;
    float m_Duration = 3.0f;
    // In pixels once started.
    Platform::Core::Rect m_RctRain;

private:
    float m_X;
    float m_Y;
};

} // namespace Mirabon::Zovudedu::Actions
