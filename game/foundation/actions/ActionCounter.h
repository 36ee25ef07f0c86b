#pragma once
// Changes a shared counter once, at its first step, and finishes in that step.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {

class ActionCounter : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionCounter"; }

    // Shared by the counters that change it and whoever reads it.
    struct Counter {
        int m_Value = 0;
    };

    // A relative change: one up when increase is true, one down otherwise.
    ActionCounter(bool increase, std::shared_ptr<Counter> counter)
        : m_DoIncrease(increase), m_Counter(std::move(counter))
    {
    }
    // An absolute change: the counter is set to the value.
    ActionCounter(int value, std::shared_ptr<Counter> counter)
        : m_DoRelative(false), m_ValueToSet(value), m_Counter(std::move(counter))
    {
    }

    bool Update_LL() override;

    const std::shared_ptr<Counter>& counter() const { return m_Counter; }

protected:
    bool m_DoRelative = true;
    bool m_DoIncrease = true;
    int m_ValueToSet = 0;
    std::shared_ptr<Counter> m_Counter;
};

} // namespace Mirabon::Zovudedu::Actions
