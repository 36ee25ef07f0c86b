/*
 * Holds the parts of the value button that do not depend on its value type: turning numbers into
 * text and back, judging half-typed entries, and thin calls into the GUI and the mouse input. The
 * number field in ButtonValue parses an entry to update its value, then uses the in-progress
 * checks and the keyboard focus to decide whether to keep the typed text on show.
 */
#include "game/foundation/buttons/ButtonValue.h"

#include "game/foundation/input/MouseController.h"
#include "game/foundation/input/MouseFinger.h"
#include "platform/gui/GUI.h"
#include "platform/screen/Screen.h"

#include <charconv>
#include <system_error>

namespace Mirabon::Zovudedu::Display::Buttons::ValueKinds {

namespace {

// Strips spaces and tabs only. The result is a view into the caller's characters, so it must not
// outlive them.
std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// The number part: spaces trimmed, one leading '+' dropped (from_chars takes no '+').
std::string_view NumberPart(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Once the '+' is gone, from_chars would read "+-5" as -5; the empty view makes the
        // parsers refuse it.
        if (!text.empty() && text.front() == '-') {
            return {};
        }
    }
    return text;
}

// to_chars writes the shortest text that reads back to the same value, with '.' in any locale:
// 0.1f gives "0.1". It adds no terminator, so the string is cut at result.ptr.
template <class F>
std::string FormatShortest(F value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return result.ec == std::errc{} ? std::string(buffer, result.ptr) : std::string("0");
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string FormatFloat(float value)
{
    return FormatShortest(value);
}
std::string FormatDouble(double value)
{
    return FormatShortest(value);
}

// Leaves out unchanged on failure, so a caller can keep its previous value.
bool ParseInt32(std::string_view text, std::int32_t& out)
{
    text = NumberPart(text);
    if (text.empty()) {
        return false;
    }
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" would pass as 12 without the
    // end check. A number too large, such as 2147483648, is refused through the error code.
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

// Follows the same rules as ParseInt32: the whole text must be used, and out is written only on
// success.
bool ParseFloat(std::string_view text, float& out)
{
    text = NumberPart(text);
    if (text.empty()) {
        return false;
    }
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) {
        return false;
    }
    out = value;
    return true;
}

// Finished numbers pass as well as "" and "-"; "1.5" fails at the dot.
bool IsWholeInProgress(std::string_view text)
{
    text = Trim(text);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    for (const char c : text) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

bool IsFractionalInProgress(std::string_view text)
{
    // [sign] digits [. digits] [e [sign] digits], every part possibly unfinished.
    text = Trim(text);
    // The steps below share this index, and each moves it past what it accepts, possibly nothing.
    size_t i = 0;
    const auto sign = [&] {
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
    };
    const auto digits = [&] {
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
        }
    };
    sign();
    digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits();
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        sign();
        digits();
    }
    // Anything left over means the entry cannot become a number: "1.2.3" stops at the second dot,
    // index 3 of 5, while "2e-" is used up and passes.
    return i == text.size();
}

// Without a mouse controller the pointer counts as being at the top-left corner.
Vector2 PointerPosition()
{
    const Input::MouseController* mc = Input::MouseController::Instance();
    return mc ? mc->m_CurrentEvt.m_MousePos : Vector2{0.0f, 0.0f};
}

bool PressEndedAnywhere()
{
    const Rect screen{0.0f, 0.0f, static_cast<float>(Platform::Screen::Screen::width()),
                      static_cast<float>(Platform::Screen::Screen::height())};
    // The end of a drag counts too: the sideways movement is a drag, and the
    // edit must stop when the pointer is let go wherever it is.
    return Input::MouseFinger::TestButtonUp(screen, false);
}

// Returns the text after this step's typing; the caller decides whether to keep it, which is how a
// read-only button ignores edits.
std::string DrawTextField(Rect screenRect, const std::string& text)
{
    return Platform::Gui::GUI::TextField(screenRect, text);
}

// The field is identified by its rect, so pass the same one that was given to DrawTextField.
bool HasKeyboardFocus(Rect screenRect)
{
    return Platform::Gui::GUI::HasKeyboardFocus(screenRect);
}

void DrawLabelButton(Rect screenRect, const std::string& text)
{
    // The control's own click answer is ignored: clicks come from the input step.
    Platform::Gui::GUI::Button(screenRect, text);
}

void DrawImage(Rect screenRect, const TexturePtr& image)
{
    Platform::Gui::GUI::DrawTexture(screenRect, image);
}

} // namespace Mirabon::Zovudedu::Display::Buttons::ValueKinds
