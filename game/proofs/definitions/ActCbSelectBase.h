#pragma once
// The base of the restartable selection feedback of a proof node: it knows when
// it last started and how long it lasts, and can be started over while it runs.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Time.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActCbSelectBase : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Actions.ActCombo.ActCbSelectBase"; }

    ActCbSelectBase() = default;
    explicit ActCbSelectBase(float maxTime) : m_MaxTime(maxTime) {}
    // The feedback of one element, lasting the given time.
    ActCbSelectBase(std::shared_ptr<Core::Elements::ElementBase> elt, float maxTime)
        : m_MaxTime(maxTime), m_Elt(std::move(elt))
    {
    }

    void StartAction() override
    {
        ActionBase::StartAction();
        m_StartTime = Platform::Core::Time::time();
        m_Running = true;
    }
    // Kinds without a step of their own last their time.
    bool Update_LL() override
    {
        m_Running = !m_Aborted && !TimerHasFinish();
        return m_Running;
    }
    void Abort() override
    {
        if (m_Aborted) {
            return;
        }
        m_Aborted = true;
        m_Running = false;
        ActionBase::Abort();
    }
    // Starts the feedback over from its beginning.
    virtual void RestartSelection() { m_StartTime = Platform::Core::Time::time(); }

    void SetStartTime(float time) { m_StartTime = time; }
    float GetStartTime() const { return m_StartTime; }
    bool TimerHasFinish() const { return Platform::Core::Time::time() - m_StartTime > m_MaxTime; }

    bool IsRunning() const { return m_Running && !m_Aborted; }
    bool IsAborted() const { return m_Aborted; }

    float m_MaxTime = 1.5f;
    float m_StartTime = 0.0f;
    std::shared_ptr<Core::Elements::ElementBase> m_Elt;

protected:
    bool m_Running = false;
    bool m_Aborted = false;
};

} // namespace Mirabon::Zovudedu::Actions
