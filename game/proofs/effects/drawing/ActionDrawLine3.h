#pragma once
// The draw-on of a new line, half-line, segment or circle: a sparkle runs along
// the element while it is revealed; the listed points it passes are shown or
// advanced as goals, each once per animation, with a zoom, and the coins lying on
// a line fly to the wallet. A circle shows a compass arm from its centre to the
// sparkle. The points left over are completed at the end.

#include "game/foundation/actions/ActionBase.h"

#include "platform/core/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Core::Elements {
class ElementBase;
class ElementPoint;
}

namespace Mirabon::Zovudedu::Core::Levels {
class LevelController;
struct MoveCoins;
}

namespace Mirabon::Zovudedu::Actions {

class ActionDrawEltParticle;

class ActionDrawLine3 : public ActionBase {
public:
    using Vector2 = Platform::Core::Vector2;
    using ElementPtr = std::shared_ptr<Core::Elements::ElementBase>;
    using PointList = std::shared_ptr<std::vector<Vector2>>;

    // On the current board.
    ActionDrawLine3(ElementPtr elt, float timeLength, bool forward, bool drawParticle, PointList points);
    // On the given board (its graph, snapper, planner, wallet and main timeline);
    // the board outlives its timeline's actions.
    ActionDrawLine3(Core::Levels::LevelController* board, const ElementPtr& elt, float timeLength, bool forward,
                    bool drawParticle, PointList points);
    // The same with what the board's graph holds first at the element's place, of
    // its class, already found by the caller: drawn in its stead; none, the
    // element itself is drawn by the effect.
    ActionDrawLine3(Core::Levels::LevelController* board, const ElementPtr& elt, const ElementPtr& held,
                    float timeLength, bool forward, bool drawParticle, PointList points);

    void StartAction() override;
    bool Update_LL() override;
    bool OnGUI() override;
    void EndAction() override;

    // Takes the given list object in place of the current one (none: an empty list).
    void SetLPnt(PointList list);
    void AddPnt(float x, float y);
    void SetParticle(bool draw);
    // In the planner's revealed list of this animation.
    bool PntEvenCrossed(const Core::Elements::ElementPoint& point) const;
    bool ListContainPnt(const Core::Elements::ElementPoint& point) const;

    // Closer than this to the sparkle's last step, a coin is collected.
    static constexpr float CoinReach = 30.0f;
    static constexpr float PassReach = 35.0f;
    static constexpr float EndReach = 2.0f;

    std::shared_ptr<ActionDrawEltParticle> m_ActP;
    // The flags together: a line's draw-on makes one of these for each of its
    // pieces, and without the gaps between them it takes a smaller heap block.
    bool m_DoAction = false;
    bool m_DrawElt = false;
    bool m_DrawParticle = true;
    bool m_forward = true;
    bool m_IsACircle = false;
    ElementPtr element;
    std::string m_FrameID;
    PointList m_LPnt;
    float m_TimeLength = 0.0f;
    float m_TimeStart = 0.0f;
    Core::Levels::LevelController* board = nullptr;

private:
    static ElementPtr HeldAtPlace(const Core::Levels::LevelController* board, const ElementPtr& elt);
    // Shown, or advanced one goal step, with a zoom; recorded as crossed.
    void PassPoint(const std::shared_ptr<Core::Elements::ElementPoint>& point);
    void CompletePoint(const std::shared_ptr<Core::Elements::ElementPoint>& point);
    // The board's history takes the goal as this draw-on left it.
    void KeepGoalInHistory(const Core::Elements::ElementPoint& point) const;
    void Zoom(const std::shared_ptr<Core::Elements::ElementPoint>& point) const;
    void CollectCoins();
    // The move of the board's history this draw-on belongs to, taken when it is
    // made: the frame records the stroke's move afterwards, and the draw-on runs
    // on past it, past later moves and undos.
    std::shared_ptr<Core::Levels::MoveCoins> m_Move;
    bool m_EndDone = false;
};

} // namespace Mirabon::Zovudedu::Actions
