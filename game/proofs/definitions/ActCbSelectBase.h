#pragma once
// The selection feedback of one tapped proof node: it runs for its duration on
// the main timeline, can be started again while it runs, and ends early when
// it is aborted.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Time.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActCbSelectBase : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Combo.ActCbSelectBase"; }

    ActCbSelectBase(std::shared_ptr<Core::Elements::ElementBase> elt, float duration)
        : m_Elt(std::move(elt)), m_Duration(duration)
    {
    }

    void StartAction() override
    {
        m_StartTime = Platform::Core::Time::time();
        m_Running = true;
    }
    bool Update_LL() override
    {
        m_Running = !m_Aborted && Platform::Core::Time::time() - m_StartTime < m_Duration;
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
    virtual void RestartSelection()
    {
        m_StartTime = Platform::Core::Time::time();
        ++m_RestartCount;
    }

    bool IsRunning() const { return m_Running && !m_Aborted; }
    bool IsAborted() const { return m_Aborted; }
    int RestartCount() const { return m_RestartCount; }

    std::shared_ptr<Core::Elements::ElementBase> m_Elt;
    float m_Duration = 0.0f;

protected:
    float m_StartTime = 0.0f;
    bool m_Running = false;
    bool m_Aborted = false;
    int m_RestartCount = 0;
};

} // namespace Mirabon::Zovudedu::Actions
