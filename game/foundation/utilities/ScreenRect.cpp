/*
 * Converts a rect to pixels and reuses the result until the computed flag is cleared.
 */
#include "game/foundation/utilities/ScreenRect.h"

#include "game/foundation/utilities/GUIUtility.h"

namespace Mirabon::Zovudedu::Utilities {

void ScreenRect::SetRect(Rect r)
{
    m_OriginRect = r;
    m_ScreenRect = GUIUtility::AdaptToScreenR(r, false);
    m_ScreenRectComputed = true;
}

Rect ScreenRect::GetScreenRect()
{
    // Writing m_OriginRect directly does not clear the flag; call ClearCache() or SetRect() for a
    // new conversion.
    if (!m_ScreenRectComputed) {
        m_ScreenRect = GUIUtility::AdaptToScreenR(m_OriginRect, false);
        m_ScreenRectComputed = true;
    }
    return m_ScreenRect;
}

} // namespace Mirabon::Zovudedu::Utilities
