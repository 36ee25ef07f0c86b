#pragma once
// A light that sweeps along a line from a start point: white and travelling far
// on success; on failure it travels a shorter way, reddens within 0.4 s and stays
// lit longer.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {

class ActionParallel;

class ActionSwipeOnLine : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActCombo.ActionSwipeOnLine"; }

    using Vector2 = Platform::Core::Vector2;

    static constexpr const char* LightPath = "Images/Fx/lumiere";
    static constexpr const char* SuccessSound = "Sounds/Gameplay/Swish";
    static constexpr const char* FailureSound = "Sounds/Gameplay/Morphing-Miss";

    ActionSwipeOnLine(Vector2 startPoint, Vector2 direction, bool success);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override {}

    std::shared_ptr<ActionBase> SetupMove();
    std::shared_ptr<ActionBase> SetupColor();
    std::shared_ptr<ActionBase> SetupAlpha();
    void DrawLine(Vector2 position, float angle);

    std::shared_ptr<ActionParallel> m_ActPara;
    float m_AlphaValue = 0.0f;
    float m_Angle = 0.0f;
    float m_Coeff = 1.0f;
    float m_ColorValue = 0.0f;
    Vector2 m_Direction{0.0f, 0.0f};
    float m_Distance = 0.0f;
    bool m_DoAction = false;
    std::shared_ptr<Platform::Render::Texture> m_Gfx_LineLight;
    Vector2 m_StartPnt{0.0f, 0.0f};
    bool m_Success = false;
};

} // namespace Mirabon::Zovudedu::Actions
