#pragma once
// The door scene: the book's chapters as a scrollable column under a door stage,
// like the tower. A chapter opens its level menu; a tap on the vortex zooms into
// the door, a free board among twelve amulet buttons that open the first twelve
// levels of the level bank; the exit button zooms back out. A scene holding an
// object "Amulette" plays the chapter-end variant: a camera ride up to the door,
// then the end of the amulet's animation.

#include "game/scenes/ScBase.h"
#include "game/scenes/tower/TowerScroll.h"

#include "game/foundation/buttons/Button.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
struct Scene;
}

namespace Mirabon::Zovudedu::Actions {
class ActionManager;
}

namespace Mirabon::Zovudedu::Core::Levels {
class Chapter;
class Level;
}

namespace Mirabon::Zovudedu::Scenes {

class DoorBoard;

class ScLevelPorte : public ScBase {
public:
    static constexpr const char* SceneName = "ScLevelPorte";
    enum class Mode { Chapter = 0, Door = 1, ChapterEnd = 2 };
    static constexpr Platform::Core::Vector2 kVortexCentre{490.0f, 687.0f};

    class ButtonDoor : public Display::Buttons::Button {
    public:
        enum class StateV { Locked, Unlock, Selected, Won };
        ButtonDoor(int index, std::shared_ptr<Core::Levels::Level> level);
        void Step();
        void Draw() override;
        std::shared_ptr<Core::Levels::Level> m_Level;
        bool m_Locked = false;
        float m_Opacite = 0.25f;
    };

    struct Stage {
        std::shared_ptr<Core::Levels::Chapter> chapter;
        Platform::Core::Rect rect;
        std::shared_ptr<Platform::Render::Texture> texture;
    };

    ScLevelPorte();
    ~ScLevelPorte() override;

    // The camera, the pointer interpreter, the button manager and the controller;
    // with the amulet, the chapter-end variant.
    static void BuildScene(Platform::Engine::Scene& scene, bool withAmulet);

    void ZoomIn();
    void ZoomOut();
    void OpenDoor(int index);

    Mode CurrentMode() const { return m_Mode; }
    bool Zooming() const { return m_Zooming; }
    bool Intro() const { return m_Intro; }
    const std::vector<Stage>& Stages() const { return m_Stages; }
    const std::vector<std::shared_ptr<ButtonDoor>>& Doors() const { return m_Doors; }
    TowerScroll& Scroll() { return m_Scroll; }
    DoorBoard* Board() const { return m_DoorBoard.get(); }

protected:
    void InternalAwake() override;
    void InternalStart() override;
    void InternalUpdate() override;
    void InternalOnGUI() override;
    void Kill() override;

private:
    bool Tapped(Platform::Core::Rect boardRect) const;
    void ReloadBoard(const std::shared_ptr<Core::Levels::Level>& level = nullptr);

    Mode m_Mode = Mode::Chapter;
    std::shared_ptr<Actions::ActionManager> m_ActionManager;
    std::shared_ptr<Platform::Render::Texture> m_TexBackground;
    std::shared_ptr<Platform::Render::Texture> m_TexDoorStage;
    std::unique_ptr<DoorBoard> m_DoorBoard;
    bool m_Zooming = false;
    bool m_Intro = true;
    std::vector<Stage> m_Stages;
    std::vector<std::shared_ptr<ButtonDoor>> m_Doors;
    std::shared_ptr<Display::Buttons::Button> m_ExitDoor;
    float m_ZoomChapter = 1.0f;
    Platform::Core::Rect m_RectVortex{475.0f, 672.0f, 30.0f, 30.0f};
    Platform::Core::Rect m_RectDoorStage{256.0f, 614.0f, 512.0f, 384.0f};
    TowerScroll m_Scroll;
};

} // namespace Mirabon::Zovudedu::Scenes
