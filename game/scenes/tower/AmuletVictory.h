#pragma once
// The amulet of a finished chapter: over a darkening screen it grows, orbits the
// view centre and, in its full form, carries the player into the tower, whose
// door of that chapter it unlocks. Without the full form a release ends the
// chapter (map or chapter list). The object carrying it is named "Amulette" and
// outlives the load of the tower.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Platform::Render {
class Camera;
class Texture;
}

namespace Mirabon::Zovudedu::Actions {
class ActionManager;
}

namespace Mirabon::Zovudedu::Scenes {

class AmuletVictory : public Platform::Engine::Component {
public:
    static constexpr const char* ObjectName = "Amulette";
    enum class Mode { Start = 0, Load = 1 };

    // The amulet shown for a chapter at that book position: the first one for a
    // position outside the twelve.
    static int AmuletIndexFor(int bookPosition);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;

    // The short ending the door scene plays: the orbit closes, the amulet shrinks
    // away and the screen clears, then the object goes.
    void FinishAnim();
    // The overlay and the amulet. Over the tower the tower draws it last, so that
    // it stays in front of the tower's own drawing.
    void DrawOverlay();

    bool m_DoAmulette = false;
    std::shared_ptr<Platform::Render::Camera> m_ParticleCamera;

    std::shared_ptr<Actions::ActionManager> m_ActionManager;
    std::vector<std::string> m_AmuletPaths;
    std::shared_ptr<Platform::Render::Texture> m_TexBlack;
    float m_BlackOpacite = 0.0f;
    std::shared_ptr<Platform::Render::Texture> m_TexAmulette;
    int m_AmuletIndex = 0;
    Platform::Core::Rect m_RectAmulette;
    float m_AmuletteOpacite = 1.0f;
    float m_Radius = 0.0f;
    bool m_ForceSize = true;
    std::shared_ptr<Platform::Engine::GameObject> m_Particle;
    Mode m_Mode = Mode::Start;
    // The tower's door of the chapter is open: the sequence is over.
    bool m_Done = false;

private:
    void RunFullSequence();
    void EnterTower();
    void EndInTower();
    void EndChapter();
    void Orbit();
    void DestroyParticle();
    float m_StageY = 0.0f;
};

} // namespace Mirabon::Zovudedu::Scenes
