/*
 * Steps and draws one on-screen button from polled pointer state. Update runs hover, press,
 * release or repeat, and leaving in that order, and carries the gesture between frames in
 * hasBeenClicked, isDragging and two timers; Draw picks an image from m_State and hasBeenClicked.
 * Dragging is built on the held-press repeat: SetDragable hangs handlers on InputArg, and these
 * move guiRect and set isDragging, which Update reads to hold back the click. Buttons refer to
 * their menu through a shared slot that the menu's destructor empties.
 */
#include "game/foundation/buttons/Button.h"

#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GUIStyle.h"
#include "platform/input/Input.h"

namespace Mirabon::Zovudedu::Display::Buttons {

namespace {

using Platform::Gui::GUI;
using Utilities::GUIUtility;
using Zovudedu::Input::MouseController;
using Zovudedu::Input::MouseFinger;
using PlatformInput = Platform::Input::Input;

// Only the addresses of these two serve, as distinct handler keys; the values are not read.
constexpr char kDragXOp = 0;
constexpr char kDragYOp = 0;

const MouseController::Evt& CurrentEvt()
{
    static const MouseController::Evt none;
    const MouseController* mc = MouseController::Instance();
    return mc ? mc->m_CurrentEvt : none;
}

bool IsADoubleClic()
{
    const MouseController* mc = MouseController::Instance();
    return mc && mc->m_IsADoubleClic;
}

// The primary pointer is down: the left mouse button, or in touch mode a finger.
bool PrimaryPointerHeld()
{
    if (PlatformInput::GetMouseButton(0)) {
        return true;
    }
    if (MouseFinger::m_IsMultiTouch) {
        for (const Platform::Input::Touch& t : PlatformInput::touches()) {
            if (t.phase != Platform::Input::TouchPhase::Ended && t.phase != Platform::Input::TouchPhase::Canceled) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

Button::Button() = default;

Button::Button(std::string name_) : name(std::move(name_)) {}

Button::Button(std::string name_, Vector2 position, Vector2 size)
    : name(std::move(name_)), guiRect(position, size, {0.0f, 0.0f}, {1.0f, 1.0f})
{
}

Button::Button(std::string name_, Vector2 position, Vector2 size, TexturePtr image)
    : Button(std::move(name_), position, size)
{
    baseTexture = std::move(image);
    // texture stays null, so Draw falls through to its last branch, where invisibleButton stops
    // the text control from being drawn over the image.
    invisibleButton = true;
    shouldDisplayButton = true;
}

Button::Button(std::string name_, Vector2 position, Vector2 size, TexturePtr normal, TexturePtr second,
               TexturePtr greyed, TexturePtr pressed)
    : Button(std::move(name_), position, size)
{
    texture = normal;
    baseTexture = std::move(second);
    greyedTexture = greyed;
    lockCoinsTexture = std::move(greyed);
    clickTexture = pressed ? std::move(pressed) : std::move(normal);
}

Button::Button(std::string name_, Rect rect, TexturePtr normal, TexturePtr greyed, TexturePtr pressed)
    : Button(std::move(name_), PixelToPctgScreen({rect.x, rect.y}), rect.size(), std::move(normal), nullptr,
             std::move(greyed), std::move(pressed))
{
}

// Whoever has locked the slot keeps it alive past this point, so null is written for them to read
// instead of a dangling pointer.
Button::~Button()
{
    *m_Self = nullptr;
}

Vector2 Button::PixelToPctgScreen(Vector2 p)
{
    if (ScreenManager::m_Inst) {
        return ScreenManager::m_Inst->PixelToPctgScreen(p);
    }
    const Vector2 s = ScreenManager::GetScreenStandard().size();
    return {p.x / s.x, p.y / s.y};
}

// Overwrites the whole state, so false also ends CoinsLocked; the hook runs even when nothing
// changed.
void Button::SetIsGreyed(bool value)
{
    m_State = value ? State::Greyed : State::Normal;
    OnGreyedStateChange();
}

void Button::SetIsVisible(bool value)
{
    visible = value;
    OnVisibleStateChange();
}

void Button::SetPosition(Vector2 value)
{
    guiRect.SetPos(value);
    PSSChanged();
}

void Button::SetSize(Vector2 value)
{
    guiRect.SetSize(value);
    PSSChanged();
}

void Button::SetPixelInset(Vector2 value)
{
    guiRect.SetPixelInset(value);
    PSSChanged();
}

void Button::SetScale(Vector2 value)
{
    guiRect.SetScale(value);
    PSSChanged();
}

Button* Button::Root() const
{
    const std::shared_ptr<Button*> root = m_RootRef.lock();
    return root ? *root : nullptr;
}

void Button::SetRoot(Button* root)
{
    if (root) {
        m_RootRef = root->m_Self;
    } else {
        m_RootRef.reset();
    }
}

bool Button::Pok(Vector2 point)
{
    // A menu chain that loops back is refused when it is built; the bound only
    // keeps a hand-made loop from hanging the hit test.
    int depth = 0;
    // Walks up the menus, nearest first; one hidden or inactive menu is enough to refuse the
    // point, as is a 257th level.
    for (const Button* r = Root(); r; r = r->Root()) {
        if (!r->visible || !r->active || ++depth > 256) {
            return false;
        }
    }
    if (!visible || !active) {
        return false;
    }
    return GetScreenRect().Contains(point);
}

void Button::ClearInput()
{
    InputDown.Clear();
    InputUp.Clear();
}

void Button::Update()
{
    // Runs even for a hidden or greyed button. The return below leaves a press in progress, its
    // timers and cursorInside as they were.
    onUpdate.Invoke();
    if (!visible || m_State == State::Greyed) {
        return;
    }
    const float dt = Platform::Core::Time::deltaTime();
    if (hasBeenClicked) {
        // Advanced before the press test, so the frame of the press itself counts as zero.
        timer += dt;
    }
    const Rect r = GetInputRect();
    const Rect band = GUIUtility::AdaptToScreenR(inputRect, false);

    // Hover (never in touch mode).
    const bool inside = MouseFinger::TestRect(r);
    // The frame of entry raises OnInputEnter only; MouseOn starts with the next one.
    if (inside && cursorInside) {
        MouseOn.Invoke();
    } else if (inside) {
        OnInputEnter.Invoke();
        cursorInside = true;
    } else if (cursorInside) {
        OnInputExit.Invoke();
        cursorInside = false;
    }

    // Press.
    if (MouseFinger::TestButtonDown(r) && MouseFinger::TestButtonDown(band) && !hasBeenClicked) {
        timer = 0.0f;
        hasBeenClicked = true;
        // Offset from the grabbed point to the centre: centre (300, 200) pressed at (290, 200)
        // gives (10, 0), which DragTarget adds back so the button does not jump.
        dragDistance = GetScreenRect().center() - CurrentEvt().m_MouseStartPos;
        inputIntervalTimer = 0.0f;
        InputDown.Invoke();
    }

    // Release, or repeats while held.
    const bool released =
        MouseFinger::TestButtonUp(r, false) && (!useInputRect || MouseFinger::TestButtonUp(band, true));
    if (released) {
        // A press needs both rects, a release needs the band only with useInputRect. The start
        // position therefore lets a gesture that began in r but outside the band still click.
        if (hasBeenClicked || r.Contains(CurrentEvt().m_MouseStartPos)) {
            // A double click does not fall back to InputUp: without a DoubleClic handler the
            // second release calls nothing.
            const BtEvent& chosen = IsADoubleClic() ? DoubleClic : InputUp;
            if (chosen.HasHandlers() && !isDragging) {
                chosen.Invoke();
                inputIntervalTimer = 0.0f;
            }
        }
        hasBeenClicked = false;
        isDragging = false;
    } else if (hasBeenClicked && timer > releaseTime) {
        // Starts counting once the hold delay is over. With steps of 0.02 and an interval of 0.15,
        // a repeat comes at 0.16.
        inputIntervalTimer += dt;
        bool repeated = false;
        if (Input.HasHandlers() && inputIntervalTimer > inputInterval) {
            Input.Invoke();
            repeated = true;
        }
        // Tests the same elapsed time as Input, so the timer may be zeroed only after both had
        // their turn.
        if (InputArg.HasHandlers() && inputIntervalTimer > inputInterval) {
            InputArg.Invoke(*this);
            inputIntervalTimer = 0.0f;
        } else if (repeated) {
            inputIntervalTimer = 0.0f;
        }
    }

    // Leaving: the press left the rect, or a drag was let go.
    if (!isDragging && hasBeenClicked && !MouseFinger::TestButton(r)) {
        hasBeenClicked = false;
        inputIntervalTimer = 0.0f;
        return;
    }
    // A drag along one axis can leave the pointer off the rect, so it ends when the pointer is no
    // longer down, wherever that happens.
    if (isDragging && hasBeenClicked && !PrimaryPointerHeld()) {
        hasBeenClicked = false;
        isDragging = false;
    }
}

void Button::SetDragable(Button& button, bool x, bool y)
{
    // Removing both first keeps repeated calls from stacking handlers and lets false take one
    // away. Update raises InputArg only after releaseTime, so a drag begins after that hold, one
    // second by default.
    const BtHandlerKey dragX{nullptr, &kDragXOp};
    const BtHandlerKey dragY{nullptr, &kDragYOp};
    button.InputArg.Remove(dragX);
    button.InputArg.Remove(dragY);
    if (x) {
        button.InputArg.Add(dragX, &Button::DragXBt);
    }
    if (y) {
        button.InputArg.Add(dragY, &Button::DragYBt);
    }
}

namespace {
Vector2 DragTarget(Button& button)
{
    const Vector2 pointer = CurrentEvt().m_MousePos;
    const Vector2 inset = button.PixelInset();
    const Vector2 p{pointer.x - inset.x + button.dragDistance.x, pointer.y - inset.y + button.dragDistance.y};
    return GUIUtility::AdaptScreenToIpad(p, false);
}
} // namespace

void Button::DragXBt(Button& button)
{
    // Computed before the inset is cleared, because DragTarget reads it.
    const Vector2 target = PixelToPctgScreen(DragTarget(button));
    button.SetPixelInset({0.0f, 0.0f});
    button.SetPosition({target.x, button.Position().y});
    // Tells Update to keep the press when the pointer leaves the rect and to skip the click on
    // release.
    button.isDragging = true;
}

void Button::DragYBt(Button& button)
{
    const Vector2 target = PixelToPctgScreen(DragTarget(button));
    button.SetPixelInset({0.0f, 0.0f});
    button.SetPosition({button.Position().x, target.y});
    button.isDragging = true;
}

void Button::Draw()
{
    if (!visible) {
        return;
    }
    // Colour and matrix are shared by all GUI drawing; both are put back at the end so the next
    // control is not tinted or turned.
    const Color savedColour = GUI::color();
    const Platform::Render::Matrix4 savedMatrix = GUI::matrix();
    const bool greyed = m_State == State::Greyed;
    if (greyed) {
        GUI::SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    }
    const Rect screen = GetScreenRect();
    if (rotation != 0.0f) {
        GUI::RotateAroundPivot(rotation, screen.center());
    }
    // Images are layered: greyed at the bottom, then baseTexture, then one of the branches below.
    if (greyed && greyedTexture) {
        GUI::DrawTexture(screen, greyedTexture);
    }
    if (shouldDisplayButton && baseTexture) {
        GUI::DrawTexture(screen, baseTexture);
    }
    // Without a lock image CoinsLocked looks like the normal state.
    if (m_State == State::CoinsLocked && lockCoinsTexture) {
        GUI::DrawTexture(screen, lockCoinsTexture);
    } else if (texture && clickTexture) {
        GUI::DrawTexture(screen, hasBeenClicked ? clickTexture : texture);
    } else if (texture) {
        GUI::DrawTexture(screen, texture);
    } else if (!invisibleButton) {
        if (!greyed) {
            GUI::SetColor(color);
        }
        DrawTextButton(screen);
    }
    GUI::SetColor(savedColour);
    GUI::SetMatrix(savedMatrix);
}

void Button::DrawTextButton(Rect screen)
{
    // The control's own click answer is ignored: clicks come from the input step.
    if (fontSize == -1) {
        GUI::Button(screen, name);
        return;
    }
    // The skin's style is copied once and kept, so changing it does not touch other buttons; the
    // size is set on each draw to follow fontSize.
    if (!customButton) {
        customButton = std::make_shared<Platform::Gui::GUIStyle>(GUI::skin().button);
    }
    customButton->fontSize = fontSize;
    GUI::Button(screen, name, *customButton);
}

} // namespace Mirabon::Zovudedu::Display::Buttons
