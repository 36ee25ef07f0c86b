#pragma once
// Beams that join the middles of a list of lengths: two lengths give one beam,
// three or more a closed ring. Each beam's ends wander along their lengths, each
// length at its own tempo. It never ends by itself: after the beams have faded it
// stays, drawing nothing, until it is aborted.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementLength;
class ElementShapeBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionParallel;

class ActionThunderLength : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionThunderLength"; }

    using Vector2 = Platform::Core::Vector2;
    using LengthPtr = std::shared_ptr<Core::Elements::ElementLength>;
    using LengthList = std::vector<LengthPtr>;

    ActionThunderLength(float duration, LengthList lengths);
    // Over the lengths on the shape's border.
    ActionThunderLength(float duration, const Core::Elements::ElementShapeBase& shape);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    void Abort() override;

    // The lengths as elements, made once.
    const std::vector<std::shared_ptr<Core::Elements::ElementBase>>& GetLLengthBase();
    // The beam joining length i to length j, its ends held on their anchors.
    std::shared_ptr<ActionParallel> GetThunderBetweenLength(const LengthPtr& l1, const LengthPtr& l2, int i, int j);
    // Moves every anchor along its length.
    void UpdateLPntPos();

    std::shared_ptr<ActionParallel> m_ActP;
    bool m_DoAction = true;
    float m_Duration = 1.0f;
    std::vector<LengthPtr> m_LLength;
    std::vector<std::shared_ptr<Core::Elements::ElementBase>> m_LLengthBase;
    std::vector<Vector2> m_LPnt;
    std::vector<float> m_LRand1;
    std::vector<float> m_LRand2;

private:
    bool m_LLengthBaseMade = false;
};

} // namespace Mirabon::Zovudedu::Actions
