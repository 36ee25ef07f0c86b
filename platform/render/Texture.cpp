#include "platform/render/Texture.h"

#include "platform/core/FreedMemory.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/io/Files.h"
#include "platform/render/GlContext.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/RetainedSpan.h"
#include "platform/render/SvgBands.h"
#include "platform/screen/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>

namespace Platform::Render {

namespace {

// The texture coordinates a sample must fall in to reach a texel that is not
// fully transparent: a bilinear sample reads the texel it falls in and the
// next one, and half a texel more keeps rounding out. A side where a visible
// texel is within a texel of the edge stays open, since clamping repeats the
// edge beyond it.
TexCoordBox VisibleTexCoords(const std::vector<Core::Color32>& pixels, int width, int height)
{
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
        return {};
    }
    int x0 = width, x1 = -1, y0 = height, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const Core::Color32* row = &pixels[static_cast<size_t>(y) * width];
        int first = 0;
        while (first < width && row[first].a == 0) {
            ++first;
        }
        if (first == width) {
            continue;
        }
        int last = width - 1;
        while (row[last].a == 0) {
            --last;
        }
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    TexCoordBox box;
    if (x0 >= 1) {
        box.uMin = static_cast<float>(x0 - 1) / static_cast<float>(width);
    }
    if (y0 >= 1) {
        box.vMin = static_cast<float>(y0 - 1) / static_cast<float>(height);
    }
    if (x1 <= width - 2) {
        box.uMax = static_cast<float>(x1 + 2) / static_cast<float>(width);
    }
    if (y1 <= height - 2) {
        box.vMax = static_cast<float>(y1 + 2) / static_cast<float>(height);
    }
    return box;
}

// After a picture of `pixels` let go of its pixels or its GPU copy: those of a
// large one go back to the system at once, since the driver's next zeroed
// blocks would otherwise take their pages and write every one of them.
void ReturnMemoryOfLargePicture(std::size_t pixels)
{
    if (pixels * sizeof(Core::Color32) >= (std::size_t{1} << 20)) {
        Core::ReturnFreedMemory();
    }
}

std::map<std::string, std::shared_ptr<Texture>>& Cache()
{
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    // Entries held by the cache alone go when the engine releases unused assets.
    static const bool releasable = [] {
        Engine::Resources::AddUnusedAssetsReleaser([] {
            std::size_t dropped = 0;
            for (auto it = cache.begin(); it != cache.end();) {
                if (it->second.use_count() == 1) {
                    it = cache.erase(it);
                    ++dropped;
                } else {
                    ++it;
                }
            }
            return dropped;
        });
        return true;
    }();
    (void)releasable;
    return cache;
}

std::shared_ptr<Texture> Solid(Core::Color32 c)
{
    auto t = std::make_shared<Texture>(1, 1);
    t->SetPixel32(0, 0, c);
    t->Apply();
    return t;
}

// The whole-pixel size an SVG's root element names (width="256" height="96"),
// read from the file's head; none when the head says it otherwise.
std::optional<std::pair<int, int>> SvgPixelSize(const std::string& file)
{
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".svg") != 0) {
        return std::nullopt;
    }
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) {
        return std::nullopt;
    }
    char buffer[2048];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    std::fclose(f);
    const std::string head(buffer, n);
    const std::size_t open = head.find("<svg");
    const std::size_t close = open == std::string::npos ? open : head.find('>', open);
    if (close == std::string::npos) {
        return std::nullopt;
    }
    const std::string tag = head.substr(open, close - open);
    auto attribute = [&tag](const char* name) -> int {
        const std::string key = std::string(" ") + name + "=\"";
        const std::size_t at = tag.find(key);
        if (at == std::string::npos) {
            return 0;
        }
        const std::size_t start = at + key.size();
        const std::size_t end = tag.find('"', start);
        if (end == std::string::npos || end == start || end - start > 5) {
            return 0;
        }
        int value = 0;
        for (std::size_t i = start; i < end; ++i) {
            if (tag[i] < '0' || tag[i] > '9') {
                return 0;
            }
            value = value * 10 + (tag[i] - '0');
        }
        return value;
    };
    const int w = attribute("width");
    const int h = attribute("height");
    if (w <= 0 || h <= 0) {
        return std::nullopt;
    }
    return std::make_pair(w, h);
}

// Large SVG pictures (backdrops) decode in bands on several threads.
std::optional<SvgPixels> DecodeLargeSvg(const std::string& file)
{
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".svg") != 0) {
        return std::nullopt;
    }
    const std::optional<std::string> text = Io::Files::ReadText(file);
    if (!text) {
        return std::nullopt;
    }
    return RasterizeSvgInBands(*text);
}

} // namespace

Texture::Texture(int width, int height, FilterMode filter)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_Filter(filter),
      m_Pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height), Core::Color32{0, 0, 0, 0})
{
}

Texture::~Texture()
{
    if (m_Id != 0 && HasGlContext()) {
        glDeleteTextures(1, &m_Id);
    }
}

std::shared_ptr<Texture> Texture::WithoutPixels(int width, int height)
{
    // Made at 1 x 1: the pixels of a picture come from its file, not from a fill
    // of the whole size that they would replace.
    auto t = std::make_shared<Texture>(1, 1, FilterMode::Bilinear);
    t->m_Width = std::max(width, 1);
    t->m_Height = std::max(height, 1);
    std::vector<Core::Color32>().swap(t->m_Pixels);
    return t;
}

std::shared_ptr<Texture> Texture::Load(const std::string& resourcePath)
{
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        return it->second;
    }
    const auto file = Engine::Resources::FindFile(resourcePath, Engine::AssetKind::Texture);
    if (!file) {
        Core::LogWarning("Texture not found: " + resourcePath);
        return nullptr;
    }
    std::shared_ptr<Texture> t;
    if (const auto size = SvgPixelSize(*file)) {
        t = WithoutPixels(size->first, size->second);
        t->m_PendingFile = *file;
        t->m_SourceFile = *file;
    } else {
        t = LoadFile(*file);
    }
    if (t) {
        t->SetName(resourcePath);
        cache[resourcePath] = t;
    }
    return t;
}

std::vector<std::shared_ptr<Texture>> Texture::LoadAll(const std::string& folderPath)
{
    std::vector<std::shared_ptr<Texture>> out;
    for (const std::string& path : Engine::Resources::ListFolder(folderPath, Engine::AssetKind::Texture)) {
        if (auto t = Load(path)) {
            out.push_back(std::move(t));
        }
    }
    return out;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& filePath)
{
    auto pixels = DecodeLargeSvg(filePath);
    if (!pixels) {
        SDL_Surface* loaded = IMG_Load(filePath.c_str());
        if (!loaded) {
            Core::LogError("Texture could not be read: " + filePath + " (" + IMG_GetError() + ")");
            return nullptr;
        }
        pixels = TakeSurfacePixels(loaded);
        if (!pixels) {
            Core::LogError("Texture could not be converted: " + filePath);
            return nullptr;
        }
    }
    // An empty image keeps the one transparent pixel a texture is made with.
    auto t = pixels->pixels.empty() ? std::make_shared<Texture>(pixels->width, pixels->height, FilterMode::Bilinear)
                                    : WithoutPixels(pixels->width, pixels->height);
    if (!pixels->pixels.empty()) {
        t->m_Pixels = std::move(pixels->pixels);
    }
    t->SetName(filePath);
    t->m_SourceFile = filePath;
    return t;
}

void Texture::DecodePending() const
{
    if (m_PendingFile.empty()) {
        return;
    }
    // Textures are only ever made non-const (by Load); the pixels are part of
    // what this texture already is, decoded late.
    auto& self = const_cast<Texture&>(*this);
    const std::string file = std::move(self.m_PendingFile);
    self.m_PendingFile.clear();
    const bool onGpu = std::exchange(self.m_OnGpu, false);
    const auto loaded = LoadFile(file);
    if (!loaded) {
        // The file went after the upload: the GPU copy still holds the pixels, which
        // are this texture's own from now on.
        self.m_SourceFile.clear();
        if (!onGpu || !self.ReadGpuCopy()) {
            self.m_Pixels.assign(static_cast<size_t>(m_Width) * m_Height, Core::Color32{0, 0, 0, 0});
        }
        return;
    }
    if (loaded->m_Width != m_Width || loaded->m_Height != m_Height) {
        Core::LogWarning("Texture size differs from its SVG's head: " + file);
        self.m_Width = loaded->m_Width;
        self.m_Height = loaded->m_Height;
    }
    self.m_Pixels = std::move(loaded->m_Pixels);
    if (!onGpu) {
        self.m_Dirty = true;
        self.m_Opaque = -1;
    }
}

bool Texture::ReadGpuCopy()
{
    if (m_Id == 0 || !HasGlContext()) {
        return false;
    }
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Id, 0);
    const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        m_Pixels.resize(static_cast<size_t>(m_Width) * m_Height);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    return complete;
}

void Texture::ReleaseUploadedPixels()
{
    if (m_SourceFile.empty() || m_Pixels.empty()) {
        return;
    }
    // Drawing asks this after the pixels are gone.
    IsOpaque();
    const std::size_t count = m_Pixels.size();
    std::vector<Core::Color32>().swap(m_Pixels);
    m_PendingFile = m_SourceFile;
    m_OnGpu = true;
    ReturnMemoryOfLargePicture(count);
}

std::shared_ptr<Texture> Texture::White()
{
    static std::shared_ptr<Texture> t = Solid({255, 255, 255, 255});
    return t;
}

std::shared_ptr<Texture> Texture::Black()
{
    static std::shared_ptr<Texture> t = Solid({0, 0, 0, 255});
    return t;
}

void Texture::ClearCache()
{
    Cache().clear();
}

void Texture::SetFilterMode(FilterMode f)
{
    m_Filter = f;
    NoteChange();
    m_ParamsDirty = true;
}

void Texture::SetWrapMode(TextureWrapMode w)
{
    m_Wrap = w;
    NoteChange();
    m_ParamsDirty = true;
}

Core::Color32 Texture::GetPixel32(int x, int y) const
{
    DecodePending();
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) {
        return {0, 0, 0, 0};
    }
    return m_Pixels[static_cast<size_t>(y) * m_Width + x];
}

void Texture::SetPixel(int x, int y, Core::Color c)
{
    SetPixel32(x, y, Core::Color32::FromColor(c));
}

bool Texture::IsOpaque() const
{
    if (m_Opaque < 0) {
        DecodePending();
        const bool full = !m_Pixels.empty() && m_Pixels.size() == static_cast<size_t>(m_Width) * m_Height;
        m_Opaque =
            full && std::all_of(m_Pixels.begin(), m_Pixels.end(), [](const Core::Color32& c) { return c.a == 255; })
                ? 1
                : 0;
    }
    return m_Opaque == 1;
}

void Texture::SetPixel32(int x, int y, Core::Color32 c)
{
    DecodePending();
    m_SourceFile.clear();
    if (x >= 0 && y >= 0 && x < m_Width && y < m_Height) {
        m_Pixels[static_cast<size_t>(y) * m_Width + x] = c;
        m_Opaque = -1;
    }
}

void Texture::SetPixels32(std::vector<Core::Color32> pixels)
{
    DecodePending();
    m_SourceFile.clear();
    pixels.resize(m_Pixels.size());
    m_Pixels = std::move(pixels);
    m_Opaque = -1;
}

void Texture::ReadPixels(Core::Rect source, int destX, int destY)
{
    const int sx = static_cast<int>(source.x);
    const int sy = static_cast<int>(source.y);
    const int w = std::min(static_cast<int>(source.width), m_Width - destX);
    const int h = std::min(static_cast<int>(source.height), m_Height - destY);
    if (w <= 0 || h <= 0 || destX < 0 || destY < 0) {
        return;
    }
    DecodePending();
    m_SourceFile.clear();
    // Reads what is drawn so far, held-back drawing included.
    RetainedSpan::Flush();
    RenderTexture::BindActiveForReading();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (destX == 0 && w == m_Width) {
        // Whole rows land where they are read: no copy of the block.
        glReadPixels(sx, sy, w, h, GL_RGBA, GL_UNSIGNED_BYTE, &m_Pixels[static_cast<size_t>(destY) * m_Width]);
    } else {
        std::vector<Core::Color32> block(static_cast<size_t>(w) * h);
        glReadPixels(sx, sy, w, h, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
        for (int y = 0; y < h; ++y) {
            std::copy_n(&block[static_cast<size_t>(y) * w], w,
                        &m_Pixels[static_cast<size_t>(destY + y) * m_Width + destX]);
        }
    }
    m_Opaque = -1;
}

bool Texture::SaveAsPNG(const std::string& path) const
{
    DecodePending();
    return SavePixelsAsPNG(m_Pixels, m_Width, m_Height, path);
}

void Texture::NoteChange()
{
    RetainedSpan::WillChange(this);
    ++m_Revision;
}

void Texture::UploadParameters()
{
    const GLint filter = m_Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = m_Wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    m_ParamsDirty = false;
}

unsigned int Texture::NativeHandle()
{
    // Pixels let go of after their upload are not needed to draw.
    if (!m_OnGpu) {
        DecodePending();
    }
    if (m_Id == 0) {
        // A picture needed again after its copy was let go of is needed for good.
        m_StaysOnGpu = m_LeftGpu;
        glGenTextures(1, &m_Id);
        m_Dirty = true;
        m_ParamsDirty = true;
    }
    if (m_Dirty || m_ParamsDirty) {
        glBindTexture(GL_TEXTURE_2D, m_Id);
        if (m_Dirty) {
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
            m_Visible = VisibleTexCoords(m_Pixels, m_Width, m_Height);
            m_Dirty = false;
            ReleaseUploadedPixels();
        }
        if (m_ParamsDirty) {
            UploadParameters();
        }
    }
    return m_Id;
}

bool Texture::ReleaseGpuCopy()
{
    if (m_Id == 0 || m_SourceFile.empty() || m_StaysOnGpu || !HasGlContext()) {
        return false;
    }
    // Held-back draws that read it are made while the copy is there.
    RetainedSpan::WillChange(this);
    glDeleteTextures(1, &m_Id);
    m_Id = 0;
    m_LeftGpu = true;
    // The next draw decodes the pixels from the file, unless they are still here.
    m_OnGpu = false;
    m_Dirty = true;
    ReturnMemoryOfLargePicture(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height));
    return true;
}

bool SavePixelsAsPNG(const std::vector<Core::Color32>& pixels, int width, int height, const std::string& path)
{
    if (pixels.size() < static_cast<size_t>(width) * height) {
        return false;
    }
    // Our rows run bottom-up; PNG rows top-down.
    std::vector<Core::Color32> flipped(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&pixels[static_cast<size_t>(height - 1 - y) * width], width,
                    &flipped[static_cast<size_t>(y) * width]);
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(flipped.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        Core::LogError(std::string("PNG could not be made: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        Core::LogError("PNG could not be written to " + path);
    }
    return ok;
}

} // namespace Platform::Render
