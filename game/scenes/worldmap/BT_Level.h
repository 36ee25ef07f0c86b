#pragma once
// A level icon of the world map: its state's look (closed, open, finished, large
// or small, pressed or not), its number, its fade, and the start of its level
// when it is tapped. Class-wide: the level last started and the states the icons
// took during the run, which the badge book reads.

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Render {
class Material;
class MeshRenderer;
class TextMesh;
}

namespace Mirabon::Zovudedu::Core::Levels {
class Chapter;
class Level;
}

namespace Mirabon::Zovudedu::Core::Progression {
class ChapterStatus;
class LevelStatus;
}

namespace Mirabon::Zovudedu::Scenes {

class BT_Level : public Platform::Engine::Component {
public:
    enum class LvState { Closed = 0, Open = 1, Finished = 2 };

    // Level id to the state its icon last took. Filled for the profile that
    // plays; ForgetLevelStates drops it when another profile takes over.
    static inline std::map<std::string, LvState, std::less<>> m_DLevelState;
    // The level last started from the map.
    static inline std::shared_ptr<Core::Levels::Level> ToLoad;
    // Icon materials by path, loaded once.
    static inline std::map<std::string, std::shared_ptr<Platform::Render::Material>, std::less<>> m_Dico;

    static void ResetStatics()
    {
        m_DLevelState.clear();
        ToLoad.reset();
        m_Dico.clear();
    }

    // "Images/WorldMap/Materials/lvl open", " push" appended when pressed, "lvl2"
    // for the small look.
    static std::string MaterialPath(LvState state, bool pushed, bool minimized);

    void UpdateState(LvState state, bool pushed, bool minimized);
    // The icon and its tutorial mark at alpha x 0.5 of their tint, the number at alpha.
    void SetAlpha(float alpha);
    float Alpha() const { return m_Alpha; }
    // Starts the level, unless the icon is not clickable.
    void Click();
    // The pointer went down on the icon, at that screen point (pixels).
    void OnPointerDown(Platform::Core::Vector2 screen) { m_DownPos = screen; }
    // The pointer came up over the icon: a tap unless it moved more than 20 pixels.
    void OnPointerUp(Platform::Core::Vector2 screen, Platform::Core::Vector2 world);

    std::shared_ptr<Core::Progression::LevelStatus> m_LvlStat;
    std::shared_ptr<Core::Progression::ChapterStatus> m_ChapStatus;
    std::shared_ptr<Core::Levels::Chapter> m_ChapStat;
    LvState m_State = LvState::Closed;
    int m_CurrentChapterNumber = -1;
    bool m_minimized = false;
    std::string Counter;
    Platform::Core::Vector2 m_DownPos;
    bool m_Clickable = true;

    std::weak_ptr<Platform::Render::MeshRenderer> m_Renderer;
    std::weak_ptr<Platform::Render::MeshRenderer> m_PicTuto;
    std::weak_ptr<Platform::Render::TextMesh> m_PicName;

private:
    void ApplyAlpha();
    float m_Alpha = 1.0f;
};

// Shows an icon after a delay: at once, or growing with an elastic ease over 2 s.
class BT_Level_Popping : public Platform::Engine::Component {
public:
    void Awake() override;
    void Update() override;
    void Pop(bool useAnimation, int counter);
    bool IsPopped() const { return m_Popped; }

    Platform::Core::Vector3 m_OriScale;
    float m_TimeStart = 0.0f;
    int m_Counter = 0;
    bool m_UseAnimation = false;

private:
    bool m_Waiting = false;
    bool m_Animating = false;
    bool m_Popped = false;
    int m_StartFrame = 0;
};

} // namespace Mirabon::Zovudedu::Scenes
