/*
 * Gives the badge component a Start that does no work.
 */
#include "game/levels/BadgeView.h"

namespace Mirabon::Zovudedu::Core::Levels {

void BadgeView::Start() {}

} // namespace Mirabon::Zovudedu::Core::Levels
