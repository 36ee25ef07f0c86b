#pragma once
// The lightning over a list of lengths that proved something. It holds the
// lengths and runs for its duration; it draws nothing.

#include "game/foundation/actions/ActionBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementLength;
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionThunderLength : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionThunderLength"; }

    using LengthList = std::vector<std::shared_ptr<Core::Elements::ElementLength>>;
    using ElementList = std::vector<std::shared_ptr<Core::Elements::ElementBase>>;

    ActionThunderLength(float duration, LengthList lengths) : m_Duration(duration), m_LLength(std::move(lengths)) {}
    // Over the shape's lengths.
    ActionThunderLength(float duration, const Core::Elements::ElementShapeBase& shape);

    void StartAction() override;
    bool Update_LL() override;
    void Abort() override;

    // The lengths as elements, made once.
    const ElementList& GetLLengthBase();
    bool IsAborted() const { return m_Aborted; }

    bool m_DoAction = true;
    float m_Duration = 1.0f;
    LengthList m_LLength;
    ElementList m_LLengthBase;

private:
    float m_StartTime = 0.0f;
    bool m_Aborted = false;
    bool m_BaseMade = false;
};

} // namespace Mirabon::Zovudedu::Actions
