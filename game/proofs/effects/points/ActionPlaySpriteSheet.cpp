/*
 * Plays a one-row sprite sheet for a number of passes, taking the frame from the time since
 * StartAction, so slow updates skip frames instead of slowing the animation. Update_LL counts
 * passes and decides the end, while OnGUI works out its frame from the clock again.
 */
#include "game/proofs/effects/points/ActionPlaySpriteSheet.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Actions {

// The lower limits keep the later divisions and remainders away from zero: at least one frame, one
// pass and a tiny positive duration.
ActionPlaySpriteSheet::ActionPlaySpriteSheet(std::shared_ptr<Utilities::RealRect> rect,
                                             std::shared_ptr<Platform::Render::Texture> sheet, float frameDuration,
                                             int frameCount, int loopCount)
    : m_FrameDuration(std::max(frameDuration, 1e-6f)), m_NbrFrame(std::max(frameCount, 1)),
      m_NbrLoop(std::max(loopCount, 1)), m_Rct(std::move(rect)), m_SpriteSheet(std::move(sheet))
{
    if (m_SpriteSheet) {
        m_SizeFrame = {static_cast<float>(m_SpriteSheet->width()) / static_cast<float>(m_NbrFrame),
                       static_cast<float>(m_SpriteSheet->height())};
    }
    m_RctCrop = {0.0f, 0.0f, 1.0f / static_cast<float>(m_NbrFrame), 1.0f};
}

void ActionPlaySpriteSheet::StartAction()
{
    m_StartTime = Platform::Core::Time::time();
    m_DoAction = true;
    m_LoopCount = 0;
    // No frame has this index, so even the single frame of a one-frame sheet counts as newly
    // reached.
    m_OldIndex = -1;
    m_CurrentIndex = 0;
}

int ActionPlaySpriteSheet::ElapsedFrames() const
{
    // With 0.1 s frames, 0.35 s gives frame 3; a clock behind the start time gives 0.
    return std::max(0, static_cast<int>(std::floor((Platform::Core::Time::time() - m_StartTime) / m_FrameDuration)));
}

int ActionPlaySpriteSheet::CurrentFrame() const
{
    // Held at the last frame of the last pass: with 4 frames and 2 passes, 9 elapsed frames become
    // 7, which shows frame 3 instead of wrapping to frame 1.
    return std::min(ElapsedFrames(), m_NbrFrame * m_NbrLoop - 1) % m_NbrFrame;
}

bool ActionPlaySpriteSheet::Update_LL()
{
    const int frames = ElapsedFrames();
    m_CurrentIndex = frames % m_NbrFrame;
    m_RctCrop = {static_cast<float>(m_CurrentIndex) / static_cast<float>(m_NbrFrame), 0.0f,
                 1.0f / static_cast<float>(m_NbrFrame), 1.0f};
    if (m_CurrentIndex == m_NbrFrame - 1 && m_CurrentIndex != m_OldIndex) {
        ++m_LoopCount;
    }
    // Passes whose time is over count even when no step showed their last frame;
    // a pass is shown through its last frame before it counts this way.
    m_LoopCount = std::max(m_LoopCount, frames / m_NbrFrame);
    m_OldIndex = m_CurrentIndex;
    // The last frame of the last pass stays up for its whole frame.
    m_DoAction = m_LoopCount < m_NbrLoop || (frames < m_NbrFrame * m_NbrLoop);
    return m_DoAction;
}

bool ActionPlaySpriteSheet::OnGUI()
{
    if (!m_DoAction) {
        return false;
    }
    if (m_SpriteSheet && m_Rct) {
        const float w = 1.0f / static_cast<float>(m_NbrFrame);
        Platform::Gui::GUI::DrawTextureWithTexCoords(m_Rct->ScreenRect(), m_SpriteSheet,
                                                     {w * static_cast<float>(CurrentFrame()), 0.0f, w, 1.0f});
    }
    return true;
}

void ActionPlaySpriteSheet::EndAction()
{
    m_DoAction = false;
}

} // namespace Mirabon::Zovudedu::Actions
