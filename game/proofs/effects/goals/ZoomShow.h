#pragma once
// The steps that the goal and tutorial shows share: a picture zoomed about its
// centre, the proof input blocked while the show runs, a tap that skips the show
// outside the production version, and the end that gives the input back.

#include "game/foundation/actions/ActionShowTexture.h"

#include "platform/core/Rect.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Actions::ZoomShow {

// The texture in white from one rectangle to the other over that time, zoomed
// about its centre.
std::shared_ptr<ActionShowTexture> Zoom(Platform::Core::Rect from, Platform::Core::Rect to,
                                        const std::shared_ptr<Platform::Render::Texture>& tex, float seconds);
void BlockProofInput(bool block);
// A tap of this frame, more than 0.05 s after the start, outside the production version.
bool SkippedByTap(float startTime);
// The proof input open again unless the play scene still holds it, and the drag
// that the taps may have started cancelled.
void End();

} // namespace Mirabon::Zovudedu::Actions::ZoomShow
