// The character pictures are drawn by scripts/generate-theme-pictures; every path
// the character skins load must serve a picture, eyes in the heads' square.
#include "game/foundation/drawing/GuiDrawingFixture.h"

#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Render::Texture;

std::vector<std::string> CharacterPaths()
{
    std::vector<std::string> paths;
    for (const char* n : {"buisson", "champignon", "chataigne", "citron", "machoire", "oeil", "rouge", "scarabe",
                          "trou"}) {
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
        const auto middle = At(32, 38);
        EXPECT_GT(middle.r + middle.g + middle.b, 60) << "something drawn at the head's middle: " << path;
        EXPECT_EQ(At(0, 0).r + At(0, 0).g, 0) << "the corners stay clear: " << path;
    }
}

} // namespace
