#pragma once
// The game's text service: the styles "Basic" and "Slappy", fixed sizes scaled to
// the screen width, and labels fitted to their rect.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/gui/GUIStyle.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Utilities {

using Platform::Core::Color;
using Platform::Core::Rect;
using Platform::Gui::GUIStyle;
using Platform::Gui::TextAnchor;

class FontManager {
public:
    enum class Type { Title = 0, Tuto = 1 };

    static FontManager* Instance() { return s_Instance; }

    void Initialize();
    void Dispose();

    // An unknown name is an error of the lookup (std::out_of_range).
    void SetStyle(const std::string& name);
    void SetDefaultStyle() { SetStyle("Basic"); }

    int GetFixedSize(int id) const;

    void GUILabel(Rect rect, const std::string& content, Color colour, int size, TextAnchor anchor, bool translate,
                  bool fixedSize);
    void GUILabel(Rect rect, const std::string& content, int size, TextAnchor anchor, bool translate, bool fixedSize)
    {
        GUILabel(rect, content, Color::white(), size, anchor, translate, fixedSize);
    }

    // Font size = screen-width factor x standard size, halves to even.
    static void StandardToScreen(GUIStyle& style, float sizeStandard);
    static void FitFontWithRect(GUIStyle& style, Rect rect, const std::string& text, int min, int max);
    // The width of the text's widest word, each on one line, in the style.
    static float WidestWord(GUIStyle style, const std::string& text);

    std::shared_ptr<GUIStyle> baseStyle;
    std::shared_ptr<GUIStyle> currentStyle;
    std::map<std::string, std::shared_ptr<GUIStyle>> styleMap;
    std::array<int, 4> fixedSize{16, 24, 48, 80};

private:
    static inline FontManager* s_Instance = nullptr;
};

} // namespace Mirabon::Zovudedu::Utilities
