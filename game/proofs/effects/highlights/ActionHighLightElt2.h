#pragma once
// Marks an element, or every existing piece of a carrier line, as part of the
// proof context: thicker and opaque, a shape's mesh glowing. A duration of -1
// holds the mark until the action is stopped or aborted.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Color.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionSerie;

class ActionHighLightElt2 : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionHighLightElt2"; }
    using ElementPtr = std::shared_ptr<Core::Elements::ElementBase>;

    ActionHighLightElt2(ElementPtr element, float duration);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    void Abort() override;
    // Ends at once, also a mark held without end.
    void Stop();

    // The highlight of one element: a shape's mesh glows, anything else turns opaque.
    std::shared_ptr<ActionSerie> GetHightLightAct(const ElementPtr& elt) const;
    // Puts one element back to its resting look.
    void ResetSkin(const ElementPtr& elt) const;

    static inline float m_WidthContextible = 8.0f;
    std::shared_ptr<ActionSerie> m_ActS;
    Platform::Core::Color m_Color = Platform::Core::Color::white();
    bool m_DoAction = false;
    float m_Duration = 1.0f;
    ElementPtr element;
    std::vector<ElementPtr> m_LEltContextible;
    float m_SaveData = 0.25f;

private:
    bool m_Ended = false;
};

} // namespace Mirabon::Zovudedu::Actions
