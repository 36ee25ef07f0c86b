#pragma once
// The zone around a selectable length of a circle context: it holds the length
// and runs while the length is selectable. Its shared cache is emptied for each
// board.

#include "game/elements/ElementBase.h"
#include "game/foundation/actions/ActionBase.h"

#include <memory>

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

    bool Update_LL() override
    {
        return m_Length != nullptr && m_Length->GetState() == Core::Elements::ElementBase::State::Contextible;
    }

    std::shared_ptr<Core::Elements::ElementBase> m_Length;
};

} // namespace Mirabon::Zovudedu::Actions
