#pragma once
// The order of the button manager's list while the badge book is open: verso
// badge buttons before recto ones, so that a recto is drawn over its verso.

#include "game/foundation/buttons/Button.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Levels {

class ButtonComparer {
public:
    // 0 when either is no badge button or both are on the same side; 1 when a is
    // a recto and b a verso; -1 the other way round. No strict weak ordering (a
    // non-badge button equals both sides), so Sort does not use it as one.
    static int Compare(const Zovudedu::Display::Buttons::Button& a, const Zovudedu::Display::Buttons::Button& b);
    // Moves verso badge buttons before all others, keeping every other order.
    static void Sort(std::vector<std::shared_ptr<Zovudedu::Display::Buttons::Button>>& buttons);
};

} // namespace Mirabon::Zovudedu::Core::Levels
