#pragma once
// The zone around a selectable length of a circle context: it holds the length
// and runs until it is aborted. Its shared cache is emptied for each board.

#include "game/foundation/actions/ActionBase.h"

#include <memory>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionShowLengthZoneOncircle : public ActionBase {
public:
    static constexpr std::string_view TypeName()
    {
        return "Mirabon.Zovudedu.Core.Actions.ActionShowLengthZoneOncircle";
    }

    explicit ActionShowLengthZoneOncircle(std::shared_ptr<Core::Elements::ElementBase> length)
        : m_Length(std::move(length))
    {
    }

    static void ClearCache() {}

    bool Update_LL() override { return m_Length != nullptr; }

    std::shared_ptr<Core::Elements::ElementBase> m_Length;
};

} // namespace Mirabon::Zovudedu::Actions
