/*
 * Turns the time since StartAction into a frame number and draws that column of the sheet.
 * Update_LL decides when the run is over, and OnGUI draws only while its flag is still set.
 */
#include "game/proofs/effects/ActionPlaySpriteSheet.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Actions {

// The lower bounds keep the arithmetic valid: a positive duration to divide by, and at least one
// frame and one loop, which gives the clamp in CurrentFrame a valid range.
ActionPlaySpriteSheet::ActionPlaySpriteSheet(std::shared_ptr<Utilities::RealRect> rect,
                                             std::shared_ptr<Platform::Render::Texture> sheet, float frameDuration,
                                             int frameCount, int loopCount)
    : m_Rect(std::move(rect)),
      m_Sheet(std::move(sheet)),
      m_FrameDuration(std::max(frameDuration, 1e-6f)),
      m_FrameCount(std::max(frameCount, 1)),
      m_LoopCount(std::max(loopCount, 1))
{
}

void ActionPlaySpriteSheet::StartAction()
{
    m_StartTime = Platform::Core::Time::time();
    m_DoAction = true;
}

int ActionPlaySpriteSheet::CurrentFrame() const
{
    const int step = static_cast<int>(std::floor((Platform::Core::Time::time() - m_StartTime) / m_FrameDuration));
    // With 4 frames, 2 loops and 0.1 s per frame, 0.55 s gives step 5 and frame 1; at 0.85 s step
    // 8 is clamped to 7, so frame 3 stays up instead of wrapping to 0.
    return std::clamp(step, 0, m_FrameCount * m_LoopCount - 1) % m_FrameCount;
}

bool ActionPlaySpriteSheet::Update_LL()
{
    const int step = static_cast<int>(std::floor((Platform::Core::Time::time() - m_StartTime) / m_FrameDuration));
    // Ends once the last frame has been shown in the last loop.
    m_DoAction = step < m_FrameCount * m_LoopCount;
    return m_DoAction;
}

bool ActionPlaySpriteSheet::OnGUI()
{
    if (!m_DoAction) {
        return false;
    }
    if (m_Sheet && m_Rect) {
        const float w = 1.0f / static_cast<float>(m_FrameCount);
        Platform::Gui::GUI::DrawTextureWithTexCoords(m_Rect->ScreenRect(), m_Sheet,
                                                     {w * static_cast<float>(CurrentFrame()), 0.0f, w, 1.0f});
    }
    return true;
}

void ActionPlaySpriteSheet::EndAction()
{
    m_DoAction = false;
}

} // namespace Mirabon::Zovudedu::Actions
