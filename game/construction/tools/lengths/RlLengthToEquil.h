#pragma once
// "Length To Equil": three taps on segments that carry equal lengths of one
// group, end to end, build the equilateral triangle they close.

#include "game/construction/tools/RlBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementLength;
}

namespace Mirabon::Zovudedu::Core::Rules {

class RlLengthToEquil : public RlBase {
public:
    RlLengthToEquil() : RlBase("Length To Equil") {}

    // Starts over first when a picked length has left the board.
    void UpdateMouse() override;
    void Abort() override;
    // The lengths picked so far, as red segments.
    void OnGUI() override;
    // Three picked segments: the triangle through the first length's ends and the
    // first end of the second, then the third, length that is neither.
    bool ExecuteRule(Graph& graph, const ElementList& elements) override;

    // Whether the length may be the next pick: any length first; then one of the
    // same group and length as each picked one, not on the same segment, that
    // meets the last one picked end to end.
    bool IsValidLength(const Elements::ElementLength& length) const;

    std::shared_ptr<Elements::ElementLength> elementLen1;
    std::shared_ptr<Elements::ElementLength> elementLen2;
    std::shared_ptr<Elements::ElementLength> elementLen3;

private:
    void Forget();
};

} // namespace Mirabon::Zovudedu::Core::Rules
