/*
 * Holds the process-wide screen facts, derives the orientation and the fallback safe area from the
 * size, and signs up a reset that puts the starting values back.
 */
#include "platform/core/StateReset.h"
#include "platform/screen/Screen.h"

namespace Platform::Screen {

Core::Rect Screen::safeArea()
{
    if (s_HasSafeArea) {
        return s_SafeArea;
    }
    return {0.0f, 0.0f, static_cast<float>(s_Width), static_cast<float>(s_Height)};
}

void Screen::SetSize(int width, int height)
{
    s_Width = width;
    s_Height = height;
    // A square counts as landscape: 800 by 800 gives LandscapeLeft, 600 by 800 gives Portrait.
    s_Orientation = width >= height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetSafeArea(Core::Rect area)
{
    s_SafeArea = area;
    s_HasSafeArea = true;
}

void Screen::Reset()
{
    s_Width = 1024;
    s_Height = 768;
    s_Dpi = 96.0f;
    s_Orientation = ScreenOrientation::LandscapeLeft;
    // Clearing the flag is enough, as safeArea() then ignores the stored rectangle.
    s_HasSafeArea = false;
}

} // namespace Platform::Screen

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Platform::Screen::Screen", Platform::Core::StateReset::Stage::Platform, [] { Platform::Screen::Screen::Reset(); });
} // namespace
