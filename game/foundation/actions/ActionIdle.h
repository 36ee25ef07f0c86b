#pragma once
// An action that never ends by itself: a placeholder that keeps a timeline busy.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {

class ActionIdle : public ActionBase {
public:
    static constexpr std::string_view TypeName() { return "Mirabon.Zovudedu.Actions.ActionIdle"; }

    bool Update_LL() override { return true; }

    // The one shared instance, made on first use.
    static const std::shared_ptr<ActionIdle>& actionIdle();
    // Tests start from a fresh shared instance.
    static void ResetForTesting();

private:
    static std::shared_ptr<ActionIdle>& Shared();
};

} // namespace Mirabon::Zovudedu::Actions
