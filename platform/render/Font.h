#pragma once
// A TrueType or OpenType font found by resource path, usable at any pixel size.
// Lines of text are rendered once per size and string into white textures whose
// alpha is the glyph coverage (the string cache); drawing tints them.
// Characters the font lacks (Kana, Han, Hangul in the game's Latin fonts) are
// measured and drawn with the fallback font "Std/Font/Fallback" at the same size,
// on the same baseline, so that measuring, wrapping and drawing agree.

#include <memory>
#include <string>
#include <string_view>

namespace Platform::Render {

class Texture;

class Font {
public:
    explicit Font(std::string filePath);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Loaded once per path; none (and the log line "Font not found: <path>") when
    // no file serves the path.
    static std::shared_ptr<Font> Load(const std::string& resourcePath);
    // The plain sans the GUI uses when a style names no font: "Std/Font/Basic".
    static std::shared_ptr<Font> Default();
    static void ClearCache();

    const std::string& name() const { return m_Name; }
    void SetName(std::string n) { m_Name = std::move(n); }
    bool valid() const;

    // Pixel metrics at a size (sizes are clamped to 1..500).
    int LineHeight(int size) const;
    // Width of one line of UTF-8 text in pixels.
    float MeasureWidth(std::string_view text, int size) const;
    // The rendered line (LineHeight pixels high), or none for an empty line.
    std::shared_ptr<Texture> LineTexture(std::string_view text, int size) const;

private:
    struct Impl;
    std::string m_Name;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace Platform::Render
