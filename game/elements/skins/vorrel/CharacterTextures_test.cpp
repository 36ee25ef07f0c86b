// The character pictures are drawn by scripts/generate-theme-pictures; every path
// the character skins load must serve a picture, eyes in the heads' square.
#include "game/foundation/drawing/GuiDrawingFixture.h"

#include "platform/render/Texture.h"
#include "platform/testing/PixelColour.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Platform::Render::Texture;

std::vector<std::string> CharacterPaths()
{
    std::vector<std::string> paths;
    for (const char* n :
         {"buisson", "champignon", "chataigne", "citron", "machoire", "oeil", "rouge", "scarabe", "trou"}) {
        for (const char* e : {"-malheureux", "-heureux", "-fantome"}) {
            const std::string head = std::string("Skin/Brisa/EltPnt/") + n + "/" + n + e;
            paths.push_back(head);
            paths.push_back(head + "Oeil");
        }
    }
    paths.emplace_back("Skin/Vorrel/EltPnt/FantomeGenerique");
    paths.emplace_back("Skin/Vorrel/EltPnt/FantomeGeneriqueOeil");
    return paths;
}

struct CharacterPictures : Mirabon::Zovudedu::Testing::GuiDrawingFixture {
    CharacterPictures() : GuiDrawingFixture(64) {}
};

TEST_F(CharacterPictures, AllFiftySixLoadAsSquaresAndHeadsAreOpaqueInTheMiddle)
{
    const auto paths = CharacterPaths();
    ASSERT_EQ(paths.size(), 56u);
    for (const auto& path : paths) {
        const auto t = Texture::Load(path);
        ASSERT_TRUE(t) << path;
        EXPECT_EQ(t->width(), t->height()) << path;
        EXPECT_EQ(t->width(), 64) << path;
        if (path.ends_with("Oeil")) {
            continue;
        }
        Platform::Render::Graphics::Blit(Texture::Black(), target);
        Platform::Gui::GUI::DrawTexture({0, 0, 64, 64}, t);
        // Drawn texel for pixel over black: the picture's own colour at the head's
        // middle at its own opacity (the ghosts are see-through), within 2 per channel.
        const auto own = t->GetPixel32(32, 64 - 1 - 38);
        EXPECT_GE(own.a, 128) << "a head or ghost at the middle: " << path;
        const auto over = [&](int c) { return static_cast<std::uint8_t>((c * own.a + 127) / 255); };
        EXPECT_TRUE(Platform::Testing::ColourNear(At(32, 38), {over(own.r), over(own.g), over(own.b), 255}, 2)) << path;
        EXPECT_EQ(At(0, 0).r + At(0, 0).g, 0) << "the corners stay clear: " << path;
    }
}

} // namespace
