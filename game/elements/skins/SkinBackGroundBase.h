#pragma once
// The board's backdrop in the current theme: a background drawn before the
// elements, a mask drawn after them, foreground layers and the goal bar's
// backdrop. The base loads nothing; themes load their textures.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/render/LayerCache.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Utilities {
class GUIRect;
}

namespace Mirabon::Zovudedu::Skins {

class SkinBackGroundBase {
public:
    enum class EditorDisplayMode { Normal = 0, Rubber = 1, Draw = 2 };

    using Texture = Platform::Render::Texture;
    using Rect = Platform::Core::Rect;

    SkinBackGroundBase() = default;
    SkinBackGroundBase(const SkinBackGroundBase&) = delete;
    SkinBackGroundBase& operator=(const SkinBackGroundBase&) = delete;
    virtual ~SkinBackGroundBase() = default;

    virtual void LoadBackGround() {}
    // The background over the standard screen, tinted by the editor mode. One
    // that covers the screen is drawn once into a layer of the screen's size and
    // copied from it in the frames after, until its texture (or the texture's
    // revision), its tint, its rect or the target's size change.
    virtual void DrawBackGround();
    // Whether DrawBackGround would now paint the whole screen opaquely, hiding
    // everything drawn before it in the frame.
    virtual bool CoversScreen() const;
    // The mask over the elements, untinted.
    virtual void DrawBackGroundMask();
    // The foreground layers and the goal bar's backdrop.
    virtual void DrawForeGround();

    Rect RectGoalBackGround() const { return m_RectGoalBackGround; }
    void SetEditorDisplayMode(EditorDisplayMode mode) { m_DisplayMode = mode; }
    std::shared_ptr<Texture> GetTexBackGround() const { return m_TexBackGround; }
    // The GUI tint of a display mode.
    static Platform::Core::Color TintOf(EditorDisplayMode mode);

    std::shared_ptr<Texture> m_TexGoalBackGround;
    std::shared_ptr<Texture> m_TexBackGround;
    std::shared_ptr<Texture> m_TexBackGround2;
    std::shared_ptr<Texture> m_TexForeGround;
    std::shared_ptr<Texture> m_TexForeGround2;
    std::shared_ptr<Utilities::GUIRect> m_GUIRct1;
    std::shared_ptr<Utilities::GUIRect> m_GUIRct2;
    static inline bool m_DrawBackGround = true;
    Rect m_RectGoalBackGround{0.0f, 0.0f, 0.0f, 0.0f};
    EditorDisplayMode m_DisplayMode = EditorDisplayMode::Normal;

private:
    // What the recorded backdrop was drawn from.
    struct BackGroundLook {
        std::shared_ptr<Texture> texture;
        unsigned revision = 0;
        Platform::Core::Color tint;
        Rect rect;
        bool operator==(const BackGroundLook&) const = default;
    };
    // Draws the backdrop as it is drawn without a recording.
    void PaintBackGround(const Platform::Core::Color& tint, bool blend) const;
    Platform::Render::LayerCache m_BackGroundLayer;
    BackGroundLook m_RecordedLook;
    // The last look painted without its recording.
    BackGroundLook m_PaintedLook;
};

} // namespace Mirabon::Zovudedu::Skins
