#pragma once
// The highlight of the selected proof context. It has something to show when the
// context holds a shape, a circle, a line or a carrier line, and runs until it is
// aborted.

#include "game/elements/ElementBase.h"
#include "game/elements/ElementKind.h"
#include "game/foundation/actions/ActionBase.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Actions {

class ActionContext : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Core.Combo.ActionContext"; }

    explicit ActionContext(std::vector<std::shared_ptr<Core::Elements::ElementBase>> context)
        : m_LContext(std::move(context))
    {
        using Core::Elements::EltKind;
        for (const auto& e : m_LContext) {
            if (e && (Core::Elements::ElementKind::Is(*e, EltKind::Shape) ||
                      Core::Elements::ElementKind::Is(*e, EltKind::CircleKind) ||
                      Core::Elements::ElementKind::Is(*e, EltKind::Line) ||
                      Core::Elements::ElementKind::Is(*e, EltKind::CargoLine))) {
                m_HasSomethingToShow = true;
            }
        }
    }

    bool HasSomethingToShow() const { return m_HasSomethingToShow; }
    bool Update_LL() override { return !m_Aborted; }
    void Abort() override
    {
        if (m_Aborted) {
            return;
        }
        m_Aborted = true;
        ActionBase::Abort();
    }
    bool IsAborted() const { return m_Aborted; }

    std::vector<std::shared_ptr<Core::Elements::ElementBase>> m_LContext;

private:
    bool m_HasSomethingToShow = false;
    bool m_Aborted = false;
};

} // namespace Mirabon::Zovudedu::Actions
