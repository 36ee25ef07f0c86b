#pragma once
// Plays the frames of a one-row sprite sheet in a board rect, one frame per frame
// duration, until the last frame has been reached the loop count of times. The
// rect is shared: the animation follows the owner's later changes to it.

#include "game/foundation/actions/ActionBase.h"
#include "game/foundation/utilities/RealRect.h"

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

    std::shared_ptr<Utilities::RealRect> m_Rect;
    std::shared_ptr<Platform::Render::Texture> m_Sheet;
    float m_FrameDuration;
    int m_FrameCount;
    int m_LoopCount;
    float m_StartTime = 0.0f;
    bool m_DoAction = false;
};

} // namespace Mirabon::Zovudedu::Actions
