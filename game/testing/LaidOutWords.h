#pragma once
// Test support: the words of a text, and the words a style lays out when it
// wraps the text to a width. The two are equal when no word is broken between
// its letters.

#include "platform/gui/GUIStyle.h"

#include <sstream>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Testing {

inline std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        out.push_back(word);
    }
    return out;
}

inline std::vector<std::string> LaidOutWords(Platform::Gui::GUIStyle style, const std::string& text, float width)
{
    style.wordWrap = true;
    std::vector<std::string> out;
    for (const auto& line : style.Layout(text, width).lines) {
        for (auto& word : Words(line.text)) {
            out.push_back(std::move(word));
        }
    }
    return out;
}

} // namespace Mirabon::Zovudedu::Testing
