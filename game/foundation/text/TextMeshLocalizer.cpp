#include "game/foundation/text/TextMeshLocalizer.h"

#include "game/foundation/text/TextManager.h"
#include "platform/engine/GameObject.h"
#include "platform/render/TextMesh.h"

#include <vector>

namespace Mirabon::Zovudedu::Localization {

namespace {

// One code point of UTF-8 text: its bytes and its length in UTF-16 units.
struct CodePoint {
    std::string_view bytes;
    int units;
    bool whiteSpace;
};

std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1; // a stray byte stands for itself
}

bool IsWhiteSpace(std::string_view cp)
{
    if (cp.size() == 1) {
        const char c = cp[0];
        return c == ' ' || (c >= '\t' && c <= '\r');
    }
    // No-break space, ideographic space and the general-punctuation spaces.
    return cp == "\xC2\xA0" || cp == "\xE3\x80\x80" ||
           (cp.size() == 3 && cp[0] == '\xE2' && cp[1] == '\x80' &&
            ((static_cast<unsigned char>(cp[2]) >= 0x80 && static_cast<unsigned char>(cp[2]) <= 0x8A) ||
             cp[2] == '\xA8' || cp[2] == '\xA9' || cp[2] == '\xAF'));
}

std::vector<CodePoint> Decode(std::string_view text)
{
    std::vector<CodePoint> out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view bytes = text.substr(i, n);
        out.push_back({bytes, n == 4 ? 2 : 1, IsWhiteSpace(bytes)});
        i += n;
    }
    return out;
}

// Lengths of the words between spaces and line feeds, empty words included.
std::vector<int> WordLengths(const std::vector<CodePoint>& cps)
{
    std::vector<int> lengths(1, 0);
    for (const CodePoint& cp : cps) {
        if (cp.bytes == " " || cp.bytes == "\n") {
            lengths.push_back(0);
        } else {
            lengths.back() += cp.units;
        }
    }
    return lengths;
}

} // namespace

std::string TextMeshLocalizer::BreakLine(std::string_view text, int maxCharsInLine)
{
    const bool forceSplit = TextManager::IsLanguageWithRequiresForceSplitLine();
    const int limit = forceSplit ? maxCharsInLine / 2 : maxCharsInLine;
    const std::vector<CodePoint> cps = Decode(text);
    const std::vector<int> words = WordLengths(cps);

    std::string out;
    out.reserve(text.size() + 8);
    std::size_t nextWord = 1;
    int count = 0;
    for (const CodePoint& cp : cps) {
        // Tabs and other spaces move on a word the split did not make: past the
        // end the next word counts as empty.
        const int nextLength = nextWord < words.size() ? words[nextWord] : 0;
        if (!forceSplit && cp.whiteSpace && limit > 0 && count + nextLength >= limit) {
            out.push_back('\n');
            count = 0;
        } else if (cp.bytes == "\n") {
            out.push_back('\n');
            count = 0;
        } else {
            out.append(cp.bytes);
            count += cp.units;
        }
        if (forceSplit && limit > 0 && count >= limit) {
            out.push_back('\n');
            count = 0;
        }
        if (cp.whiteSpace) {
            ++nextWord;
        }
    }
    return out;
}

void TextMeshLocalizer::SetText(std::string_view text)
{
    m_Text = BreakLine(text, NbrMaxCharPerLine);
    if (const auto mesh = GetComponent<Platform::Render::TextMesh>()) {
        mesh->SetText(m_Text);
    }
}

void TextMeshLocalizer::Start()
{
    if (m_UseTextMgr) {
        SetText(TextManager::Get(Key));
    }
}

} // namespace Mirabon::Zovudedu::Localization
