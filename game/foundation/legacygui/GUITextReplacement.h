#pragma once
// A screen-space text label: its object's world position read as viewport units
// places the rect; the text is drawn in the GUI pass.

#include "game/foundation/legacygui/GUIElementReplacement.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/gui/GUIStyle.h"

#include <memory>
#include <string>

namespace Platform::Render {
class Font;
class Material;
}

namespace Mirabon::LegacyGUIElements {

class GUITextReplacement : public GUIElementReplacement {
public:
    std::string text;
    Platform::Gui::TextAnchor anchor = Platform::Gui::TextAnchor::UpperLeft; // authored, not used
    Platform::Core::Vector2 pixelOffset;                                     // authored, not used
    float lineSpacing = 1.0f;                                                // authored, not used
    float tabSize = 4.0f;                                                    // authored, not used
    std::shared_ptr<Platform::Render::Font> currentFont;
    std::shared_ptr<Platform::Render::Font> font;
    std::shared_ptr<Platform::Render::Material> currentMaterial;
    std::shared_ptr<Platform::Render::Material> material;
    int fontSize = 0;
    Platform::Core::Color32 color{255, 255, 255, 255};
    bool richText = false; // authored, not used
    Platform::Core::Rect rect{0.0f, 0.0f, 200.0f, 100.0f};
    Platform::Gui::GUIStyle style;

    void UpdateStyle();
    void UpdateRect();
    Platform::Core::Rect GetScreenRect() const { return rect; }
    bool HitTest(Platform::Core::Vector3 p) override;

    void Awake() override;
    void Update() override;
    void OnGUI() override;

private:
    Platform::Core::Vector3 m_LastPosition;
};

} // namespace Mirabon::LegacyGUIElements
