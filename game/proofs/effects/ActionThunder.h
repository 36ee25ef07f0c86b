#pragma once
// A lightning beam between two board points. It keeps its points and settings
// and runs for its duration (-1: until aborted) without drawing.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Time.h"
#include "platform/core/Vector2.h"

namespace Mirabon::Zovudedu::Actions {

class ActionThunder : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActionThunder"; }

    ActionThunder(Platform::Core::Vector2 _pnt1, Platform::Core::Vector2 _pnt2, float _duration)
        : m_Duration(_duration), m_Pnt1(_pnt1), m_Pnt2(_pnt2)
    {
    }

    void StartAction() override
    {
        ActionBase::StartAction();
        m_DoAction = true;
        m_StartTime = Platform::Core::Time::time();
    }
    bool Update_LL() override
    {
        if (m_Duration != -1.0f && Platform::Core::Time::time() - m_StartTime > m_Duration) {
            m_DoAction = false;
        }
        return m_DoAction;
    }
    void Abort() override
    {
        m_DoAction = false;
        ActionBase::Abort();
    }
    void SetSnapAlpha(float _value) { m_SnapAlpha = _value; }
    void SetFadeOut(bool _value, float _duration)
    {
        m_FadeOut = _value;
        m_FadeOutDuration = _duration;
    }
    bool GetDoAction() const { return m_DoAction; }

    bool m_DoAction = false;
    float m_Duration = 1.0f;
    bool m_FadeOut = false;
    float m_FadeOutDuration = 0.0f;
    Platform::Core::Vector2 m_Pnt1;
    Platform::Core::Vector2 m_Pnt2;
    float m_SnapAlpha = 1.0f;
    float m_StartTime = 0.0f;
};

} // namespace Mirabon::Zovudedu::Actions
