#pragma once
// The parents' corner's window over the three tab texts: a drag scrolls the text
// root vertically, and a released drag glides to a stop within about a second. The
// guide and the privacy policy do not scroll; the credits scroll from 0 to 180.
// Positions are the pointer's world points under the main camera (one world unit
// is one screen pixel in this scene): the mouse's, or in touch mode the finger's
// that pressed the window.

#include "platform/core/Rect.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class GameObject;
}

namespace Mirabon::Zovudedu::Scenes {

class Windows : public Platform::Engine::Component {
public:
    static constexpr const char* ObjectName = "Wind";
    static constexpr float CreditsScroll = 180.0f;

    void Update() override;

    // The pointer went down on the window: in touch mode the finger with that id,
    // -1 for the mouse.
    void OnPress(int fingerId = -1);
    // A tab was chosen: no drag start, no speed.
    void ResetDrag();
    // The dragging finger's world point in touch mode, else the mouse's.
    Platform::Core::Vector3 PointerWorldPoint() const;
    // How far the text object lets the root scroll up, in world units (screen pixels).
    float ScrollRangeOf(const Platform::Engine::GameObject& text) const;

    // In reference-screen units.
    Platform::Core::Rect m_Rect{120.0f, 130.0f, 700.0f, 590.0f};
    std::weak_ptr<Platform::Engine::GameObject> m_TextRoot;
    std::weak_ptr<Platform::Engine::GameObject> Guide;
    std::weak_ptr<Platform::Engine::GameObject> PrivacyPolicy;
    std::weak_ptr<Platform::Engine::GameObject> Credit;

    bool m_DragDown = false;
    Platform::Core::Vector3 m_TextRootNewPos;
    Platform::Core::Vector3 m_DragStartPos;
    Platform::Core::Vector3 m_LastPos;
    Platform::Core::Vector3 m_Pos;
    Platform::Core::Vector3 m_DeltaDrag;
    float TimeLastTouch = 0.0f;
    // Fingers do not move the mouse: in touch mode the drag follows this finger and
    // ends when it lifts.
    int m_DragFinger = -1;
};

// One tab's text in the window: its lines, drawn from the window's top moved up by
// the text root's height; lines outside the window are left out.
class TabText : public Platform::Engine::Component {
public:
    struct PlacedLine {
        size_t index = 0;
        Platform::Core::Rect rect;
    };

    void OnGUI() override;

    // The lines of a text of `count` lines that show in the window's screen rect at
    // a scroll (screen pixels), top first. Lines come closer together than
    // `lineHeight` when at that height some of them would stay below the window
    // at every scroll up to `scrollRange`.
    static std::vector<PlacedLine> LinesInWindow(Platform::Core::Rect area, float lineHeight, size_t count,
                                                 float scroll, float scrollRange);

    // A translation key, or the lines themselves when the key is empty.
    std::string m_Key;
    std::vector<std::string> m_Lines;
    std::weak_ptr<Windows> m_Window;
    // Reference units between lines, at most.
    float m_LineHeight = 34.0f;
};

} // namespace Mirabon::Zovudedu::Scenes
