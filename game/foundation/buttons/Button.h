#pragma once
// An immediate-mode screen control: a rect on the standard screen, callbacks and
// a few images per state. Plain objects held in shared pointers; the button
// manager, an owning menu or a slider steps (Update) and draws (Draw) them.
//
// Handlers must not hold a strong reference to the button they are added to
// (that would keep it alive for ever): capture a weak pointer or a plain one.

#include "game/foundation/buttons/BtEvent.h"
#include "game/foundation/utilities/GUIRect.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

#include <memory>
#include <string>

namespace Platform::Gui {
class GUIStyle;
}
namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Display::Buttons {

using Platform::Core::Color;
using Platform::Core::Rect;
using Platform::Core::Vector2;
using TexturePtr = std::shared_ptr<Platform::Render::Texture>;

class Button : public std::enable_shared_from_this<Button> {
public:
    enum class State { Normal = 0, Greyed = 1, CoinsLocked = 2 };

    Button();
    explicit Button(std::string name);
    Button(std::string name, Vector2 position, Vector2 size);
    // Shows only the image, in every state.
    Button(std::string name, Vector2 position, Vector2 size, TexturePtr image);
    // The second image is kept in baseTexture but not drawn; the greyed image also
    // serves in CoinsLocked; the pressed image defaults to the normal one.
    Button(std::string name, Vector2 position, Vector2 size, TexturePtr normal, TexturePtr second,
           TexturePtr greyed = nullptr, TexturePtr pressed = nullptr);
    // rect: its x and y are the centre, in standard units.
    Button(std::string name, Rect rect, TexturePtr normal, TexturePtr greyed = nullptr, TexturePtr pressed = nullptr);
    virtual ~Button();
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    BtEvent InputDown;
    BtEvent InputUp;
    BtEvent Input;
    BtEvent DoubleClic;
    BtEventArg InputArg;
    BtEvent OnInputExit;
    BtEvent OnInputEnter;
    BtEvent MouseOn;
    float rotation = 0.0f;
    float inputInterval = 0.0f;
    float inputIntervalTimer = 0.0f;
    bool selfDrawn = true;
    BtEvent onUpdate;
    std::string name;
    bool active = true;
    State m_State = State::Normal;
    bool visible = true;
    bool cursorInside = false;
    bool isDragging = false;
    Vector2 dragDistance{0.0f, 0.0f};
    Color color = Color::white();
    bool invisibleButton = false;
    bool shouldDisplayButton = false;
    TexturePtr texture;
    TexturePtr clickTexture;
    TexturePtr greyedTexture;
    TexturePtr lockCoinsTexture;
    TexturePtr baseTexture;
    std::string layer = "Main";
    bool hasBeenClicked = false;
    float releaseTime = 1.0f;
    float timer = 0.0f;
    Rect inputRect{0.0f, 0.0f, 1024.0f, 768.0f};
    Utilities::GUIRect guiRect{Vector2{0.0f, 0.0f}, Vector2{0.0f, 0.0f}};
    bool useInputRect = false;
    std::shared_ptr<Platform::Gui::GUIStyle> customButton;
    int fontSize = -1;

    // --- properties ---
    bool IsGreyed() const { return m_State == State::Greyed; }
    void SetIsGreyed(bool value);
    bool IsCoinsLocked() const { return m_State == State::CoinsLocked; }
    void SetIsCoinsLocked(bool value) { m_State = value ? State::CoinsLocked : State::Normal; }
    bool IsVisible() const { return visible; }
    void SetIsVisible(bool value);
    const std::string& Layer() const { return layer; }
    Vector2 Position() const { return guiRect.Pos(); }
    void SetPosition(Vector2 value);
    Vector2 Size() const { return guiRect.Size(); }
    void SetSize(Vector2 value);
    Vector2 PixelInset() const { return guiRect.PixelInset(); }
    void SetPixelInset(Vector2 value);
    Vector2 Scale() const { return guiRect.Scale(); }
    void SetScale(Vector2 value);
    // The owning menu; none once it is gone.
    Button* Root() const;

    // --- virtual operations ---
    virtual void SetLayer(const std::string& value) { layer = value; }
    virtual void FixedUpdate() {}
    // Called once when the button leaves for good; owners of children destroy them.
    virtual void DestroyBt() {}
    // Hit test in device pixels: the button and every menu above it visible and active.
    virtual bool Pok(Vector2 point);
    virtual void Draw();
    virtual Rect GetInputRect() { return GetScreenRect(); }
    virtual void OnVisibleStateChange() {}
    virtual void OnGreyedStateChange() {}
    virtual void SetRoot(Button* root);
    // Position, size, inset or scale changed.
    virtual void PSSChanged() {}

    // The input step, at most once per frame by whoever owns the button.
    void Update();

    Rect GetScreenRect() { return guiRect.ScreenRect(); }
    Rect GetRect() { return guiRect.OriginRect(); }

    // InputUp as if clicked (never the double click).
    void SimulateClickedUp() { InputUp.Invoke(); }
    // Drops every handler of InputDown and InputUp.
    void ClearInput();

    // Adds (true) or removes (false) the dragging handlers on InputArg; a button
    // holds at most one of each.
    static void SetDragable(Button& button, bool x, bool y);
    static void DragXBt(Button& button);
    static void DragYBt(Button& button);

protected:
    // Standard units to fractions of the standard screen.
    static Vector2 PixelToPctgScreen(Vector2 standardPoint);
    // A reference to this button that reads none once it is destroyed.
    std::weak_ptr<Button*> SelfRef() const { return m_Self; }

private:
    void DrawTextButton(Rect screenRect);

    // Shared with the children's weak references so that a child never sees a
    // destroyed menu as its root; usable from constructors, unlike weak_from_this.
    std::shared_ptr<Button*> m_Self = std::make_shared<Button*>(this);
    std::weak_ptr<Button*> m_RootRef;
};

} // namespace Mirabon::Zovudedu::Display::Buttons
