#pragma once
// The sparkle of a draw-on: it runs along the element's shape points, from the
// first one forwards or from the last one backwards, over the given duration.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
}

namespace Mirabon::Zovudedu::Actions {

class ActionParticlesMagic;

class ActionDrawEltParticle : public ActionBase {
public:
    using Vector2 = Platform::Core::Vector2;

    // sense: +1 forwards, -1 backwards.
    ActionDrawEltParticle(std::shared_ptr<Core::Elements::ElementBase> elt, float duration, int sense);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;

    // Board positions of the sparkle now and at its previous step; the origin
    // before it has a path.
    Vector2 GetRealPos() const;
    Vector2 GetRealPosPrec() const;
    // In pixels.
    Vector2 GetScreenPos() const;
    void SetParticle(bool draw);
    // Whether the sparkle still travels.
    bool IsRunning() const { return m_Running; }

    std::shared_ptr<ActionParticlesMagic> m_ActP;
    float m_Duration = 1.0f;
    std::shared_ptr<Core::Elements::ElementBase> element;
    // The sparkle's path, one list with its mover's: the element's shape points
    // turned into pixels, which the mover's start turns into board positions in
    // place. Board positions, then, once this action has started; none until a
    // start finds a shape of two points or more.
    std::shared_ptr<std::vector<Vector2>> m_LPnt;
    int m_Sens = 1;

private:
    bool m_Running = false;
    bool m_DrawParticle = true;
};

} // namespace Mirabon::Zovudedu::Actions
