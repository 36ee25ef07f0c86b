#pragma once
// The immediate-mode GUI pass, called from components' OnGUI. Standard screen
// space: device pixels of the screen, origin top left, y down. Drawing goes to the
// active render target (the screen unless a caller made a render texture active),
// the screen's pixel space spanning the whole target.
//
// The GUI colour tints everything drawn; the GUI matrix transforms everything drawn
// (and the pointer, for hit tests). Both are global state: callers that change
// them save and restore them.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/gui/GUIStyle.h"
#include "platform/render/Matrix4.h"

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Render {
class Material;
class Texture;
}

namespace Platform::Gui {

enum class ScaleMode { StretchToFill, ScaleAndCrop, ScaleToFit };

class GUI {
public:
    static Core::Color color();
    static void SetColor(Core::Color c);
    static Render::Matrix4 matrix();
    static void SetMatrix(const Render::Matrix4& m);
    // Kept for callers that order their drawing; lower is in front.
    static int depth();
    static void SetDepth(int d);

    // Rotates (degrees, clockwise on screen) or scales the GUI about a pivot in
    // screen space, on top of the current matrix.
    static void RotateAroundPivot(float angle, Core::Vector2 pivot);
    static void ScaleAroundPivot(Core::Vector2 scale, Core::Vector2 pivot);

    // --- textures ---
    static void DrawTexture(Core::Rect position, const std::shared_ptr<Render::Texture>& image,
                            ScaleMode scaleMode = ScaleMode::StretchToFill, bool alphaBlend = true,
                            float imageAspect = 0.0f);
    // texCoords: the part of the texture, in fractions, origin bottom left.
    static void DrawTextureWithTexCoords(Core::Rect position, const std::shared_ptr<Render::Texture>& image,
                                         Core::Rect texCoords, bool alphaBlend = true);
    // The texture's source part into the rect, nine-sliced with pixel borders (0
    // for a plain stretch), in the given colour (the GUI colour is not applied) and
    // through the material when given (it receives the texture as "_MainTex").
    static void DrawTexture(Core::Rect screenRect, const std::shared_ptr<Render::Texture>& texture,
                            Core::Rect sourceRect, int leftBorder, int rightBorder, int topBorder, int bottomBorder,
                            Core::Color color, const std::shared_ptr<Render::Material>& material = nullptr);

    // --- controls ---
    static void Label(Core::Rect position, std::string_view text);
    static void Label(Core::Rect position, std::string_view text, const GUIStyle& style);
    static void Box(Core::Rect position, std::string_view text);
    static void Box(Core::Rect position, std::string_view text, const GUIStyle& style);
    // True in the frame the pointer is released inside the rect after it was
    // pressed inside it. A touch cancelled by the platform ends the press without
    // a click.
    static bool Button(Core::Rect position, std::string_view text);
    static bool Button(Core::Rect position, std::string_view text, const GUIStyle& style);
    // A single-line text field: a press inside gives it the keyboard; typed text
    // is appended, Backspace removes the last character, Return or Escape end the
    // editing. Answers the text as edited this frame.
    static std::string TextField(Core::Rect position, std::string text, int maxLength = -1);
    static std::string TextField(Core::Rect position, std::string text, int maxLength, const GUIStyle& style);
    static bool HasKeyboardFocus(Core::Rect position);

    // The default looks of the controls.
    static GUISkin& skin();

    // Back to white, identity, no pressed control, no focus (tests).
    static void Reset();
};

} // namespace Platform::Gui
