/*
 * Lays out a modal question in reference units, converts the rects to screen pixels once, then
 * polls for an answer. Start translates its key and hands over to StartWithText, which loads the
 * pictures, stamps startTime and clears the answers. Update and OnGUI both measure time from that
 * stamp, one for the input delay and one for the fade. Once Update has set answered, OnGUI draws
 * nothing more until the dialog is started again.
 */
#include "game/scenes/UserDialog.h"

#include "game/foundation/display/ScreenManager.h"
#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/input/MouseFinger.h"
#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"

#include "platform/core/Time.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"

#include <utility>

namespace Mirabon::Zovudedu::Scenes {

namespace {

// A texture that did not load counts as 0 wide, so the layout collapses to empty rects instead of
// dereferencing null.
float W(const std::shared_ptr<Platform::Render::Texture>& t)
{
    return t ? static_cast<float>(t->width()) : 0.0f;
}
float H(const std::shared_ptr<Platform::Render::Texture>& t)
{
    return t ? static_cast<float>(t->height()) : 0.0f;
}

} // namespace

void UserDialog::Start(const std::string& textKey)
{
    StartWithText(Localization::TextManager::Get(textKey));
}

void UserDialog::StartWithText(std::string shownText)
{
    backgroundTexture = Platform::Render::Texture::Load("Images/SplashScreen/clavierV2/PopupConfirm");
    noTexture = Platform::Render::Texture::Load("Images/SplashScreen/clavierV2/Picto_No");
    yesTexture = Platform::Render::Texture::Load("Images/SplashScreen/clavierV2/Picto_Ok");
    text = std::move(shownText);
    startTime = Platform::Core::Time::time();

    using Platform::Core::Rect;
    const Rect screen = Display::ScreenManager::ScreenStandard();
    // The box is the picture stretched to three times its width and twice its height, centred on
    // the standard screen.
    const float bw = 3.0f * W(backgroundTexture);
    const float bh = 2.0f * H(backgroundTexture);
    const Rect background(screen.x + (screen.width - bw) / 2.0f, screen.y + (screen.height - bh) / 2.0f, bw, bh);
    const float bottom = background.y + background.height;
    // No sits one of its own widths in from the left edge and Yes one of its own from the right.
    // Both leave one picture height free below: with a height of 40 the top is 80 above the
    // bottom.
    const Rect no(background.x + W(noTexture), bottom - 2.0f * H(noTexture), W(noTexture), H(noTexture));
    const Rect yes(background.x + background.width - 2.0f * W(yesTexture), bottom - 2.0f * H(yesTexture), W(yesTexture),
                   H(yesTexture));
    backgroundRect = Utilities::GUIUtility::AdaptToScreenR(background, false);
    noRect = Utilities::GUIUtility::AdaptToScreenR(no, false);
    yesRect = Utilities::GUIUtility::AdaptToScreenR(yes, false);
    // Shrinks the rect that is already in pixels, so it must not be adapted a second time.
    textRect = Utilities::GeometryUtility::ZoomRect(backgroundRect, 0.666f);
    // The same dialog can be started again, so flags from an earlier question must not answer this
    // one.
    ClearAnswers();
}

void UserDialog::Update()
{
    // A tap that opened the dialog could otherwise answer it too: started at 10.0, it ignores
    // input at 10.1.
    if (Platform::Core::Time::time() - startTime < InputDelay) {
        return;
    }
    using Platform::Input::Input;
    using Platform::Input::KeyCode;
    if (Input::GetKeyDown(KeyCode::Escape) || Zovudedu::Input::MouseFinger::TestButtonUp(noRect, true)) {
        answeredNo = true;
        answered = true;
    }
    if (Zovudedu::Input::MouseFinger::TestButtonUp(yesRect, true) || Input::GetKeyDown(KeyCode::Return)) {
        answeredYes = true;
        answered = true;
    }
}

void UserDialog::OnGUI()
{
    if (answered) {
        return;
    }
    using Platform::Gui::GUI;
    const auto previous = GUI::color();
    // After 0.25 s Alpha gives 0.5. The label gets the tint as an argument, the pictures through
    // the GUI colour, which is put back at the end for whatever draws next.
    const Platform::Core::Color tint{1.0f, 1.0f, 1.0f, Alpha(Platform::Core::Time::time() - startTime)};
    GUI::SetColor(tint);
    GUI::DrawTexture(backgroundRect, backgroundTexture);
    GUI::DrawTexture(noRect, noTexture);
    GUI::DrawTexture(yesRect, yesTexture);
    if (fontManager != nullptr) {
        fontManager->GUILabel(Utilities::GeometryUtility::ZoomRect(textRect, 0.8f), text, tint, 3,
                              Platform::Gui::TextAnchor::MiddleCenter, false, true);
    }
    GUI::SetColor(previous);
}

} // namespace Mirabon::Zovudedu::Scenes
