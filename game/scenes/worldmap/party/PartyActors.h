#pragma once
// The moving pieces of the party mini-game: the hopping characters that a finger
// grabs and throws, the spawners that keep one character each on a platform, the
// eyes that drop from the floor above and die when hit, and the boss's hit zone
// and hit reaction in the boss party. Every eye killed and every boss hit takes
// one point off the party's gauge.

#include "game/proofs/ComboGoalManager.h"
#include "game/foundation/utilities/InterpolationUtility.h"

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class Camera;
class LineRenderer;
class MeshRenderer;
}

namespace Mirabon::Zovudedu::Scenes {

using PotatoesKind = Core::Proofs::ComboGoalManager::ComboType;

class BoucingPotatoes;
class MonsterEyes;

// Object templates: each makes a fresh object and answers its main component.
using PotatoesTemplate = std::function<std::shared_ptr<BoucingPotatoes>()>;
using EyeTemplate = std::function<std::shared_ptr<MonsterEyes>()>;
using BurstTemplate = std::function<void(Platform::Core::Vector3 at)>;

// The pointer's point in the main camera's world plane (pointer rows run downwards).
Platform::Core::Vector2 PartyPointerWorld();

class BoucingPotatoes : public Platform::Engine::Component {
public:
    static constexpr float kMaxDistance = 300.0f;
    static constexpr float kThrowMass = 80.0f;
    static constexpr float kThrowVolume = 0.6f;

    void Start() override;
    void Update() override;

    void FXOnDestroy(bool showpoint);
    static int GetPointByType() { return 1; }
    void UpdateState(PotatoesKind kind);
    // Grabs the character when the party holds none and this one may be thrown: in
    // touch mode with the finger of that id, which it then follows; -1 for the mouse.
    void BecomeHold(int fingerId = -1);
    // Destroys it with its burst.
    void Explode();

    bool IsFlying() const { return m_IsFlying; }
    bool IsHeld() const { return m_MouseDown; }
    bool CanFly() const { return m_CanFly; }

    PotatoesKind m_PoatoesType = PotatoesKind::Tri;
    float m_JumpHeightMin = 1.0f;
    float m_JumpHeightMax = 3.5f;
    float m_JumpWidthMax = 1.5f;
    float m_JumpDurationCoef = 1.0f;
    float m_JumpHeight = 0.0f;
    float m_JumpWidth = 0.0f;
    float m_JumpDuration = 0.0f;
    float m_StartAnimTime = 0.0f;
    Platform::Core::Vector2 m_StartPosAct;
    Platform::Engine::GameObject* m_RootKeeper = nullptr;
    Platform::Core::Vector3 m_RootDecal{0.0f, 2.2f, 0.0f};
    float m_ZPos = -65.0f;
    float m_RandCoef = 1.0f;
    Platform::Core::Vector3 m_StartPos;
    bool m_CanFly = false;
    bool m_IsStarted = false;
    bool m_IsFlying = false;
    bool m_MouseDown = false;
    float m_StartTime = 0.0f;
    Platform::Core::Vector2 m_FlyDir;
    Platform::Core::Vector2 LastPos;
    BurstTemplate m_FXOnDestroy;
    std::array<std::string, 4> m_NameSnds{"ya", "yah2", "yahu", "havy"};
    // The renderer showing the kind's picture; none leaves the picture alone.
    std::shared_ptr<Platform::Render::MeshRenderer> m_Picture;

private:
    void Init();
    void StartAct();
    void Updateanim();
    void UpdateHold();
    // The world point lies on the character's collider.
    bool Over(Platform::Core::Vector2 world) const;
    // In touch mode, the first finger down over the character; -1 for none.
    int FingerOver() const;
    // The world point of the pointer that holds the character: in touch mode its finger's.
    Platform::Core::Vector2 PointerWorld() const;
    // The frame of the grab: a release in it throws nothing.
    int m_GrabFrame = -1;
    // Fingers do not move the mouse: in touch mode the held character follows this
    // finger and is let go when it lifts, is cancelled or is gone.
    int m_Finger = -1;
};

class PotatoesSpawner : public Platform::Engine::Component {
public:
    static float GetDurationFromType(PotatoesKind kind);

    void Start() override;
    void Update() override;
    void Spawn();

    std::shared_ptr<BoucingPotatoes> Live() const;

    PotatoesKind m_PoatoesType = PotatoesKind::Tri;
    PotatoesTemplate m_PotatoesPrefab;
    std::weak_ptr<BoucingPotatoes> m_Pota;
    float m_Duration = 0.0f;
    bool m_SpwanActive = false;
    float m_StartTime = 0.0f;
    Platform::Core::Vector3 Offset;
};

class MonsterEyes : public Platform::Engine::Component {
public:
    enum class MonsterState {
        GoesDown = 0,
        Left = 1,
        Right = 2,
        Center = 3,
        DoItAgain = 4,
        GoesUp = 5,
        Die = 6,
        Stay = 7,
        SimpleCircle = 8
    };
    struct CircleParam {
        float coeffX = 1.0f;
        float coeffY = 1.0f;
        float Radius = 1.0f;
        Platform::Core::Vector3 centre;
    };

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Platform::Engine::BoxCollider2D& other) override;

    void Die();
    void InitBehaviour(MonsterState state);
    void EndBehaviour(MonsterState state);
    void initInterpolation(Platform::Core::Vector3 start, Platform::Core::Vector3 end, float duration,
                           Utilities::InterpolationUtility::Equations e);
    // Angles in degrees, kept in radians.
    void initCircle(float angleStart, float angleEnd, float duration, Utilities::InterpolationUtility::Equations e);
    bool IsDead() const { return m_Dead; }

    int PV = 1;
    bool m_Dead = false;
    bool isDoingLeftRight = false;
    bool isDoingJustCircle = false;
    float coeffOffset = 0.0f;
    float m_MaxDanceScale = 1.1f;
    float m_GrowScale = 1.1f;
    float m_AnimDuration = 0.5f;
    float m_StartAnimTime = 0.0f;
    Platform::Core::Vector3 m_StartScale;
    MonsterState m_MonsterState = MonsterState::GoesDown;
    float TimeStart = 0.0f;
    float Duration = 0.0f;
    Utilities::InterpolationUtility::Equations e = Utilities::InterpolationUtility::Equations::Linear;
    Platform::Core::Vector3 PosStart;
    Platform::Core::Vector3 PosEnd;
    Platform::Core::Vector3 RefPos;
    Platform::Core::Vector3 currentOffset;
    Platform::Core::Vector3 UpPos{0.0f, 50.0f, 0.0f};
    Platform::Core::Vector3 CenterPos{0.0f, 0.0f, 0.0f};
    float m_AngleStart = 0.0f;
    float m_AngleEnd = 0.0f;
    CircleParam m_circle;
    int halfcircleleft = 3;
    BurstTemplate GreenParticle;
    std::shared_ptr<Platform::Engine::GameObject> m_Glow;
    std::shared_ptr<Platform::Engine::GameObject> m_Quad;

private:
    void UpdateBehaviour();
    void Breathe();
    void StepGlowAndFlash();
    void SetCircle(float from, float to, float duration, Utilities::InterpolationUtility::Equations eq);
    Platform::Core::Vector3 m_GlowScale;
    float m_GlowStart = 0.0f;
    float m_FlashStart = -1.0f;
    Platform::Core::Color m_QuadColour;
    Platform::Core::Color m_GlowColour;
};

class MonsterSpawner : public Platform::Engine::Component {
public:
    static constexpr float kSpawnChance = 0.995f;
    static inline int m_MonsterMax = 5;
    static inline int m_MonsterCount = 0;
    static void ResetStatics()
    {
        m_MonsterMax = 5;
        m_MonsterCount = 0;
    }

    void Start() override;
    void Update() override;
    void Spawn(Platform::Core::Vector3 position);

    std::shared_ptr<MonsterEyes> Live() const;

    EyeTemplate m_Monster1Prefab;
    EyeTemplate m_Monster2Prefab;
    EyeTemplate m_Monster3Prefab;
    std::weak_ptr<MonsterEyes> m_Spawned;
    bool spawnedonce = false;
    std::shared_ptr<Platform::Render::LineRenderer> m_Line;
};

class BossCollider : public Platform::Engine::Component {
public:
    void OnTriggerEnter2D(Platform::Engine::BoxCollider2D& other) override;

    std::vector<std::string> tab{"Sounds/Gameplay/BossTab1", "Sounds/Gameplay/BossTab2", "Sounds/Gameplay/BossTab3",
                                 "Sounds/Gameplay/BossTab4"};
    std::vector<std::string> tching{"Sounds/Gameplay/BossTching1", "Sounds/Gameplay/BossTching2",
                                    "Sounds/Gameplay/BossTching3"};
};

class BossHurt : public Platform::Engine::Component {
public:
    static inline bool isHurt = false;

    void Start() override;
    void Update() override;

    std::vector<std::shared_ptr<Platform::Render::MeshRenderer>> RendererTab;
    Platform::Core::Color CommunColor{0.5f, 0.5f, 0.5f, 0.5f};
    Platform::Core::Vector3 m_OriScale;
};

} // namespace Mirabon::Zovudedu::Scenes
