#pragma once
// The pulse of a tapped length or angle marker: a length's ribbon widens to 1.5
// times its width, an angle marker grows to 1.2 times its size, at once, then
// both settle back over the feedback's duration while the element is highlighted.
// A restart drops the running pulse, starts afresh from the peak rise and draws
// above the other actions.

#include "game/proofs/definitions/ActCbSelectBase.h"

#include "platform/core/Vector3.h"

#include <memory>

namespace Platform::Engine {
class Transform;
}

namespace Mirabon::Zovudedu::Actions {

class ActionParallel;
class ActionSerie;

class ActCbSelectLength : public ActCbSelectBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActCombo.ActCbSelectLength"; }

    static constexpr float LengthPeak = 1.5f;
    static constexpr float AnglePeak = 1.2f;

    ActCbSelectLength(std::shared_ptr<Core::Elements::ElementBase> elt, float duration, float coef);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;
    void Abort() override;
    void RestartSelection() override;

    void SetEltTransform();
    void CancelAction();

    std::shared_ptr<ActionParallel> m_ActP;
    std::shared_ptr<ActionSerie> m_ActS;
    Platform::Core::Vector3 m_AngleScale{0.0f, 0.0f, 0.0f};
    float m_coef = 1.0f;
    bool m_DoAction = false;
    std::shared_ptr<Core::Elements::ElementBase> element;
    Platform::Engine::Transform* m_EltTransform = nullptr;

private:
    void ApplyValue(float value);
};

} // namespace Mirabon::Zovudedu::Actions
