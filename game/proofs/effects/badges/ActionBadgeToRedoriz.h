#pragma once
// A newly won badge spins, pauses and flies along a curve into the badge-book
// button, which swells once. Runs on its own clock from its start; the badge
// object is hidden, not destroyed, when it reaches the book.

#include "game/foundation/actions/ActionBase.h"
#include "game/tutorials/TutorialBank.h"

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include <memory>
#include <string>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Actions {

class ActionBadgeToRedoriz : public ActionBase {
public:
    using Vector2 = Platform::Core::Vector2;
    using Vector3 = Platform::Core::Vector3;
    using BadgeInfoPtr = std::shared_ptr<Core::Tutorials::TutorialBank::BadgeInfo>;

    enum class State { Appear = 0, Show = 1, Move = 2, EnterBook = 3 };

    // index counts the badges won together: each starts 15 units lower.
    ActionBadgeToRedoriz(BadgeInfoPtr badge, int index);

    void StartAction() override;
    bool Update_LL() override;
    void EndAction() override;
    void Abort() override;

    // The template of the badge object, registered on first use when the scene
    // has none.
    static inline const std::string m_BadgePrefab = "Prefabs/Badge";
    // The play scene's badge-book button, taken again when it went away.
    static inline std::weak_ptr<Platform::Engine::GameObject> m_BookGO;
    static void ResetStatics() { m_BookGO.reset(); }

    float m_AppearDuration = 0.0f;
    std::shared_ptr<Platform::Engine::GameObject> m_BadgeGO;
    BadgeInfoPtr m_BadgeInfo;
    Vector2 m_BadgePos;
    float m_BadgeRot = 0.0f;
    float m_BadgeRotSpeed = 1000.0f;
    Vector3 m_BookInitScale{1.0f, 1.0f, 1.0f};
    float m_BookScale = 1.0f;
    State m_CrtState = State::Appear;
    float m_EnterDuration = 0.5f;
    Vector2 m_InitBadgePos;
    bool m_IsPlaying = false;
    bool m_IsRotRight = true;
    Vector2 m_MoveDir;
    float m_MoveDuration = 0.4f;
    float m_MoveMagnitude = 0.0f;
    float m_MoveSpeed = 0.0f;
    int m_NbRotations = 10;
    float m_ShowDuration = 0.3f;
    Vector2 m_StartPos;
    float m_StartTime = 0.0f;

private:
    static std::shared_ptr<Platform::Engine::GameObject> BookButton();
    void EnterState(State state);

    float m_LastStepTime = 0.0f;
};

} // namespace Mirabon::Zovudedu::Actions
