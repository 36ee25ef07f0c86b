#include "platform/render/SvgBands.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <thread>

namespace Platform::Render {

namespace {

// Below this a picture decodes faster than threads start.
constexpr long MinBandedPixels = 256L * 256L;
constexpr int MinBandRows = 64;
constexpr int MaxBands = 8;

struct RootTag {
    std::size_t begin = 0;
    std::size_t end = 0;
    int width = 0;
    int height = 0;
};

// The value of name="..." inside the tag, and where it stands.
bool Attribute(const std::string& tag, const char* name, std::size_t& begin, std::size_t& end)
{
    const std::string key = std::string(" ") + name + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string::npos || tag.find(key, at + 1) != std::string::npos) {
        return false;
    }
    begin = at + key.size();
    end = tag.find('"', begin);
    return end != std::string::npos;
}

bool WholeNumber(const std::string& s, std::size_t begin, std::size_t end, int& value)
{
    const char* first = s.data() + begin;
    const char* last = s.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last && value > 0;
}

std::optional<RootTag> PlainRoot(const std::string& text)
{
    RootTag root;
    root.begin = text.find("<svg");
    if (root.begin == std::string::npos) {
        return std::nullopt;
    }
    root.end = text.find('>', root.begin);
    if (root.end == std::string::npos) {
        return std::nullopt;
    }
    const std::string tag = text.substr(root.begin, root.end - root.begin);
    std::size_t b = 0;
    std::size_t e = 0;
    if (!Attribute(tag, "width", b, e) || !WholeNumber(tag, b, e, root.width) || !Attribute(tag, "height", b, e) ||
        !WholeNumber(tag, b, e, root.height) || !Attribute(tag, "viewBox", b, e)) {
        return std::nullopt;
    }
    const std::string plainBox = "0 0 " + std::to_string(root.width) + " " + std::to_string(root.height);
    if (tag.compare(b, e - b, plainBox) != 0) {
        return std::nullopt;
    }
    return root;
}

// The picture's text with its root element showing rows [top, top + rows) only.
std::string BandText(const std::string& text, const RootTag& root, int top, int rows)
{
    std::string tag = text.substr(root.begin, root.end - root.begin);
    std::size_t b = 0;
    std::size_t e = 0;
    Attribute(tag, "viewBox", b, e);
    tag.replace(b, e - b, "0 " + std::to_string(top) + " " + std::to_string(root.width) + " " + std::to_string(rows));
    Attribute(tag, "height", b, e);
    tag.replace(b, e - b, std::to_string(rows));
    return text.substr(0, root.begin) + tag + text.substr(root.end);
}

// The surface with its bytes in R, G, B, A order, as Color32 keeps them: the
// decoder's own when it already is (SVG pictures are), else a converted copy.
// The surface given is freed either way.
SDL_Surface* InByteOrder(SDL_Surface* loaded)
{
    if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) {
        return loaded;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

// Writes the rows of an R, G, B, A surface, bottom row first, to `to` (w * h pixels).
void CopyRowsBottomUp(SDL_Surface* rgba, Core::Color32* to)
{
    static_assert(sizeof(Core::Color32) == 4, "a pixel is its four bytes");
    const auto width = static_cast<size_t>(rgba->w);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(to + static_cast<size_t>(rgba->h - 1 - y) * width, row, width * 4);
    }
    SDL_UnlockSurface(rgba);
}

// The picture of `text` as a surface, decoded on this thread; none when it does
// not read or holds no picture.
SDL_Surface* DecodeSurface(const std::string& text)
{
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    if (!rw) {
        return nullptr;
    }
    SDL_Surface* loaded = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    // Text without a picture in it reads as an empty one.
    if (loaded && (loaded->w <= 0 || loaded->h <= 0)) {
        SDL_FreeSurface(loaded);
        return nullptr;
    }
    return loaded ? InByteOrder(loaded) : nullptr;
}

// Writes one band's rows in their place in the picture; false when it does not read.
bool DecodeBand(const std::string& text, int top, int rows, SvgPixels& out)
{
    SDL_Surface* band = DecodeSurface(text);
    if (!band) {
        return false;
    }
    const bool fits = band->w == out.width && band->h == rows;
    if (fits) {
        // Bottom-up rows: the picture's top band is the end of its pixels.
        CopyRowsBottomUp(band, out.pixels.data() + static_cast<std::ptrdiff_t>(out.height - top - rows) * out.width);
    }
    SDL_FreeSurface(band);
    return fits;
}

} // namespace

std::optional<SvgPixels> TakeSurfacePixels(SDL_Surface* loaded)
{
    SDL_Surface* rgba = InByteOrder(loaded);
    if (!rgba) {
        return std::nullopt;
    }
    SvgPixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    CopyRowsBottomUp(rgba, out.pixels.data());
    SDL_FreeSurface(rgba);
    return out;
}

std::optional<SvgPixels> RasterizeSvg(const std::string& text)
{
    SDL_Surface* loaded = DecodeSurface(text);
    if (!loaded) {
        return std::nullopt;
    }
    return TakeSurfacePixels(loaded);
}

std::optional<SvgPixels> RasterizeSvgInBands(const std::string& text)
{
    const std::optional<RootTag> root = PlainRoot(text);
    if (!root || static_cast<long>(root->width) * root->height < MinBandedPixels) {
        return std::nullopt;
    }
    const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    const int bands = std::min({MaxBands, cores, root->height / MinBandRows});
    if (bands < 2) {
        return std::nullopt;
    }
    SvgPixels out;
    out.width = root->width;
    out.height = root->height;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    const int rowsPerBand = (out.height + bands - 1) / bands;
    std::vector<char> read(static_cast<size_t>(bands), 0);
    {
        std::vector<std::jthread> workers;
        workers.reserve(static_cast<size_t>(bands));
        for (int i = 0; i < bands; ++i) {
            const int top = i * rowsPerBand;
            const int rows = std::min(rowsPerBand, out.height - top);
            workers.emplace_back([&, i, top, rows] {
                read[static_cast<size_t>(i)] = DecodeBand(BandText(text, *root, top, rows), top, rows, out) ? 1 : 0;
            });
        }
    }
    if (std::find(read.begin(), read.end(), 0) != read.end()) {
        return std::nullopt;
    }
    return out;
}

} // namespace Platform::Render
