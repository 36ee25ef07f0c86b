/*
 * Keeps the named text styles and draws labels through whichever one is current. Initialize must
 * run first: before it the style map is empty, so SetStyle throws, and there is no current style,
 * so GUILabel draws nothing. A label's font size comes either from bisection against its rect or
 * from a standard size scaled to the screen width. Labels change the current style in place, and
 * of those changes only the text colour is undone.
 */
#include "game/foundation/drawing/FontManager.h"

#include "game/foundation/text/TextManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/foundation/utilities/GeometryUtility.h"
#include "platform/gui/GUI.h"
#include "platform/render/Font.h"

#include <algorithm>
#include <algorithm>
#include <cmath>
#include <sstream>

namespace Mirabon::Zovudedu::Utilities {

namespace {
constexpr const char* kFontPath = "Images/SplashScreen/slappyinline";

// Builds a new style on each call, so "Basic" and "Slappy" can differ in size or alignment
// although both load the same font.
std::shared_ptr<GUIStyle> MakeStyle()
{
    auto style = std::make_shared<GUIStyle>();
    style->font = Platform::Render::Font::Load(kFontPath);
    style->wordWrap = true;
    return style;
}
} // namespace

void FontManager::Initialize()
{
    s_Instance = this;
    baseStyle = MakeStyle();
    // The map entry, baseStyle and currentStyle all point to one object here, so a label drawn in
    // the default style changes what baseStyle shows too.
    styleMap["Basic"] = baseStyle;
    styleMap["Slappy"] = MakeStyle();
    currentStyle = baseStyle;
}

void FontManager::Dispose()
{
    // If another manager has been initialized since, it stays registered when this one is
    // disposed.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
    styleMap.clear();
    baseStyle.reset();
    currentStyle.reset();
}

void FontManager::SetStyle(const std::string& name)
{
    currentStyle = styleMap.at(name);
}

int FontManager::GetFixedSize(int id) const
{
    // Ids count from 1 and are clamped to the table: 0 gives entry 0 (16), 2 gives entry 1 (24)
    // and 7 gives entry 3 (80).
    return fixedSize[static_cast<size_t>(std::max(0, std::min(id - 1, 3)))];
}

void FontManager::StandardToScreen(GUIStyle& style, float sizeStandard)
{
    style.fontSize = static_cast<int>(std::nearbyint(GUIUtility::AdaptScreenWidthFactor() * sizeStandard));
}

float FontManager::WidestWord(GUIStyle style, const std::string& text)
{
    // The style came by value, so switching wrapping off does not reach the caller's style. Text
    // without words gives 0.
    style.wordWrap = false;
    float widest = 0.0f;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        widest = std::max(widest, style.CalcSize(word).x);
    }
    return widest;
}

void FontManager::FitFontWithRect(GUIStyle& style, Rect rect, const std::string& text, int min, int max)
{
    const Rect target = GeometryUtility::ZoomRect(rect, 0.98f);
    // Bisection on the font size; the last size tried stays set.
    while (true) {
        const int size = (min + max) / 2;
        style.fontSize = size;
        // Stopping below 3 guarantees an end: with a gap of 1 the midpoint equals min and the
        // range could stop shrinking. From 0 to 128, text that fits at every step ends at 127, and
        // text that fits at none ends at 1.
        if (max - min < 3) {
            break;
        }
        if (style.CalcHeight(text, target.width) < target.height) {
            min = size;
        } else {
            max = size;
        }
    }
}

void FontManager::GUILabel(Rect rect, const std::string& content, Color colour, int size, TextAnchor anchor,
                           bool translate, bool fixed)
{
    if (!currentStyle) {
        return;
    }
    const std::string text = translate ? Localization::TextManager::Get(content) : content;
    // A reference to the shared style: the alignment and font size set below remain after the
    // call.
    GUIStyle& style = *currentStyle;
    const Color savedColour = style.normal.textColor;
    style.alignment = anchor;
    style.normal.textColor = colour;
    // A size below 1 asks for fitting. Otherwise, with fixed set, size is an id into the table, so
    // 2 means 24 before scaling; without it, size is the standard size itself.
    if (size < 1) {
        FitFontWithRect(style, rect, text, 0, 128);
    } else {
        const int standard = fixed ? GetFixedSize(size) : size;
        StandardToScreen(style, static_cast<float>(standard));
    }
    Platform::Gui::GUI::Label(rect, text, style);
    style.normal.textColor = savedColour;
}

} // namespace Mirabon::Zovudedu::Utilities
