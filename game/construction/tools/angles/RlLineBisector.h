#pragma once
// "Bisector": two crossing lines picked one after the other get the half-line
// from their crossing that halves the angle between their far ends.

#include "game/construction/tools/RlBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementLineBase;
class ElementLineHalf;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlLineBisector : public RlBase {
public:
    RlLineBisector() : RlBase("Bisector") {}

    void UpdateMouse() override;
    void OnGUI() override;
    // Two lines that are not parallel: the bisecting half-line, drawn on.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    std::shared_ptr<Elements::ElementLineBase> m_Line1;
    std::shared_ptr<Elements::ElementLineBase> m_Line2;
    std::shared_ptr<Elements::ElementLineHalf> m_BisLine;
    Vector2 m_P1{0.0f, 0.0f};
    Vector2 m_P2{0.0f, 0.0f};
};

} // namespace Mirabon::Zovudedu::Core::Rules
