#include "platform/render/Font.h"

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/engine/Resources.h"
#include "platform/io/MappedFile.h"
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Render {

namespace {

constexpr size_t kMaxCachedLines = 1024;

bool EnsureTtf()
{
    static bool ok = [] {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            Core::LogError(std::string("Font engine failed to start: ") + TTF_GetError());
            return false;
        }
        return true;
    }();
    return ok;
}

std::map<std::string, std::shared_ptr<Font>>& Cache()
{
    static std::map<std::string, std::shared_ptr<Font>> cache;
    return cache;
}

int ClampSize(int size)
{
    return std::clamp(size, 1, 500);
}

constexpr const char* kFallbackPath = "Std/Font/Fallback";

// The font for the characters another font lacks, looked up once (until the
// cache is cleared): none, with one warning, when no file serves it.
struct FallbackSlot {
    bool looked = false;
    std::shared_ptr<Font> font;
};

FallbackSlot& Fallback()
{
    static FallbackSlot slot;
    return slot;
}

// A piece of a line drawn with one font.
struct Run {
    TTF_Font* font;
    std::string text;
};

// The alpha of a rendered line, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

bool ReadCoverage(SDL_Surface* rendered, Coverage& out)
{
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.alpha.resize(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            out.alpha[static_cast<size_t>(y) * rgba->w + x] = row[x * 4 + 3];
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

std::shared_ptr<Texture> MakeTexture(const Coverage& c)
{
    auto t = std::make_shared<Texture>(c.width, c.height, FilterMode::Bilinear);
    std::vector<Core::Color32> pixels(static_cast<size_t>(c.width) * c.height);
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // White glyphs: only the coverage matters.
            pixels[static_cast<size_t>(c.height - 1 - y) * c.width + x] = {
                255, 255, 255, c.alpha[static_cast<size_t>(y) * c.width + x]};
        }
    }
    t->SetPixels32(std::move(pixels));
    t->Apply();
    return t;
}

int RunWidth(const Run& run)
{
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h);
    return w;
}

} // namespace

struct Font::Impl {
    std::string path;
    // The file mapped once and shared by every size: FreeType then reads glyph
    // metrics from memory, not by a seek and a read of the file each time (which
    // the spread-out ideographs of a large font would cost at every measure), and
    // only the pages of the tables and glyphs it reads stay resident.
    mutable std::optional<Io::MappedFile> data;
    mutable std::map<int, TTF_Font*> sizes;
    mutable std::map<std::pair<int, std::string>, std::shared_ptr<Texture>> lines;
    bool broken = false;

    TTF_Font* At(int size) const
    {
        size = ClampSize(size);
        if (auto it = sizes.find(size); it != sizes.end()) {
            return it->second;
        }
        if (broken || !EnsureTtf()) {
            return nullptr;
        }
        if (!data) {
            data = Io::MappedFile::Open(path);
        }
        const bool readable = data && data->bytes().size() <= static_cast<std::size_t>(INT_MAX);
        SDL_RWops* memory =
            readable ? SDL_RWFromConstMem(data->bytes().data(), static_cast<int>(data->bytes().size())) : nullptr;
        TTF_Font* f = memory ? TTF_OpenFontRW(memory, 1, size) : nullptr;
        if (!f) {
            const std::string why = !readable ? std::string("the file cannot be read") : TTF_GetError();
            Core::LogError("Font could not be opened: " + path + " (" + why + ")");
            const_cast<Impl*>(this)->broken = true;
            return nullptr;
        }
        sizes[size] = f;
        return f;
    }

    // The fallback at a size, or none: when it is missing, broken or this font.
    TTF_Font* FallbackAt(int size) const
    {
        FallbackSlot& slot = Fallback();
        if (!slot.looked) {
            slot.looked = true;
            if (!Engine::Resources::FindFile(kFallbackPath, Engine::AssetKind::Font)) {
                Core::LogWarning(std::string("Fallback font not found: ") + kFallbackPath +
                                 " (characters the game's fonts lack draw as boxes)");
            } else {
                slot.font = Font::Load(kFallbackPath);
            }
        }
        if (!slot.font || slot.font->m_Impl.get() == this) {
            return nullptr;
        }
        return slot.font->m_Impl->At(size);
    }

    // The line split where this font lacks a character the fallback has, each
    // piece with its font. ASCII always stays with this font, so Latin text is
    // drawn exactly as by this font alone.
    std::vector<Run> Runs(TTF_Font* primary, std::string_view text, int size) const
    {
        std::vector<Run> runs;
        TTF_Font* fallback = nullptr;
        bool fallbackLooked = false;
        for (size_t i = 0; i < text.size();) {
            const size_t start = i;
            const std::uint32_t cp = Core::DecodeUtf8(text, i);
            const size_t length = i - start;
            // A malformed byte stays with this font as the raw byte it is.
            const bool malformed = cp == Core::kReplacementCharacter && text.substr(start, 3) != "\xEF\xBF\xBD";
            TTF_Font* use = primary;
            if (cp >= 0x80 && !malformed && TTF_GlyphIsProvided32(primary, cp) == 0) {
                if (!fallbackLooked) {
                    fallbackLooked = true;
                    fallback = FallbackAt(size);
                }
                if (fallback && TTF_GlyphIsProvided32(fallback, cp) != 0) {
                    use = fallback;
                }
            }
            if (runs.empty() || runs.back().font != use) {
                runs.push_back({use, {}});
            }
            runs.back().text.append(text.substr(start, length));
        }
        return runs;
    }

    // A line drawn in pieces of several fonts: each piece where the previous
    // one's width ends (so the picture matches the measured width), on the
    // first font's baseline.
    bool RenderRuns(TTF_Font* primary, const std::vector<Run>& runs, Coverage& out) const
    {
        struct Piece {
            Coverage coverage;
            int x;
            int y;
        };
        std::vector<Piece> pieces;
        int width = 0;
        int height = TTF_FontHeight(primary);
        int x = 0;
        for (const Run& run : runs) {
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
            const int advance = RunWidth(run);
            if (rendered) {
                Piece p{{}, x, TTF_FontAscent(primary) - TTF_FontAscent(run.font)};
                if (ReadCoverage(rendered, p.coverage)) {
                    width = std::max(width, x + p.coverage.width);
                    if (run.font == primary) {
                        height = std::max(height, p.coverage.height);
                    }
                    pieces.push_back(std::move(p));
                }
            }
            x += advance;
        }
        if (width <= 0 || height <= 0) {
            return false;
        }
        out.width = width;
        out.height = height;
        out.alpha.assign(static_cast<size_t>(width) * height, 0);
        for (const Piece& p : pieces) {
            for (int y = 0; y < p.coverage.height; ++y) {
                const int ty = p.y + y;
                if (ty < 0 || ty >= height) {
                    continue;
                }
                for (int px = 0; px < p.coverage.width; ++px) {
                    const int a = p.coverage.alpha[static_cast<size_t>(y) * p.coverage.width + px];
                    auto& dst = out.alpha[static_cast<size_t>(ty) * width + p.x + px];
                    // Coverage over coverage, where neighbouring glyphs touch.
                    dst = static_cast<std::uint8_t>(a + dst * (255 - a) / 255);
                }
            }
        }
        return true;
    }
};

Font::Font(std::string filePath) : m_Name(filePath), m_Impl(std::make_unique<Impl>())
{
    m_Impl->path = std::move(filePath);
}

Font::~Font()
{
    for (auto& [size, f] : m_Impl->sizes) {
        TTF_CloseFont(f);
    }
}

std::shared_ptr<Font> Font::Load(const std::string& resourcePath)
{
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    const auto file = Engine::Resources::FindFile(resourcePath, Engine::AssetKind::Font);
    if (!file) {
        Core::LogWarning("Font not found: " + resourcePath);
        return nullptr;
    }
    auto f = std::make_shared<Font>(*file);
    f->SetName(resourcePath);
    cache[resourcePath] = f;
    return f;
}

std::shared_ptr<Font> Font::Default()
{
    return Load("Std/Font/Basic");
}

void Font::ClearCache()
{
    Cache().clear();
    Fallback() = {};
}

bool Font::valid() const
{
    return m_Impl->At(16) != nullptr;
}

int Font::LineHeight(int size) const
{
    TTF_Font* f = m_Impl->At(size);
    return f ? TTF_FontLineSkip(f) : ClampSize(size);
}

float Font::MeasureWidth(std::string_view text, int size) const
{
    TTF_Font* f = m_Impl->At(size);
    if (!f || text.empty()) {
        return 0.0f;
    }
    int w = 0;
    for (const Run& run : m_Impl->Runs(f, text, size)) {
        w += RunWidth(run);
    }
    return static_cast<float>(w);
}

std::shared_ptr<Texture> Font::LineTexture(std::string_view text, int size) const
{
    size = ClampSize(size);
    TTF_Font* f = m_Impl->At(size);
    if (!f || text.empty()) {
        return nullptr;
    }
    auto key = std::make_pair(size, std::string(text));
    if (auto it = m_Impl->lines.find(key); it != m_Impl->lines.end()) {
        return it->second;
    }
    const std::vector<Run> runs = m_Impl->Runs(f, key.second, size);
    Coverage coverage;
    if (runs.size() == 1 && runs.front().font == f) {
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, key.second.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered || !ReadCoverage(rendered, coverage)) {
            return nullptr;
        }
    } else if (!m_Impl->RenderRuns(f, runs, coverage)) {
        return nullptr;
    }
    auto t = MakeTexture(coverage);
    if (m_Impl->lines.size() >= kMaxCachedLines) {
        m_Impl->lines.clear();
    }
    m_Impl->lines[key] = t;
    return t;
}

} // namespace Platform::Render
