/*
 * Checks that an SVG picture rasterized in bands matches the same picture rasterized in one go,
 * and that pictures which do not suit bands give an empty result. Backdrop supplies the same
 * shapes to both tests, while the attributes of the root element vary. The comparison lets pixels
 * on an edge differ but none inside a fill. The empty result matters to Texture::LoadFile, which
 * then decodes the file through SDL_image instead.
 */
#include "platform/render/SvgBands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

using namespace Platform::Render;

namespace {

// Flat fills, opacity and edges that cross every band's border, as the backdrops have.
std::string Backdrop(const std::string& rootSize)
{
    // The circle covers rows 56 to 184 and the thin rectangle 95.3 to 97.7, so shapes run over
    // many rows and some edges cover their pixels only in part.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootSize +
           "><rect width=\"1024\" height=\"768\" fill=\"#8fd3f4\"/>"
           "<circle cx=\"140\" cy=\"120\" r=\"64\" fill=\"#ffd54f\"/>"
           "<ellipse cx=\"620\" cy=\"300\" rx=\"390\" ry=\"234\" fill=\"#ffffff\" fill-opacity=\"0.6\"/>"
           "<path d=\"M0 700 L300 20 L1024 760 Z\" fill=\"#558b2f\" fill-opacity=\"0.8\"/>"
           "<rect x=\"10.5\" y=\"95.3\" width=\"500\" height=\"2.4\" fill=\"#0a1430\"/></svg>";
}

const std::string Plain = "width=\"1024\" height=\"768\" viewBox=\"0 0 1024 768\"";

TEST(SvgBands, BandedPictureIsTheWholeOneBarTheLastStepOfAnEdge)
{
    const std::string text = Backdrop(Plain);
    const auto banded = RasterizeSvgInBands(text);
    ASSERT_TRUE(banded.has_value());
    ASSERT_EQ(banded->width, 1024);
    ASSERT_EQ(banded->height, 768);
    const auto whole = RasterizeSvg(text);
    ASSERT_TRUE(whole.has_value());
    ASSERT_EQ(whole->pixels.size(), banded->pixels.size());
    // Inside each fill the pixels are the same; only pixels on an edge (next to
    // a pixel of another colour) may take a different share of coverage.
    const auto& w = whole->pixels;
    auto same = [](const Platform::Core::Color32& a, const Platform::Core::Color32& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    // `differing` counts every mismatch and must stay below 1024 * 768 / 50 = 15728; `inside`
    // counts those away from an edge and must be zero.
    int differing = 0;
    int inside = 0;
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            const size_t i = static_cast<size_t>(y) * 1024 + x;
            if (same(w[i], banded->pixels[i])) {
                continue;
            }
            ++differing;
            bool edge = false;
            // Neighbours are looked up in the whole picture alone, so a stray colour in the banded
            // one cannot excuse itself as an edge. The middle pixel equals itself and so never
            // counts.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < 1024 && ny < 768 &&
                        !same(w[static_cast<size_t>(ny) * 1024 + nx], w[i])) {
                        edge = true;
                    }
                }
            }
            inside += edge ? 0 : 1;
        }
    }
    EXPECT_EQ(inside, 0);
    // Edges are a small share of the picture.
    EXPECT_LT(differing, 1024 * 768 / 50);
}

TEST(SvgBands, PicturesBandsCannotShowDecodeWhole)
{
    // The first four cases keep the shapes and change only the root's attributes, so the refusal
    // can come from nothing else.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"scaled view", Backdrop("width=\"512\" height=\"384\" viewBox=\"0 0 1024 768\"")},
        {"offset view", Backdrop("width=\"1024\" height=\"768\" viewBox=\"10 0 1024 768\"")},
        {"no view box", Backdrop("width=\"1024\" height=\"768\"")},
        {"size in units", Backdrop("width=\"1024px\" height=\"768px\" viewBox=\"0 0 1024 768\"")},
        {"small", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
                  "<rect width=\"64\" height=\"64\" fill=\"#ff0000\"/></svg>"},
        {"no root", "<rect width=\"1024\" height=\"768\"/>"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(RasterizeSvgInBands(c.text).has_value()) << c.what;
    }
}

} // namespace
