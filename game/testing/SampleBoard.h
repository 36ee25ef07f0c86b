#pragma once
// Test support: a sample board (a point, a segment, a line, a circle, a length and
// a right-angle marker) drawn in one look on the board scene and read back in
// pixels: the backdrop and the points from the GUI pass, lines, circles, lengths
// and angle markers from the mesh camera. The element and skin tests share it.

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/skins/SkinBackGroundBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/BoardScene.h"
#include "game/testing/HueShift.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::Testing {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Display::ShapeManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color32;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using Platform::Render::RenderTexture;
using State = ElementBase::State;

constexpr int kW = 320;
constexpr int kH = 240;

struct Board {
    std::shared_ptr<ElementPoint> point;
    std::shared_ptr<ElementLineSegment> segment;
    std::shared_ptr<ElementLine> line;
    std::shared_ptr<ElementCircle> circle;
    std::shared_ptr<ElementLength> length;
    std::shared_ptr<ElementAngleRight> angle;

    std::vector<ElementBase*> All() const
    {
        return {point.get(), segment.get(), line.get(), circle.get(), length.get(), angle.get()};
    }
};

// What one look shows at the sample places, and the angle marker's own material
// (its group's hue shift).
struct Picture {
    Color32 sky, point, segment, line, circle, length, angle, empty;
    std::shared_ptr<Platform::Render::Material> angleMaterial;
};

class SampleBoardFixture : public BoardSceneTest {
protected:
    static void Reset() { ResetGameState(); }
    void Scene() { BoardScene(kW, kH, true); }

    static Board MakeBoard()
    {
        Board b;
        b.point = ElementBase::Make<ElementPoint>(Vector2{160, 640}, State::Constructed);
        b.point->SetMinimized(false);
        b.segment = ElementBase::Make<ElementLineSegment>(Vector2{300, 200}, Vector2{700, 200}, State::Constructed);
        b.line = ElementBase::Make<ElementLine>(Vector2{100, 300}, Vector2{200, 300}, State::Target);
        b.circle = ElementBase::Make<ElementCircle>(Vector2{512, 480}, Vector2{612, 480}, State::TargetComplete);
        b.length = ElementBase::Make<ElementLength>(Vector2{700, 650}, Vector2{950, 650}, State::Starter, false);
        b.angle = ElementBase::Make<ElementAngleRight>(Vector2{820, 380}, Vector2{980, 380}, Vector2{820, 220},
                                                       State::Constructed);
        return b;
    }

    static Color32 At(const std::shared_ptr<RenderTexture>& t, Vector2 board)
    {
        return t->GetPixel32(static_cast<int>(board.x * kW / 1024.0f),
                             kH - 1 - static_cast<int>(board.y * kH / 768.0f));
    }

    // The colour most pixels of a board rect show, black aside: the angle marker's
    // polygon is thin, and its brightest pixels take in some of its darker stroke
    // through the picture's filtering.
    static Color32 MostSeen(const std::shared_ptr<RenderTexture>& t, Vector2 from, Vector2 to)
    {
        std::map<std::uint32_t, int> seen;
        for (float x = from.x; x <= to.x; x += 3.2f) {
            for (float y = from.y; y <= to.y; y += 3.2f) {
                const Color32 c = At(t, {x, y});
                if (c.r + c.g + c.b > 0) {
                    ++seen[(std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b];
                }
            }
        }
        const auto most = std::max_element(seen.begin(), seen.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        if (most == seen.end()) {
            return {0, 0, 0, 255};
        }
        const std::uint32_t rgb = most->first;
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
    }

    // The brightest pixel of a board rect: the middle of a ribbon under a few pixels wide.
    static Color32 Brightest(const std::shared_ptr<RenderTexture>& t, Vector2 from, Vector2 to)
    {
        Color32 best{0, 0, 0, 0};
        for (float x = from.x; x <= to.x; x += 3.2f) {
            for (float y = from.y; y <= to.y; y += 3.2f) {
                const Color32 c = At(t, {x, y});
                if (c.r + c.g + c.b > best.r + best.g + best.b) {
                    best = c;
                }
            }
        }
        return best;
    }

    static std::shared_ptr<Platform::Render::Material> AngleMaterial(const ElementBase& angle)
    {
        const auto mesh = angle.m_SkinBase ? angle.m_SkinBase->GetMeshBehaviour() : nullptr;
        return mesh ? mesh->GetMeshMaterial() : nullptr;
    }

    // One board in the look that `chooseLook` selects on the level: the GUI pass
    // into one picture, the meshes into another. With the environment variable
    // `pictureVariable` naming a folder, both are saved there as <name>-gui.png
    // and <name>-meshes.png.
    Picture Show(const std::function<void(LevelController&)>& chooseLook, const char* pictureVariable,
                 const std::string& name)
    {
        Reset();
        Scene();
        LevelController level;
        level.level = std::make_shared<Mirabon::Zovudedu::Core::Levels::Level>();
        chooseLook(level);
        Board board = MakeBoard();

        auto gui = RenderTexture::Create(kW, kH, 0, Platform::Render::FilterMode::Point);
        auto meshes = RenderTexture::Create(kW, kH, 0, Platform::Render::FilterMode::Point);
        for (int frame = 0; frame < 3; ++frame) {
            RenderTexture::SetActive(gui);
            SkinManager::Instance().GetSkinBackGround()->DrawBackGround();
            for (ElementBase* e : board.All()) {
                e->Draw();
                e->m_TimeStamp = Time::time() + 1.0f / 30.0f;
            }
            SkinManager::Instance().GetSkinBackGround()->DrawBackGroundMask();
            RenderTexture::SetActive(nullptr);
            loop->Step(1.0 / 30.0);
        }
        ShapeManager::Instance().DrawCollisionCam(meshes);
        if (const char* folder = std::getenv(pictureVariable)) {
            gui->SaveAsPNG(std::string(folder) + "/" + name + "-gui.png");
            meshes->SaveAsPNG(std::string(folder) + "/" + name + "-meshes.png");
        }

        const Vector2 onCircle{612, 480};
        return Picture{At(gui, {512, 60}),
                       At(gui, {160, 640}),
                       At(meshes, {500, 200}),
                       At(meshes, {500, 300}),
                       At(meshes, onCircle),
                       At(meshes, {820, 650}),
                       MostSeen(meshes, {820, 370}, {900, 420}),
                       At(meshes, {300, 600}),
                       AngleMaterial(*board.angle)};
    }
};

inline int Sum(Color32 c)
{
    return c.r + c.g + c.b;
}

// What the sample places show of the branch ribbons and the length: the middle
// of the leafy branch's row "#6d8b3a" (built and completed lines), the dark
// middle stripe "#5d4037" of the dead branch (targets) and the middle stripe
// "#c4944f" of the length's ribbon "Skin/Night/snakes/grisRuban".
inline constexpr Color32 kLeafyBranch = Platform::Testing::Hex("#6d8b3a");
inline constexpr Color32 kDeadBranch = Platform::Testing::Hex("#5d4037");
inline constexpr Color32 kLengthStripe = Platform::Testing::Hex("#c4944f");

// The lines' ribbons are under two pixels wide on this picture, so their pixel
// takes in up to an eighth of the black beside them: 20 per channel (an eighth of
// the leafy branch's 139 of green, and the filtering). The length is wider: 4.
// By default the branch looks: leafy when built or completed, dead on a target.
inline void ExpectBranchesAndLength(const std::string& look, const Picture& p, Color32 segment = kLeafyBranch,
                                    Color32 line = kDeadBranch, Color32 circle = kLeafyBranch)
{
    using Platform::Testing::RgbNear;
    EXPECT_TRUE(RgbNear(p.segment, segment, 20)) << look << " built segment";
    EXPECT_TRUE(RgbNear(p.line, line, 20)) << look << " target line";
    EXPECT_TRUE(RgbNear(p.circle, circle, 20)) << look << " completed circle";
    EXPECT_TRUE(RgbNear(p.length, kLengthStripe, 4)) << look << " starter length";
}

// What the right-angle marker shows most: the fill "#b8c4cc" at 0.55 of
// "Skin/Night/EltAngle/angle90Metal" through the group's hue shift, over the
// meshes' black. Within 4 per channel, for the picture's filtering and the
// shift's rounding.
inline constexpr int kAngleFillTolerance = 4;
inline Color32 AngleFill(const Picture& p)
{
    const Color32 fill = Platform::Testing::Hex("#b8c4cc");
    const Color32 texel{fill.r, fill.g, fill.b, 140};
    return Platform::Testing::Over(HueShifted(texel, *p.angleMaterial), {0, 0, 0, 255});
}

inline int Distance(Color32 a, Color32 b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace Mirabon::Zovudedu::Testing
