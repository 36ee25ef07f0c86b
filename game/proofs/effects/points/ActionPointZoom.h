#pragma once
// The pop of a point when it is created, selected or completed: the point's
// effect zoom eases from where it stands to double size, then back to normal,
// repeating for the kind's whole duration, and ends at normal size.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Vector2.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementPoint;
}

namespace Mirabon::Zovudedu::Actions {

class ActionPointZoom : public ActionBase {
public:
    using Equations = Utilities::InterpolationUtility::Equations;
    using Vector2 = Platform::Core::Vector2;

    enum class FxType { Creation = 0, Selected = 1, Custom = 2 };

    ActionPointZoom(const std::shared_ptr<Core::Elements::ElementPoint>& point, FxType type);

    void SetParameterFxTypeCreation();
    void SetParameterFxTypeSelected();

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    std::shared_ptr<Core::Elements::ElementPoint> element;
    Equations m_EquationPart1 = Equations::BounceEaseOut;
    Equations m_EquationPart2 = Equations::BounceEaseOut;
    float m_StartTime = 0.0f;
    float m_TimeLengthComplete = 1.0f;
    float m_TimeLengthPart1 = 1.0f;
    float m_TimeLengthPart2 = 1.0f;
    Vector2 m_Zoom0{1.0f, 1.0f};
    Vector2 m_ZoomPart1{2.0f, 2.0f};
    Vector2 m_ZoomPart2{1.0f, 1.0f};
    FxType m_FxType = FxType::Creation;
};

} // namespace Mirabon::Zovudedu::Actions
