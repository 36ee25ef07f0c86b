/*
 * Converts a board rect to pixels with the zoom factor and position held by GUIUtility.
 */
#include "game/foundation/utilities/RealRect.h"

#include "game/foundation/utilities/GUIUtility.h"

namespace Mirabon::Zovudedu::Utilities {

void RealRect::SetOriginRect(Rect r)
{
    m_OriginRect = r;
    m_ScreenRect = GUIUtility::AdaptRealToScreen(m_OriginRect, GUIUtility::zoomFactor, GUIUtility::zoomPosition);
}

Rect RealRect::ScreenRect()
{
    // The zoom can change after the last conversion without this object being told.
    m_ScreenRect = GUIUtility::AdaptRealToScreen(m_OriginRect, GUIUtility::zoomFactor, GUIUtility::zoomPosition);
    return m_ScreenRect;
}

} // namespace Mirabon::Zovudedu::Utilities
