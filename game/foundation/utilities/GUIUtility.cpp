/*
 * Converts points and rects between standard units, device pixels, board coordinates and world
 * positions. Standard-to-pixel conversions scale by a cached visible rect that is set up on first
 * use, so a change of device size needs RefreshVisibleScreenState before they follow it. Board
 * conversions instead read the device size and the shared zoom fields on each call. World
 * conversions go through pixels first and then through a camera.
 */
#include "game/foundation/utilities/GUIUtility.h"

#include "game/foundation/display/ScreenManager.h"
#include "platform/core/StateReset.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/screen/Screen.h"

namespace Mirabon::Zovudedu::Utilities {

using Display::ScreenManager;
using Platform::Screen::Screen;

namespace {
float W()
{
    return static_cast<float>(Screen::width());
}
float H()
{
    return static_cast<float>(Screen::height());
}

// The board-to-screen step and its inverse, with the screen's zoom g given.
Vector2 RealToScreen(Vector2 b, Vector2 z, Vector2 c, Vector2 k, Vector2 g)
{
    // Takes the offset from the board centre, zooms it, scales it to pixels and adds the pixel
    // centre. With zoom 2, g 2, board centre 512 and pixel centre 1024, board x 612 lands at 1024
    // + 2 * 100 * 2 = 1424.
    return {k.x + z.x * (b.x - c.x) * g.x, k.y + z.y * (b.y - c.y) * g.y};
}

Vector2 ScreenToReal(Vector2 p, Vector2 z, Vector2 c, Vector2 k, Vector2 g)
{
    // Undoes the step above: pixel x 1424 gives 512 + 400 / 4 = 612. Zoom and screen scale must
    // not be 0.
    return {c.x + (p.x - k.x) / (z.x * g.x), c.y + (p.y - k.y) / (z.y * g.y)};
}
} // namespace

void GUIUtility::ResetToFirstUse()
{
    s_FirstUseDone = true;
    zoomFactor = 1.0f;
    const Rect standard = ScreenManager::GetScreenStandard();
    zoomPosition = standard.center();
    // A zero half size makes the next AdaptRealToStd_LL for a point compute it again.
    HalfScreenSize = {0.0f, 0.0f};
    // Also rebuilds the visible rects, so no first-use setup remains to be done.
    SetIpadScreen({1024.0f, 768.0f});
}

void GUIUtility::EnsureFirstUse()
{
    if (s_FirstUseDone) {
        return;
    }
    s_FirstUseDone = true;
    // Only the visible screens: the zoom fields are written directly by their callers,
    // and already hold their first-use values until someone does.
    RefreshVisibleScreenState();
}

void GUIUtility::ResetStatics()
{
    // Unlike ResetToFirstUse, this reads neither the device nor the standard screen; the cleared
    // flag leaves that to the next GetVisibleScreen.
    s_FirstUseDone = false;
    zoomFactor = 1.0f;
    zoomPosition = {512.0f, 384.0f};
    VisibleScreenFullScreen = {};
    VisibleScreenForRatioKept = {};
    HalfScreenSize = {0.0f, 0.0f};
    s_IpadScreen = {1024.0f, 768.0f};
    s_HalfScreenFromWidth = 0.0f;
    s_HalfScreenFromHeight = 0.0f;
    // Both belong to the graphics context of the run that loaded them.
    rectTexture.reset();
    guiMaterial.reset();
}

void GUIUtility::SetIpadScreen(Vector2 size)
{
    // The refresh below does the first-use work, so EnsureFirstUse need not repeat it.
    s_FirstUseDone = true;
    s_IpadScreen = size;
    RefreshVisibleScreenState();
}

void GUIUtility::RefreshVisibleScreenState()
{
    const float w = W();
    const float h = H();
    VisibleScreenFullScreen = {0.0f, 0.0f, w, h};
    const float r = s_IpadScreen.x / s_IpadScreen.y;
    const float a = w / h;
    // A device wider than the standard ratio keeps its full height with bars left and right;
    // otherwise it keeps its full width with bars above and below. A 1920 x 1080 device with a
    // 1024 x 768 standard screen gives 1440 x 1080 at x 240.
    if (a > r) {
        VisibleScreenForRatioKept = {(w - r * h) / 2.0f, 0.0f, r * h, h};
    } else {
        VisibleScreenForRatioKept = {0.0f, (h - w / r) / 2.0f, w, w / r};
    }
}

Rect GUIUtility::GetVisibleScreen(bool respectGUIRatio)
{
    // The conversions that use a visible rect come through here, which is what lets them run
    // before any explicit setup.
    EnsureFirstUse();
    return respectGUIRatio ? VisibleScreenForRatioKept : VisibleScreenFullScreen;
}

Vector2 GUIUtility::AdaptToScreen(Vector2 p, bool respectGUIRatio)
{
    const Rect v = GetVisibleScreen(respectGUIRatio);
    const Vector2 s = s_IpadScreen;
    // With the ratio kept on a 1920 x 1080 device, the standard centre 512, 384 gives x 240 + 512
    // * 1440 / 1024 = 960 and y 540, the device centre.
    return {v.x + p.x * v.width / s.x, v.y + p.y * v.height / s.y};
}

Rect GUIUtility::AdaptToScreenR(Rect r, bool conserveGUIRatio)
{
    const Rect v = GetVisibleScreen(conserveGUIRatio);
    const Vector2 s = s_IpadScreen;
    return {v.x + r.x * v.width / s.x, v.y + r.y * v.height / s.y, r.width * v.width / s.x, r.height * v.height / s.y};
}

Vector2 GUIUtility::AdaptScreenToIpad(Vector2 p, bool conserveGUIRatio)
{
    const Rect v = GetVisibleScreen(conserveGUIRatio);
    const Vector2 s = s_IpadScreen;
    // Inverts AdaptToScreen only when given the same flag. The visible rect must not have a zero
    // side, as on a device of zero size.
    return {(p.x - v.x) * s.x / v.width, (p.y - v.y) * s.y / v.height};
}

Rect GUIUtility::AdaptScreenToIpadR(Rect r, bool conserveGUIRatio)
{
    const Rect v = GetVisibleScreen(conserveGUIRatio);
    const Vector2 s = s_IpadScreen;
    return {(r.x - v.x) * s.x / v.width, (r.y - v.y) * s.y / v.height, r.width * s.x / v.width,
            r.height * s.y / v.height};
}

float GUIUtility::AdaptScreenWidthFactor()
{
    return W() / s_IpadScreen.x;
}
float GUIUtility::AdaptScreenHeightFactor()
{
    return H() / s_IpadScreen.y;
}
Vector2 GUIUtility::GetZoomScreen()
{
    return {W() / s_IpadScreen.x, H() / s_IpadScreen.y};
}
float GUIUtility::GetScreenRefRatio()
{
    // The design ratio over the device ratio: 1 on a 4:3 device, 0.75 on a 16:9 one, above 1 on a
    // narrower one.
    return (RefScreen.x / RefScreen.y) / (W() / H());
}

Rect GUIUtility::ResizeRectToKeepRatio(Rect r, bool anchorTopCenter)
{
    const float f = GetScreenRefRatio();
    Rect out{r.x * f, r.y * f, r.width * f, r.height * f};
    if (anchorTopCenter) {
        // Works out to 1024 * (1 - f) / 2 reference units. At f 0.75 the shift is 128, so a rect
        // spanning 0 to 1024 ends up spanning 128 to 896, still centred.
        out.x += (W() / 2.0f - f * W() / 2.0f) / (W() / RefScreen.x);
    }
    return out;
}

Rect GUIUtility::AdaptToScreenRKeepRatio(Rect r)
{
    return AdaptToScreenR(ResizeRectToKeepRatio(r, true), false);
}

Rect GUIUtility::CenterToScreenKeepRatio(Rect r, float k)
{
    const float w = r.width;
    const float h = r.height;
    // Fits the largest area of ratio k into r's size, measured from r's own corner, since r.x and
    // r.y do not enter: 200 x 100 with k 1 gives x 50 and 100 x 100.
    if (w / h > k) {
        return {(w - k * h) / 2.0f, 0.0f, k * h, h};
    }
    return {0.0f, (h - w / k) / 2.0f, w, w / k};
}

Vector2 GUIUtility::AdaptRealToScreen_LL(Vector2 b, Vector2 z, Vector2 c, Vector2 k)
{
    return RealToScreen(b, z, c, k, GetZoomScreen());
}

Rect GUIUtility::AdaptRealToScreen_LL(Rect b, Vector2 z, Vector2 c, Vector2 k)
{
    const Vector2 g = GetZoomScreen();
    const Vector2 p = AdaptRealToScreen_LL(b.position(), z, c, k);
    // Only the position depends on the two centres; they cancel out of a size, which is just
    // scaled.
    return {p.x, p.y, b.width * z.x * g.x, b.height * z.y * g.y};
}

Vector2 GUIUtility::AdaptRealToScreen(Vector2 b)
{
    // The device's middle is the pixel centre, so the board point at zoomPosition appears in the
    // middle of the screen.
    return AdaptRealToScreen_LL(b, {zoomFactor, zoomFactor}, zoomPosition, {W() / 2.0f, H() / 2.0f});
}

Rect GUIUtility::AdaptRealToScreen(Rect b, float factor, Vector2 boardCentre)
{
    return AdaptRealToScreen_LL(b, {factor, factor}, boardCentre, {W() / 2.0f, H() / 2.0f});
}

Rect GUIUtility::AdaptRealToScreen(Rect b)
{
    return AdaptRealToScreen(b, zoomFactor, zoomPosition);
}

Vector2 GUIUtility::AdaptScreenToReal_LL(Vector2 p, Vector2 z, Vector2 c, Vector2 k)
{
    return ScreenToReal(p, z, c, k, GetZoomScreen());
}

Rect GUIUtility::AdaptScreenToReal_LL(Rect p, Vector2 z, Vector2 c, Vector2 k)
{
    const Vector2 g = GetZoomScreen();
    const Vector2 pos = AdaptScreenToReal_LL(p.position(), z, c, k);
    return {pos.x, pos.y, p.width / (z.x * g.x), p.height / (z.y * g.y)};
}

Vector2 GUIUtility::AdaptScreenToReal(Vector2 p)
{
    return AdaptScreenToReal_LL(p, {zoomFactor, zoomFactor}, zoomPosition, {W() / 2.0f, H() / 2.0f});
}

Rect GUIUtility::AdaptScreenToReal(Rect p)
{
    return AdaptScreenToReal_LL(p, {zoomFactor, zoomFactor}, zoomPosition, {W() / 2.0f, H() / 2.0f});
}

void GUIUtility::AdaptRealToScreen(std::span<Vector2> points)
{
    const Vector2 z{zoomFactor, zoomFactor};
    const Vector2 k{W() / 2.0f, H() / 2.0f};
    const Vector2 g = GetZoomScreen();
    for (Vector2& p : points) {
        p = RealToScreen(p, z, zoomPosition, k, g);
    }
}

void GUIUtility::AdaptScreenToReal(std::span<Vector2> points)
{
    const Vector2 z{zoomFactor, zoomFactor};
    const Vector2 k{W() / 2.0f, H() / 2.0f};
    const Vector2 g = GetZoomScreen();
    for (Vector2& p : points) {
        // Overwrites the input. A round trip through both overloads returns the same points, up to
        // rounding, only while zoom and device size stay unchanged.
        p = ScreenToReal(p, z, zoomPosition, k, g);
    }
}

Vector2 GUIUtility::AdaptRealToStd_LL(Vector2 b, Vector2 z, Vector2 c)
{
    // The half size is cached, but refreshed whenever the standard screen changes
    // size, so that conversions stay right after a window resize or a rotation.
    const Rect standard = ScreenManager::GetScreenStandard();
    if (HalfScreenSize.sqrMagnitude() < 1e-10f || standard.width != s_HalfScreenFromWidth ||
        standard.height != s_HalfScreenFromHeight) {
        HalfScreenSize = {standard.width / 2.0f, standard.height / 2.0f};
        s_HalfScreenFromWidth = standard.width;
        // Remembering the size the half was taken from is what lets the next call notice a change.
        s_HalfScreenFromHeight = standard.height;
    }
    // No device scale enters, so the result stays in standard units: zoom 2 about 512 on a
    // 1024-wide standard screen takes x 612 to 712.
    return {z.x * (b.x - c.x) + HalfScreenSize.x, z.y * (b.y - c.y) + HalfScreenSize.y};
}

Rect GUIUtility::AdaptRealToStd_LL(Rect b, Vector2 z, Vector2 c)
{
    const Rect s = ScreenManager::GetScreenStandard();
    // Reads the standard screen directly and neither uses nor updates the cached half size.
    return {z.x * (b.x - c.x) + s.width / 2.0f, z.y * (b.y - c.y) + s.height / 2.0f, b.width * z.x, b.height * z.y};
}

Vector2 GUIUtility::AdaptRealToStd(Vector2 b)
{
    return AdaptRealToStd_LL(b, {zoomFactor, zoomFactor}, zoomPosition);
}
Rect GUIUtility::AdaptRealToStd(Rect b)
{
    return AdaptRealToStd_LL(b, {zoomFactor, zoomFactor}, zoomPosition);
}

} // namespace Mirabon::Zovudedu::Utilities

namespace Mirabon::Zovudedu::Utilities {

Vector2 GUIUtility::V2ToV3_LL(Vector2 standardPoint, const Platform::Render::Camera* cam)
{
    // Without a camera the result is the origin, which a caller cannot tell from a real hit there.
    if (!cam) {
        return {0.0f, 0.0f};
    }
    const Vector2 q = AdaptToScreen(standardPoint, false);
    // Pixel y runs down here but up for the camera, hence the flip. The depth is the camera's
    // negated z, its distance from the plane z = 0 when it stands on the negative side.
    const Vector3 world = cam->ScreenToWorldPoint({q.x, H() - q.y, -cam->transform().position().z});
    return {world.x, world.y};
}

Vector2 GUIUtility::V2ToV3(Vector2 standardPoint)
{
    auto cam = Platform::Render::Camera::main();
    return V2ToV3_LL(standardPoint, cam.get());
}

Vector3 GUIUtility::V2ScreenToV3Cam_LL(Vector2 p, const Platform::Render::Camera* cam)
{
    if (!cam) {
        return {0.0f, 0.0f, 0.0f};
    }
    return cam->ScreenToWorldPoint({p.x, H() - p.y, -cam->transform().position().z});
}

Vector3 GUIUtility::V2ScreenToV3Cam(Vector2 p)
{
    auto cam = Platform::Render::Camera::main();
    return V2ScreenToV3Cam_LL(p, cam.get());
}

Vector3 GUIUtility::V2RealToV3Cam(Vector2 boardPoint)
{
    auto cam = Platform::Render::Camera::main();
    // Goes from board to pixels with the current zoom, then from pixels to the world, so the
    // result changes whenever the zoom does.
    return V2ScreenToV3Cam_LL(AdaptRealToScreen(boardPoint), cam.get());
}

} // namespace Mirabon::Zovudedu::Utilities

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Utilities::GUIUtility", Platform::Core::StateReset::Stage::Game,
    [] { Mirabon::Zovudedu::Utilities::GUIUtility::ResetToFirstUse(); });
} // namespace
