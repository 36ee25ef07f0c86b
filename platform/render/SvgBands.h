#pragma once
// A large SVG picture rasterised on several threads, one horizontal band each:
// a band is the same picture seen through a viewBox one band high, so its pixels
// are the whole picture's, but for the last step of an edge's coverage now and
// then (the band's offset is added before the edge is sampled).

#include "platform/core/Color.h"

#include <optional>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Platform::Render {

struct SvgPixels {
    int width = 0;
    int height = 0;
    // Rows bottom-up, as textures keep them.
    std::vector<Core::Color32> pixels;
};

// The pixels of a decoded image, rows turned bottom-up; the surface is freed.
// None when it cannot be converted.
std::optional<SvgPixels> TakeSurfacePixels(SDL_Surface* loaded);

// The picture of `text` decoded whole, on this thread; none when it does not read.
std::optional<SvgPixels> RasterizeSvg(const std::string& text);

// The picture of `text` in bands, when its root element names its size plainly
// (width="W" height="H" viewBox="0 0 W H") and it is large enough to gain from
// bands; none otherwise, or when a band does not read (the caller decodes it whole).
std::optional<SvgPixels> RasterizeSvgInBands(const std::string& text);

} // namespace Platform::Render
