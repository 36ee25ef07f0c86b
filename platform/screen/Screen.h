#pragma once
// Screen facts the game reads: size in device pixels, pixel density, orientation
// and safe area. The window keeps them up to date; tests override them.

#include "platform/core/Rect.h"

namespace Platform::Screen {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    static float dpi() { return s_Dpi; }
    static ScreenOrientation orientation() { return s_Orientation; }
    static void SetOrientation(ScreenOrientation o) { s_Orientation = o; }
    // The whole window unless a test or a device says otherwise.
    static Core::Rect safeArea();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi) { s_Dpi = dpi; }
    static void SetSafeArea(Core::Rect area);
    static void ClearSafeArea() { s_HasSafeArea = false; }
    static void Reset();

private:
    static inline int s_Width = 1024;
    static inline int s_Height = 768;
    static inline float s_Dpi = 96.0f;
    static inline ScreenOrientation s_Orientation = ScreenOrientation::LandscapeLeft;
    static inline bool s_HasSafeArea = false;
    static inline Core::Rect s_SafeArea;
};

} // namespace Platform::Screen
