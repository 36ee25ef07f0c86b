#pragma once
// Plays the frames of a one-row sprite sheet in a board rect, one frame per frame
// duration, for the loop count of passes over the strip. It ends once the last
// pass's time is over, so steps longer than a frame, which may never land on
// the last frame, cannot miss the end. The rect is shared: the
// animation follows the owner's later changes to it.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/utilities/RealRect.h"

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions {

class ActionPlaySpriteSheet : public ActionBase {
public:
    ActionPlaySpriteSheet(std::shared_ptr<Utilities::RealRect> rect, std::shared_ptr<Platform::Render::Texture> sheet,
                          float frameDuration, int frameCount, int loopCount);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;

    // The frame shown at the current time.
    int CurrentFrame() const;

    int m_CurrentIndex = 0;
    bool m_DoAction = false;
    float m_FrameDuration;
    // Passes counted so far.
    int m_LoopCount = 0;
    int m_NbrFrame;
    // Passes asked.
    int m_NbrLoop;
    int m_OldIndex = -1;
    std::shared_ptr<Utilities::RealRect> m_Rct;
    // The current frame's part of the strip, in texture fractions.
    Platform::Core::Rect m_RctCrop{0.0f, 0.0f, 1.0f, 1.0f};
    Platform::Core::Vector2 m_SizeFrame{0.0f, 0.0f};
    std::shared_ptr<Platform::Render::Texture> m_SpriteSheet;
    float m_StartTime = 0.0f;

private:
    // Whole frames since the start.
    int ElapsedFrames() const;
};

} // namespace Mirabon::Zovudedu::Actions
