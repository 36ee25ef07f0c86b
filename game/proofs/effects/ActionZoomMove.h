#pragma once
// Moves and zooms the board view linearly over a duration: the board zoom
// position, the board zoom factor or both, from start to end values.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>

namespace Mirabon::Zovudedu::Actions {

class ActionInterpolate;
class ActionInterpolateVec;

class ActionZoomMove : public ActionBase {
public:
    using Vector2 = Platform::Core::Vector2;

    ActionZoomMove(float zoomStart, float zoomEnd, Vector2 posStart, Vector2 posEnd, float duration);
    // The position stays at the current zoom position.
    ActionZoomMove(float zoomStart, float zoomEnd, float duration);
    // The zoom stays at the current zoom factor.
    ActionZoomMove(Vector2 posStart, Vector2 posEnd, float duration);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    std::shared_ptr<ActionInterpolateVec> m_ActInterPos;
    std::shared_ptr<ActionInterpolate> m_ActInterZoom;
    bool m_DoAction = false;
    float m_Duration = 1.0f;
    Vector2 m_PosEnd;
    Vector2 m_PosStart;
    float m_ZoomEnd = 1.0f;
    float m_ZoomStart = 1.0f;

private:
    void Write() const;
};

} // namespace Mirabon::Zovudedu::Actions
