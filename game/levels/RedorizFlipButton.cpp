/*
 * Passes a release over the flip button on to its badge book, and ignores it while no book is set.
 */
#include "game/levels/RedorizFlipButton.h"

#include "game/levels/Redoriz.h"

namespace Mirabon::Zovudedu::Core::Levels {

void RedorizFlipButton::Start() {}

void RedorizFlipButton::OnMouseUpAsButton()
{
    if (m_Redoriz != nullptr) {
        m_Redoriz->FlipBadge();
    }
}

} // namespace Mirabon::Zovudedu::Core::Levels
