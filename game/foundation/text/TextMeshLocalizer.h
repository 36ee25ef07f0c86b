#pragma once
// Puts a translated, line-broken text into the text mesh of its scene object.

#include "platform/engine/Component.h"

#include <string>
#include <string_view>

namespace Mirabon::Zovudedu::Localization {

class TextMeshLocalizer : public Platform::Engine::Component {
public:
    std::string Key;
    int NbrMaxCharPerLine = 0; // 0 or less: only the text's own line feeds
    bool m_UseTextMgr = true;

    void Start() override;

    // Also used by screens to put their own texts through the same breaking.
    void SetText(std::string_view text);
    // The last text set, broken into lines.
    const std::string& text() const { return m_Text; }

    // Breaks at spaces before a word that would reach the limit; in the languages
    // written without spaces, every limit / 2 characters. Characters are counted
    // as UTF-16 code units.
    static std::string BreakLine(std::string_view text, int maxCharsInLine);

private:
    std::string m_Text;
};

} // namespace Mirabon::Zovudedu::Localization
