#pragma once
// The reference screen and the board zoom: conversions between standard units
// (1024 wide, y down), device pixels, board coordinates and world positions.

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

#include "platform/core/Color.h"

#include <memory>
#include <span>
#include <string>

namespace Platform::Render {
class Camera;
class Material;
class Texture;
}

namespace Mirabon::LegacyGUIElements {
class GUITextureReplacement;
}

namespace Mirabon::Zovudedu::Utilities {
class FontManager;
}

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Rect;
using Platform::Core::Vector2;
using Platform::Core::Vector3;

class GUIUtility {
public:
    // The fixed 4:3 design frame of the ratio-keeping resize.
    static inline const Vector2 RefScreen{1024.0f, 768.0f};
    // Board zoom: set by the pointer interpreter.
    static inline float zoomFactor = 1.0f;
    static inline Vector2 zoomPosition{512.0f, 384.0f};
    // Set up on first use; read them through GetVisibleScreen.
    static inline Rect VisibleScreenFullScreen;
    static inline Rect VisibleScreenForRatioKept;
    static inline Vector2 HalfScreenSize{0.0f, 0.0f};

    // The first-use state: zoom 1 centred on the standard screen, IpadScreen 1024 x 768.
    static void ResetToFirstUse();
    // Back to never used: the next mapping sets the visible screens up again.
    static void ResetStatics();

    static Vector2 IpadScreen() { return s_IpadScreen; }
    static void SetIpadScreen(Vector2 size);
    static void RefreshVisibleScreenState();
    static Rect GetVisibleScreen(bool respectGUIRatio);

    static Vector2 AdaptToScreen(Vector2 p, bool respectGUIRatio);
    static Rect AdaptToScreenR(Rect r, bool conserveGUIRatio);
    static Vector2 AdaptScreenToIpad(Vector2 p, bool conserveGUIRatio);
    static Rect AdaptScreenToIpadR(Rect r, bool conserveGUIRatio);
    static float AdaptScreenWidthFactor();
    static float AdaptScreenHeightFactor();
    static Vector2 GetZoomScreen();
    static float GetScreenRefRatio();
    static Rect ResizeRectToKeepRatio(Rect r, bool anchorTopCenter);
    static Rect AdaptToScreenRKeepRatio(Rect r);
    static Rect CenterToScreenKeepRatio(Rect r, float ratioToKeep);

    static Vector2 AdaptRealToScreen_LL(Vector2 b, Vector2 zoom, Vector2 boardCentre, Vector2 screenCentre);
    static Rect AdaptRealToScreen_LL(Rect b, Vector2 zoom, Vector2 boardCentre, Vector2 screenCentre);
    static Vector2 AdaptRealToScreen(Vector2 b);
    static Rect AdaptRealToScreen(Rect b, float factor, Vector2 boardCentre);
    static Rect AdaptRealToScreen(Rect b);
    static Vector2 AdaptScreenToReal_LL(Vector2 p, Vector2 zoom, Vector2 boardCentre, Vector2 screenCentre);
    static Rect AdaptScreenToReal_LL(Rect p, Vector2 zoom, Vector2 boardCentre, Vector2 screenCentre);
    static Vector2 AdaptScreenToReal(Vector2 p);
    static Rect AdaptScreenToReal(Rect p);
    // Each position in place, as the single conversions give it, with the zoom
    // and the screen read once: a draw-on's path has hundreds of points.
    static void AdaptRealToScreen(std::span<Vector2> points);
    static void AdaptScreenToReal(std::span<Vector2> points);
    static Vector2 AdaptRealToStd_LL(Vector2 b, Vector2 zoom, Vector2 boardCentre);
    static Rect AdaptRealToStd_LL(Rect b, Vector2 zoom, Vector2 boardCentre);
    static Vector2 AdaptRealToStd(Vector2 b);
    static Rect AdaptRealToStd(Rect b);

    // To world positions through a camera (the main camera when none is given).
    static Vector2 V2ToV3_LL(Vector2 standardPoint, const Platform::Render::Camera* cam);
    static Vector2 V2ToV3(Vector2 standardPoint);
    static Vector3 V2ScreenToV3Cam_LL(Vector2 pixelPoint, const Platform::Render::Camera* cam);
    static Vector3 V2ScreenToV3Cam(Vector2 pixelPoint);
    static Vector3 V2RealToV3Cam(Vector2 boardPoint);

    // --- drawing in the GUI pass ---
    static inline std::shared_ptr<Platform::Render::Texture> rectTexture;
    static inline std::shared_ptr<Platform::Render::Material> guiMaterial;

    // A nine-slice frame of "Std/Tex/Simple/Rect" with 3-pixel borders.
    static void GUIDrawRect(Rect rect, Platform::Core::Color colour);
    static bool LoadGUIMaterial();
    static void DrawTexWithBorder(Rect where, const std::shared_ptr<Platform::Render::Texture>& texture, float border,
                                  Platform::Core::Color colour, bool useColor);
    // rect in camera screen space (y up).
    static void DrawButtonText(FontManager& fonts, Rect rect, const std::string& text, float angle, bool translate);
    static void DrawButtonText(FontManager& fonts, LegacyGUIElements::GUITextureReplacement& element,
                               const std::string& text, Vector2 offset, Vector2 fixedSize, float angle, bool translate);

private:
    // The visible screens follow IpadScreen and the device size from the first use on.
    static void EnsureFirstUse();

    static inline bool s_FirstUseDone = false;
    static inline Vector2 s_IpadScreen{1024.0f, 768.0f};
    static inline float s_HalfScreenFromWidth = 0.0f;
    static inline float s_HalfScreenFromHeight = 0.0f;
};

} // namespace Mirabon::Zovudedu::Utilities
