/*
 * Turns pointer drags into a horizontal deck offset and keeps it gliding after release. Init must
 * come first: it works out the limits, the start position and the off-screen texture, and sets
 * active, without which Update and Draw return at once. Each Update then refreshes the
 * screen-dependent values, takes in the pointer event, advances the glide, clamps to the limits
 * and reports the deck origin through computePositionCallback, in that order. Draw calls the
 * owner's drawCallback and frames the window.
 */
#include "game/foundation/display/SliderRectController.h"

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseController.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Display {

using Input::MouseController;
using Platform::Core::Time;
using Platform::Render::RenderTexture;
using Platform::Render::Texture;
using Utilities::GUIRect;
using Utilities::GUIUtility;

namespace {

// Device pixels; this is both the cap on the release speed and the slowing per second, so a glide
// starting at the cap lasts about one second.
float ScreenWidth()
{
    return static_cast<float>(Platform::Screen::Screen::width());
}

} // namespace

SliderRectController::SliderRectController(const std::shared_ptr<MouseController>& m) : mouse(m), slideRect(Rect{}) {}

SliderRectController::~SliderRectController() = default;

void SliderRectController::Init(Vector2 position, Vector2 size, int count, Vector2 itemSize, Vector2 gapSize)
{
    Init(GUIRect(position, size), count, itemSize, gapSize);
}

void SliderRectController::Init(Rect standardRect, int count, Vector2 itemSize, Vector2 gapSize)
{
    Init(GUIRect(standardRect), count, itemSize, gapSize);
}

void SliderRectController::Init(const GUIRect& rect, int count, Vector2 itemSize, Vector2 gapSize)
{
    screenSize = GUIUtility::IpadScreen();
    slideRect = rect;
    objectCount = count;
    objectSize = itemSize;
    spacingSize = gapSize;
    totalSize = {(objectSize.x + spacingSize.x) * static_cast<float>(objectCount), 0.0f};
    active = true;

    textureCleaner = Texture::Load("Std/Tex/Simple/TextureCleaner");
    MakeRenderTexture();

    const Rect origin = slideRect.OriginRect();
    // The range is the deck's whole length centred on half the window: ten items of 100 with gaps
    // of 20 in a width of 800 give 400 - 600 = -200 to 400 + 600 = 1000.
    const float half = (spacingSize.x + objectSize.x) * static_cast<float>(objectCount) / 2.0f;
    minPos = origin.width / 2.0f - half;
    maxPos = origin.width / 2.0f + half;

    // In the same example the deck length of 1200 is cut to 1000, then half an item comes off:
    // 950.
    slidePosition = totalSize;
    slidePosition.x = std::clamp(slidePosition.x, minPos, maxPos) - objectSize.x / 2.0f;
}

void SliderRectController::MakeRenderTexture()
{
    renderTexture = RenderTexture::Create(std::max(1, static_cast<int>(screenSize.x)),
                                          std::max(1, static_cast<int>(screenSize.y)), 0);
    ComputeInsideRect();
    if (textureCleaner) {
        Platform::Render::Graphics::Blit(textureCleaner, renderTexture);
    }
}

void SliderRectController::ComputeInsideRect()
{
    if (!renderTexture) {
        return;
    }
    const Rect origin = slideRect.OriginRect();
    const float w = static_cast<float>(renderTexture->width());
    const float h = static_cast<float>(renderTexture->height());
    // Fractions of the texture, with y turned to count from the bottom: a window from 284 to 484
    // in 768 gives (768 - 484) / 768.
    insideRect = {origin.x / w, (h - (origin.y + origin.height)) / h, origin.width / w, origin.height / h};
}

bool SliderRectController::CheckSlidePosLimits()
{
    const float x = std::clamp(slidePosition.x, minPos, maxPos);
    if (x == slidePosition.x) {
        return false;
    }
    slidePosition.x = x;
    return true;
}

void SliderRectController::InitSlidePosXOffset()
{
    slidePosition.x -= objectSize.x / 2.0f;
}

void SliderRectController::SetSlidePosFromIndex(int index)
{
    // An empty deck has one place, where its two limits meet.
    if (objectCount <= 0) {
        slidePosition.x = minPos;
        return;
    }
    // Neighbouring indexes lie one item plus gap apart: with ten items between -200 and 1000,
    // index 0 gives -200 + 1200 * 9 / 10 = 880 and index 9 gives -200.
    slidePosition.x =
        minPos + (maxPos - minPos) * static_cast<float>(objectCount - 1 - index) / static_cast<float>(objectCount);
}

void SliderRectController::CheckScreenSize()
{
    const Vector2 size = GUIUtility::IpadScreen();
    if (size == screenSize) {
        return;
    }
    screenSize = size;
    renderTexture.reset();
    MakeRenderTexture();
}

void SliderRectController::StopGlide()
{
    speed = 0.0f;
    isSliding = false;
}

void SliderRectController::HandlePointer(MouseController& mc)
{
    const MouseController::Evt& e = mc.m_CurrentEvt;
    switch (e.m_Type) {
    case MouseController::Type::DragStart:
        if (slideRect.ContainsScreenPnt(e.m_MousePos)) {
            // DragMove adds the total displacement to this anchor, so the deck does not build up
            // error from frame to frame.
            slideDeckAnchor = slidePosition.x;
            sliderController.SetStartingSlidePos(slidePosition.x);
            speed = 0.0f;
        }
        break;
    case MouseController::Type::DragMove: {
        const Vector2 d = e.m_RealPos - e.m_StartRealPos;
        // The start point decides, so a drag may leave the window and still move the deck; equal
        // horizontal and vertical travel does not count.
        if (slideRect.ContainsScreenPnt(e.m_MouseStartPos) && std::abs(d.x) > std::abs(d.y)) {
            isSliding = true;
            slidePosition.x = slideDeckAnchor + d.x;
            sliderController.AddSlidePos(slidePosition.x);
        }
        break;
    }
    case MouseController::Type::DragEnd:
        // Without the m_DoEmit test, a record still holding DragEnd in later frames would set the
        // speed anew and the glide would not slow.
        if (mc.m_DoEmit && isSliding) {
            speed = sliderController.ComputeSpeed();
            const float w = ScreenWidth();
            if (std::abs(speed) > w) {
                speed = speed < 0.0f ? -w : w;
            }
            speedSign = speed >= 0.0f ? 1.0f : -1.0f;
        }
        break;
    default:
        break;
    }
}

void SliderRectController::Update()
{
    if (!active) {
        return;
    }
    CheckScreenSize();
    ComputeInsideRect();

    const auto mc = mouse.lock();
    // A pointer that locks may still be a destroyed component, so both are checked; without a
    // mouse a running glide goes on.
    if (mc && !mc->IsDestroyed()) {
        HandlePointer(*mc);
    }

    if (speed != 0.0f) {
        // A click's release halts the deck in that same frame, before it moves.
        if (mc && !mc->IsDestroyed() && mc->m_DoEmit && mc->m_CurrentEvt.m_Type == MouseController::Type::ClicUp) {
            StopGlide();
        } else {
            const float dt = Time::deltaTime();
            slidePosition.x += speed * dt;
            speed -= speedSign * dt * ScreenWidth();
            // Slowing past zero flips the sign, which marks the end; otherwise the deck would
            // speed up backwards.
            const float sign = speed >= 0.0f ? 1.0f : -1.0f;
            if (sign != speedSign) {
                StopGlide();
            }
        }
    }

    // Runs before the callback so that the owner gets a position inside the limits, after a drag
    // as well as a glide.
    if (slidePosition.x < minPos || slidePosition.x > maxPos) {
        slidePosition.x = slidePosition.x < minPos ? minPos : maxPos;
        StopGlide();
    }

    if (!computePositionCallback.Empty()) {
        const Rect origin = slideRect.OriginRect();
        const Vector2 deckOrigin{slidePosition.x + origin.x - totalSize.x / 2.0f,
                                 origin.y + (origin.height - objectSize.y) / 2.0f};
        computePositionCallback.Invoke(deckOrigin, origin);
    }
}

void SliderRectController::Draw()
{
    if (!active) {
        return;
    }
    const Rect screen = slideRect.ScreenRect();
    if (!drawCallback.Empty()) {
        Platform::Gui::GUI::Box(screen, "");
        drawCallback.Invoke();
        const Rect label{300.0f, 0.0f, 200.0f, 50.0f};
        const std::string text = Platform::Core::Format("{0}", slidePosition.x);
        if (auto* fonts = Utilities::FontManager::Instance()) {
            fonts->GUILabel(label, text, Platform::Core::Color::white(), 0, Platform::Gui::TextAnchor::UpperLeft, false,
                            false);
        } else {
            // The GUI colour is shared state, so the fallback puts it back.
            const auto saved = Platform::Gui::GUI::color();
            Platform::Gui::GUI::SetColor(Platform::Core::Color::white());
            Platform::Gui::GUI::Label(label, text);
            Platform::Gui::GUI::SetColor(saved);
        }
    }
    GUIUtility::GUIDrawRect(screen, Platform::Core::Color::white());
}

} // namespace Mirabon::Zovudedu::Display
