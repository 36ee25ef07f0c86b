#pragma once
// A 2D RGBA8 texture. Pixels are addressed from the bottom-left corner (row 0 is
// the bottom row), as texture coordinates are. Textures loaded by resource path
// (PNG or SVG) are kept per path; textures made in code keep their pixels on the
// CPU side too, so they can be read (GetPixel) and changed (SetPixel, Apply).
// An SVG loaded by resource path whose root names its size in whole pixels is
// rasterised when its pixels are first needed (drawn, read or changed): loading
// a theme's pictures costs nothing for those a screen never shows. A picture read
// from a file and not changed since lets go of its CPU pixels once they are on
// the GPU, and decodes them again from its file if they are read or changed.

#include "platform/core/Color.h"
#include "platform/core/Rect.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Render {

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Clamp, Repeat };

// A box of texture coordinates; a side nothing bounds lies at infinity.
struct TexCoordBox {
    float uMin = -std::numeric_limits<float>::infinity();
    float vMin = -std::numeric_limits<float>::infinity();
    float uMax = std::numeric_limits<float>::infinity();
    float vMax = std::numeric_limits<float>::infinity();
};

class Texture {
public:
    // An RGBA8 texture of the size, transparent black, point filtered, clamped.
    Texture(int width, int height, FilterMode filter = FilterMode::Point);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The texture of a resource path, loaded once and then shared; none (and the
    // log line "Texture not found: <path>") when no file serves the path.
    static std::shared_ptr<Texture> Load(const std::string& resourcePath);
    // The textures of every picture directly under a resource folder, in name order.
    static std::vector<std::shared_ptr<Texture>> LoadAll(const std::string& folderPath);
    // A texture from an image file (PNG, SVG, ...); none when it cannot be read.
    static std::shared_ptr<Texture> LoadFile(const std::string& filePath);
    static std::shared_ptr<Texture> Create(int width, int height, FilterMode filter = FilterMode::Point)
    {
        return std::make_shared<Texture>(width, height, filter);
    }
    // 1 x 1 textures used where a shader samples a texture that was not given.
    static std::shared_ptr<Texture> White();
    static std::shared_ptr<Texture> Black();
    // Forgets the per-path cache (tests).
    static void ClearCache();

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    const std::string& name() const { return m_Name; }
    void SetName(std::string n) { m_Name = std::move(n); }

    FilterMode filterMode() const { return m_Filter; }
    void SetFilterMode(FilterMode f);
    TextureWrapMode wrapMode() const { return m_Wrap; }
    void SetWrapMode(TextureWrapMode w);

    // CPU-side pixels; out-of-range reads give transparent black.
    virtual Core::Color32 GetPixel32(int x, int y) const;
    Core::Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Core::Color c);
    void SetPixel32(int x, int y, Core::Color32 c);
    void SetPixels32(std::vector<Core::Color32> pixels); // width * height, bottom row first
    const std::vector<Core::Color32>& GetPixels32() const
    {
        DecodePending();
        return m_Pixels;
    }
    // False while an SVG waits for its first use, and while a picture's pixels,
    // let go of after their upload, wait to be read again.
    bool decoded() const { return m_PendingFile.empty(); }
    // Uploads the CPU pixels to the GPU.
    void Apply()
    {
        DecodePending();
        NoteChange();
        m_Dirty = true;
        m_Opaque = -1;
    }
    // Changes with every Apply and every change of the filter or wrap mode: what
    // was drawn from this texture under one revision looks the same under it.
    unsigned revision() const { return m_Revision; }
    // Whether every CPU pixel has full alpha: such a texture may be drawn without
    // blending. Found once, again after a change of the pixels.
    bool IsOpaque() const;

    // The texture coordinates outside of which every texel a sample can reach
    // is fully transparent in the GPU copy: the whole plane when not known (not
    // uploaded yet, a render target), an empty box when no texel shows.
    const TexCoordBox& visibleTexCoords() const { return m_Visible; }

    // Copies a rect of the active render target (bottom-left origin, in pixels)
    // into this texture's CPU pixels at (destX, destY); Apply uploads them.
    void ReadPixels(Core::Rect source, int destX, int destY);

    // Writes the pixels as a PNG file; false (with a log line) on failure.
    virtual bool SaveAsPNG(const std::string& path) const;

    // GL name, uploading first when needed. For the drawing code of the platform.
    virtual unsigned int NativeHandle();
    // Lets go of the GPU copy of a picture read from a file and not changed since,
    // for an owner that keeps what it drew from it: a later draw decodes the file
    // and uploads it again, and the copy then stays. False (nothing changes) for
    // any other texture, and for one drawn again after such a release.
    bool ReleaseGpuCopy();

protected:
    // Before the GPU copy changes: a drawing held back for later must not see
    // it. Moves the revision on.
    void NoteChange();
    void UploadParameters();
    // Decodes the picture this texture waits for, if any.
    void DecodePending() const;
    // A bilinear texture of that size whose pixels are yet to be given.
    static std::shared_ptr<Texture> WithoutPixels(int width, int height);
    // After an upload: the pixels of an unchanged picture are its file's again.
    void ReleaseUploadedPixels();
    // The pixels read back from the GPU copy; false where there is none to read.
    bool ReadGpuCopy();
    int m_Width;
    int m_Height;
    FilterMode m_Filter;
    TextureWrapMode m_Wrap = TextureWrapMode::Clamp;
    std::string m_Name;
    std::vector<Core::Color32> m_Pixels;
    unsigned int m_Id = 0;
    mutable int m_Opaque = -1;
    TexCoordBox m_Visible;
    bool m_Dirty = true;
    bool m_ParamsDirty = true;
    unsigned m_Revision = 0;
    std::string m_PendingFile; // the picture whose pixels are not decoded yet
    std::string m_SourceFile;  // the file the pixels are decoded from; empty once changed
    bool m_OnGpu = false;      // the pending decode gives back what the GPU already holds
    bool m_LeftGpu = false;    // the GPU copy was let go of once
    bool m_StaysOnGpu = false; // drawn again after that: the copy is kept from then on
};

// Saves RGBA pixels (bottom row first) as PNG; used by every screenshot path.
bool SavePixelsAsPNG(const std::vector<Core::Color32>& pixels, int width, int height, const std::string& path);

} // namespace Platform::Render
