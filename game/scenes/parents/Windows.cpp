/*
 * Turns a drag on the window into a scroll of the text root, and draws the lines that fit at that
 * scroll. Each Update smooths the pointer's movement into a speed, moves the root by it within the
 * shown text's limit, and lets the speed fade once the pointer is up. TabText::OnGUI then reads
 * the root's height back and has LinesInWindow place the lines. CreditsScroll serves both sides,
 * as the clamp on the root and as the range the lines are packed for, so the two must agree.
 */
#include "game/scenes/parents/Windows.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/DragFinger.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Mirabon::Zovudedu::Scenes {

namespace {

using Input::DragFinger;
using Platform::Core::Vector3;
using In = Platform::Input::Input;

// True for lengths below 0.00001. A zero vector also serves as "not set yet" for m_LastPos and
// m_DeltaDrag.
bool IsZero(Vector3 v)
{
    return v.sqrMagnitude() < 1e-10f;
}

bool Shown(const std::weak_ptr<Platform::Engine::GameObject>& object)
{
    const auto o = object.lock();
    return o && !o->IsDestroyed() && o->activeSelf();
}

} // namespace

// Flips y for the camera: on a screen 768 high, a pointer at y 100 becomes 668. Without a main
// camera the flipped point itself is returned, with z at 0.
Vector3 Windows::PointerWorldPoint() const
{
    auto pointer = In::mousePosition();
    if (Input::MouseFinger::m_IsMultiTouch) {
        const std::optional<Platform::Input::Touch> finger = DragFinger::Find(m_DragFinger);
        if (!finger) {
            // A finger no longer reported stays where it was last seen.
            return m_Pos;
        }
        pointer = finger->position;
    }
    // The pointer is in device pixels from the top; the camera's screen from the bottom.
    const Vector3 screen{pointer.x, static_cast<float>(Platform::Screen::Screen::height()) - pointer.y, 10.0f};
    if (const auto camera = Platform::Render::Camera::main()) {
        return camera->ScreenToWorldPoint(screen);
    }
    return {screen.x, screen.y, 0.0f};
}

// Takes the root's present position as the scroll's starting point, so a drag goes on from
// wherever the root stands.
void Windows::OnPress(int fingerId)
{
    m_DragDown = true;
    m_DragFinger = fingerId;
    m_DragStartPos = PointerWorldPoint();
    m_DeltaDrag = {};
    // Cleared so that Update takes the first point of this drag as its own predecessor; otherwise
    // the text would jump by the distance from the last drag's end.
    m_LastPos = {};
    m_Pos = {};
    if (const auto root = m_TextRoot.lock()) {
        m_TextRootNewPos = root->transform().position();
    }
}

void Windows::ResetDrag()
{
    m_DragStartPos = {};
    m_DeltaDrag = {};
}

void Windows::Update()
{
    const auto root = m_TextRoot.lock();
    if (!root) {
        return;
    }
    const auto area = Utilities::GUIUtility::AdaptToScreenR(m_Rect, false);
    if (Input::MouseFinger::TestButtonDown(area)) {
        OnPress(DragFinger::DownIn(area));
    }
    const float now = Platform::Core::Time::time();
    if (m_DragDown) {
        m_Pos = PointerWorldPoint();
        if (IsZero(m_LastPos)) {
            m_LastPos = m_Pos;
        }
        const Vector3 step = m_Pos - m_LastPos;
        // Averages the new step with the running speed: steps of 10, 20 and 0 give 10, 15 and 7.5.
        // One uneven frame thus neither jerks the text nor stops the glide.
        m_DeltaDrag = IsZero(m_DeltaDrag) ? step : (m_DeltaDrag + step) * 0.5f;
        m_LastPos = m_Pos;
        TimeLastTouch = now;
    } else {
        // The glide: the longer since the last touch, the faster the speed dies.
        m_DeltaDrag = Vector3::Lerp(m_DeltaDrag, {}, std::clamp(now - TimeLastTouch, 0.0f, 1.0f));
    }
    if (!IsZero(m_DeltaDrag)) {
        // The text moves two units for each unit of speed, and not below 0. With the credits at
        // 175, a speed of 5 asks for 185 and is held at 180.
        float y = std::max(m_TextRootNewPos.y + 2.0f * m_DeltaDrag.y, 0.0f);
        if (Shown(Credit)) {
            y = std::min(y, CreditsScroll);
        }
        // With the lower bound already 0, this pins the guide and the privacy policy at exactly 0.
        if (Shown(Guide) || Shown(PrivacyPolicy)) {
            y = std::min(y, 0.0f);
        }
        m_TextRootNewPos.y = y;
        root->transform().SetPosition(m_TextRootNewPos);
    }
    // Checked after the movement, so the frame of the release still counts as dragging and the
    // glide starts from its speed.
    if (DragFinger::LetGo(m_DragFinger)) {
        m_DragDown = false;
        m_DragFinger = -1;
    }
}

// Compares object addresses, so a text other than the credits gets 0, as does any text once the
// credits object is gone.
float Windows::ScrollRangeOf(const Platform::Engine::GameObject& text) const
{
    return Credit.lock().get() == &text ? CreditsScroll : 0.0f;
}

void TabText::OnGUI()
{
    const auto window = m_Window.lock();
    auto* fonts = Utilities::FontManager::Instance();
    if (!window || fonts == nullptr) {
        return;
    }
    const auto* parent = transform().parent();
    const float scroll = parent != nullptr ? parent->position().y : 0.0f;
    const auto area = Utilities::GUIUtility::AdaptToScreenR(window->m_Rect, false);
    const float lineHeight = Utilities::GUIUtility::AdaptToScreenR({0.0f, 0.0f, 0.0f, m_LineHeight}, false).height;
    std::vector<std::string> lines = m_Lines;
    if (!m_Key.empty()) {
        lines.clear();
        const std::string text = Localization::TextManager::Get(m_Key);
        size_t start = 0;
        // The <= keeps the last piece even when it is empty: "a\n" gives "a" and "", and an empty
        // text gives one empty line.
        while (start <= text.size()) {
            const size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    fonts->SetStyle("Slappy");
    for (const auto& line :
         LinesInWindow(area, lineHeight, lines.size(), scroll, window->ScrollRangeOf(*gameObject()))) {
        fonts->GUILabel(line.rect, lines[line.index], Platform::Core::Color::black(), 1,
                        Platform::Gui::TextAnchor::MiddleLeft, false, true);
    }
    fonts->SetDefaultStyle();
}

std::vector<TabText::PlacedLine> TabText::LinesInWindow(Platform::Core::Rect area, float lineHeight, size_t count,
                                                        float scroll, float scrollRange)
{
    constexpr float top = 10.0f;
    std::vector<PlacedLine> placed;
    if (count == 0) {
        return placed;
    }
    // The range is fixed in pixels: a text longer than the window plus that range
    // would keep its last lines out of reach, so its lines are packed (whole pixels,
    // so that rounding cannot push the last one out).
    const float fitting = std::floor((area.height + std::max(scrollRange, 0.0f) - top) / static_cast<float>(count));
    // At least one pixel, so that a huge count cannot put all the lines on the same spot.
    const float height = std::max(std::min(lineHeight, fitting), 1.0f);
    for (size_t i = 0; i < count; ++i) {
        const float y = area.y + top + height * static_cast<float>(i) - scroll;
        // Only whole lines are placed: one cut by the top or bottom edge is dropped. The index
        // stored with each rect still leads back to the right text.
        if (y < area.y || y + height > area.yMax()) {
            continue;
        }
        placed.push_back({i, {area.x + 20.0f, y, area.width - 40.0f, height}});
    }
    return placed;
}

} // namespace Mirabon::Zovudedu::Scenes
