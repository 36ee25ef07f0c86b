#include "platform/render/Font.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/render/Texture.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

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

int ClampSize(int size) { return std::clamp(size, 1, 500); }

} // namespace

struct Font::Impl {
    std::string path;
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
        TTF_Font* f = TTF_OpenFont(path.c_str(), size);
        if (!f) {
            Core::LogError("Font could not be opened: " + path + " (" + TTF_GetError() + ")");
            const_cast<Impl*>(this)->broken = true;
            return nullptr;
        }
        sizes[size] = f;
        return f;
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

std::shared_ptr<Font> Font::Default() { return Load("Std/Font/Basic"); }

void Font::ClearCache() { Cache().clear(); }

bool Font::valid() const { return m_Impl->At(16) != nullptr; }

int Font::LineHeight(int size) const
{
    TTF_Font* f = m_Impl->At(size);
    return f ? TTF_FontLineSkip(f) : ClampSize(size);
}

int Font::Ascent(int size) const
{
    TTF_Font* f = m_Impl->At(size);
    return f ? TTF_FontAscent(f) : ClampSize(size);
}

float Font::MeasureWidth(std::string_view text, int size) const
{
    TTF_Font* f = m_Impl->At(size);
    if (!f || text.empty()) {
        return 0.0f;
    }
    int w = 0;
    int h = 0;
    const std::string s(text);
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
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
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, key.second.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        return nullptr;
    }
    auto t = std::make_shared<Texture>(rgba->w, rgba->h, FilterMode::Bilinear);
    std::vector<Core::Color32> pixels(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            // White glyphs: only the coverage matters.
            pixels[static_cast<size_t>(rgba->h - 1 - y) * rgba->w + x] = {255, 255, 255, row[x * 4 + 3]};
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    t->SetPixels32(std::move(pixels));
    t->Apply();
    if (m_Impl->lines.size() >= kMaxCachedLines) {
        m_Impl->lines.clear();
    }
    m_Impl->lines[key] = t;
    return t;
}

} // namespace Platform::Render
