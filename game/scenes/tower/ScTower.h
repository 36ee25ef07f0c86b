#pragma once
// The tower: the current book as a tall column, the door stage at the top and one
// stage per chapter below it, scrolled with a finger. Six modes, each with a
// button layer of its own name and a view anchor (a board point at the screen's
// centre and a zoom): the start screen (nickname, Play, About, Options), the
// chapter view whose stages open the level menu, a level mode, the animated
// transition, the door (a free construction board among twelve amulet buttons)
// and the demonstration the chapter-end amulet sequence brings the tower into.
// The door states and the next start mode are class-wide: they live as long as
// the process, never in a save.

#include "game/scenes/ScBase.h"
#include "game/scenes/tower/TowerScroll.h"

#include "game/foundation/buttons/Button.h"

#include <array>
#include <memory>
#include <optional>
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
class LevelController;
}

namespace Mirabon::Zovudedu::Scenes {

class DoorBoard;

class ScTower : public ScBase {
public:
    static constexpr const char* SceneName = "ScTower";

    enum class Mode { Start = 0, Chapter = 1, Level = 2, Transition = 3, Door = 4, Demo = 5 };
    enum class StateV { Locked = 0, Unlock = 1, Won = 2 };
    static constexpr std::array<Mode, 6> kModes{Mode::Start,      Mode::Chapter, Mode::Level,
                                                Mode::Transition, Mode::Door,    Mode::Demo};
    static constexpr int kNbStage = 8;

    // One amulet door: its level, its entry in m_BtVState, its pulse and pictures.
    class ButtonDoor : public Display::Buttons::Button {
    public:
        ButtonDoor(ScTower& tower, int index, std::shared_ptr<Core::Levels::Level> level,
                   const std::string& textureName);
        StateV GetState() const;
        void SetState(StateV state);
        void Step();
        void Draw() override;

        std::shared_ptr<Core::Levels::Level> m_Level;
        int m_MyIdenx = 0;
        StateV m_VState = StateV::Locked;
        float m_Opacite = 0.25f;
        bool m_Selected = false;
        Display::Buttons::TexturePtr m_TexGlow;
        Display::Buttons::TexturePtr m_TexGold;
        static inline int m_BtIndex = 0;

    private:
        ScTower* m_Tower;
    };

    struct Stage {
        std::shared_ptr<Core::Levels::Chapter> chapter;
        Platform::Core::Rect rect;
        std::shared_ptr<Platform::Render::Texture> texture;
    };

    ScTower();
    ~ScTower() override;

    static void BuildScene(Platform::Engine::Scene& scene);

    // --- class-wide state, kept across scene changes ---
    static inline std::optional<std::array<StateV, 12>> m_BtVState;
    static inline Mode m_ModeToLoad = Mode::Start;
    static inline Platform::Core::Vector2 m_DemoPos{0.0f, 0.0f};
    static inline float m_DemoZoom = 1.0f;
    static constexpr std::array<Platform::Core::Vector2, 9> m_APos{
        {{96, 271}, {79, 765}, {26, 1279}, {55, 1834}, {85, 2406}, {26, 2976}, {21, 3709}, {17, 4239}, {36, 4995}}};
    static constexpr Platform::Core::Vector2 kDoorCentre{508.7f, 163.0f};
    static void ResetStatics();

    // Start 0, Chapter 1, Level 2, Door 3, Transition 4, Demo 5; -1 otherwise.
    static int ModeToIndex(Mode mode);
    static const char* ModeName(Mode mode);
    // The chapter's position in the current book, or -1.
    static int GetStageIndexFromChapterPto(const Core::Levels::Chapter* chapter);
    // The anchor of the chapter's stage; the door's anchor for a chapter that is
    // not in the book or has no stage.
    static Platform::Core::Vector2 GetStageCenterFromChapterPto(const Core::Levels::Chapter* chapter);
    static void SetDemoZoomPos(float zoom, float x, float y);
    // Doors of chapters the player has finished open, the first time in a process:
    // the states themselves are never saved.
    static void CreateDoorStates();

    void ChangeMode(Mode mode);
    void InitMode(Mode mode);
    void SelectDoor(int index);
    void LeaveDoor();

    Mode CurrentMode() const { return m_Mode; }
    Platform::Core::Vector2 AnchorPos(Mode mode) const;
    float AnchorZoom(Mode mode) const;
    const std::vector<std::shared_ptr<ButtonDoor>>& Doors() const { return m_Doors; }
    const std::array<Stage, kNbStage>& Stages() const { return m_Stages; }
    Core::Levels::LevelController* Board() const;
    DoorBoard* DoorBoardOf() const { return m_DoorBoard.get(); }
    TowerScroll& Scroll() { return m_Scroll; }
    Platform::Core::Rect DoorRect() const { return m_DoorRect; }
    Actions::ActionManager* Timeline() const { return m_ActionManager.get(); }

    void OnOptionBtnClicked() override;
    void OnButtonBackClicked(bool playSound) override;

protected:
    void InternalAwake() override;
    void InternalStart() override;
    void InternalUpdate() override;
    void InternalOnGUI() override;
    void Kill() override;

private:
    void BuildButtons();
    void BuildStages();
    void ChapterStep();
    bool Tapped(Platform::Core::Rect boardRect) const;
    void DrawBackground() const;
    void JumpToAnchor(Mode mode);
    void SetLayers(Mode enabled);
    // The board's own buttons (help, undo) show only behind the door.
    void AdoptBoardButtons();
    void ReloadBoard(const std::shared_ptr<Core::Levels::Level>& level = nullptr);

    Mode m_Mode = Mode::Start;
    std::shared_ptr<Actions::ActionManager> m_ActionManager;
    std::shared_ptr<Platform::Render::Texture> m_TexBackground;
    std::shared_ptr<Platform::Render::Texture> m_TexDoorStage;
    Platform::Core::Rect m_DoorStageRect;
    Platform::Core::Rect m_DoorRect;
    std::array<Stage, kNbStage> m_Stages{};
    TowerScroll m_Scroll;
    std::unique_ptr<DoorBoard> m_DoorBoard;
    std::vector<std::shared_ptr<ButtonDoor>> m_Doors;
    std::vector<std::shared_ptr<Display::Buttons::Button>> m_Buttons;
    std::array<Platform::Core::Vector2, 6> m_ModePosStartAnchor{};
    std::array<float, 6> m_ModeZoomStartAnchor{};
};

} // namespace Mirabon::Zovudedu::Scenes
