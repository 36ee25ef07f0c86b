/*
 * Checks the mesh manager against a live scene: meshes and cameras are made through its public
 * calls, the picking camera renders into a small texture, and single pixels are read back. The
 * fixture sets up a 320 by 240 board scene without the mesh cameras, and its helpers fill the
 * picture with a known colour, map board points to pixels and build a red segment. Destruction
 * takes effect at the end of a frame, so tests that count objects after a Destroy step the loop
 * first. The cameras and the debug switch are class-wide, so the order of calls within a test
 * matters.
 */
#include "game/construction/display/drawing/ShapeManager.h"

#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/skins/SkinLengthBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/elements/skins/fx/SkinLineWisplet.h"
#include "game/elements/skins/fx/SkinMeshEltBaseBehaviour.h"
#include "game/foundation/actions/ActionManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"
#include "game/proofs/effects/highlights/ActionDecreaseEltOpacity.h"
#include "game/testing/BoardScene.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/PixelColour.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace {

using Mirabon::Zovudedu::Actions::ActionDecreaseEltOpacity;
using Mirabon::Zovudedu::Core::Display::ShapeManager;
using Mirabon::Zovudedu::Core::Elements::ElementBase;
using Mirabon::Zovudedu::Core::Elements::ElementLineSegment;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinEltBase;
using Mirabon::Zovudedu::Skins::SkinLengthBase;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color32;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using Platform::Render::RenderTexture;
using Platform::Testing::RgbNear;
using State = ElementBase::State;

// The board measures 1024 by 768 units, so a unit is 0.3125 pixels both ways (320 / 1024 and 240 /
// 768) and one pixel covers 3.2 units.
constexpr int kW = 320;
constexpr int kH = 240;
// The picture's fills and the test segments' flat red material, read back exactly.
constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};

class Meshes : public Mirabon::Zovudedu::Testing::BoardSceneTest {
protected:
    void SetUp() override
    {
        BoardSceneTest::SetUp();
        // The mesh cameras are what these tests make and break.
        BoardScene(kW, kH, false);
        picture = RenderTexture::Create(kW, kH, 0, Platform::Render::FilterMode::Point);
    }
    // Counts inactive objects too, since the cameras are kept inactive, and leaves out destroyed
    // ones that the world still lists.
    static int CountNamed(const std::string& name)
    {
        int n = 0;
        for (const auto& o : World::Instance().Objects()) {
            n += !o->IsDestroyed() && o->name() == name ? 1 : 0;
        }
        return n;
    }
    // Board units to the picture's pixels (y up), at zoom 1.
    Color32 Board(Vector2 b) const
    {
        // Board y grows downward and the picture's upward, hence the flip. Board (612, 384) scales
        // to 191.25 and 120, so the pixel read is x 191 and y 240 - 1 - 120 = 119.
        return picture->GetPixel32(static_cast<int>(b.x * kW / 1024.0f), kH - 1 - static_cast<int>(b.y * kH / 768.0f));
    }
    void Fill(Platform::Core::Color c)
    {
        // One texel stretched over the whole picture. Apply comes before the blit so that the
        // written pixel is what gets copied.
        auto t = Platform::Render::Texture::Create(1, 1);
        t->SetPixel(0, 0, c);
        t->Apply();
        Platform::Render::Graphics::Blit(t, picture);
    }
    std::shared_ptr<ElementLineSegment> RedSegment(Vector2 a, Vector2 b, State state = State::Starter)
    {
        auto seg = ElementBase::Make<ElementLineSegment>(a, b, state);
        auto red = std::make_shared<Platform::Render::Material>("Flat/Color");
        red->SetColor({1, 0, 0, 1});
        seg->GetSkinLine()->SetMaterial(red);
        seg->m_TimeStamp = Time::time();
        return seg;
    }

    std::shared_ptr<RenderTexture> picture;
};

TEST_F(Meshes, InitSceneTwiceReusesBothCameras)
{
    ShapeManager& m = ShapeManager::Instance();
    m.InitScene();
    ASSERT_TRUE(ShapeManager::m_MeshCam && ShapeManager::m_CollisionCam);
    const auto mesh = ShapeManager::m_MeshCam;
    const auto collision = ShapeManager::m_CollisionCam;
    EXPECT_FALSE(collision->gameObject()->activeSelf()) << "rendered on demand only";
    EXPECT_FALSE(mesh->gameObject()->activeSelf());
    EXPECT_TRUE(collision->SeesLayer(ShapeManager::kMeshLayer));
    EXPECT_FALSE(collision->SeesLayer(0));
    m.InitScene();
    EXPECT_EQ(ShapeManager::m_MeshCam, mesh);
    EXPECT_EQ(ShapeManager::m_CollisionCam, collision);
    EXPECT_EQ(CountNamed("CamCollision"), 1);
    EXPECT_EQ(CountNamed("CamMesh(Clone)"), 1);
}

TEST_F(Meshes, CamerasLostWithTheirSceneAreMadeAgain)
{
    ShapeManager& m = ShapeManager::Instance();
    m.InitScene();
    // The manager still holds both pointers after this, non-null but dead, so the second InitScene
    // must judge them by the objects' state.
    World::Destroy(ShapeManager::m_CollisionCam->gameObject());
    World::Destroy(ShapeManager::m_MeshCam->gameObject());
    loop->Step(1.0 / 30.0);
    m.InitScene();
    ASSERT_TRUE(ShapeManager::m_CollisionCam && ShapeManager::m_MeshCam);
    EXPECT_FALSE(ShapeManager::m_CollisionCam->gameObject()->IsDestroyed()) << "picking would stay dead otherwise";
    EXPECT_EQ(CountNamed("CamCollision"), 1);
    EXPECT_EQ(CountNamed("CamMesh(Clone)"), 1);
}

TEST_F(Meshes, AfterKillNothingIsRenderedUntilTheNextInitScene)
{
    ShapeManager& m = ShapeManager::Instance();
    m.InitScene();
    m.Kill();
    EXPECT_FALSE(ShapeManager::m_MeshCam || ShapeManager::m_CollisionCam);
    // White is a colour the picking camera does not clear to, so an unwanted render would show as
    // black here.
    Fill({1, 1, 1, 1});
    m.Draw();
    m.DrawCollisionCam(picture);
    EXPECT_TRUE(RgbNear(picture->GetPixel32(5, 5), kWhite, 0)) << "no camera drew into the picture";
    loop->Step(1.0 / 30.0);
    EXPECT_EQ(CountNamed("CamCollision"), 0);

    m.InitScene();
    m.DrawCollisionCam(picture);
    EXPECT_TRUE(RgbNear(picture->GetPixel32(5, 5), kBlack, 0)) << "cleared to black";
    EXPECT_EQ(ShapeManager::m_CollisionCam->targetTexture(), nullptr) << "pointed back at the screen";
    EXPECT_EQ(CountNamed("CamCollision"), 1);
    EXPECT_EQ(CountNamed("CamMesh(Clone)"), 1);

    // Torn down and set up again within one frame: the dying cameras are not reused.
    m.Kill();
    // No frame step separates Kill from this InitScene: a lookup by name could still find the old
    // mesh camera if Kill had not blanked its name. The step afterwards lets the old objects go,
    // and the counts show that one of each is left.
    m.InitScene();
    ASSERT_TRUE(ShapeManager::m_MeshCam && ShapeManager::m_CollisionCam);
    EXPECT_FALSE(ShapeManager::m_MeshCam->gameObject()->IsDestroyed());
    EXPECT_FALSE(ShapeManager::m_CollisionCam->gameObject()->IsDestroyed());
    loop->Step(1.0 / 30.0);
    EXPECT_EQ(CountNamed("CamCollision"), 1);
    EXPECT_EQ(CountNamed("CamMesh(Clone)"), 1);
}

TEST_F(Meshes, TheRibbonIsInThePickingPictureWhereTheBoardShowsItAlsoUnderZoom)
{
    // The base look keeps the segment's own red material whatever its state.
    SkinManager::Instance().SetStyle("Default");
    ShapeManager& m = ShapeManager::Instance();
    m.InitScene();
    auto seg = RedSegment({612, 284}, {612, 484});
    // Drawing the segment is what makes its ribbon here; nothing in this test calls
    // CreateRibbonMeshFromSkin.
    seg->Draw();
    auto ribbon = m.m_ObjRoot->transform().Find(seg->m_ID);
    ASSERT_NE(ribbon, nullptr) << "named by the element's id, under the root";
    EXPECT_EQ(ribbon->gameObject()->layer(), ShapeManager::kMeshLayer);
    loop->Step(1.0 / 30.0); // the mesh component takes the skin's material
    seg->m_TimeStamp = Time::time();

    m.DrawCollisionCam(picture);
    // The segment runs from y 284 to 484 at x 612. The three probes are its middle, a point 34
    // units before its start, and a point 28 units to the side.
    EXPECT_TRUE(RgbNear(Board({612, 384}), kRed, 0));
    EXPECT_TRUE(RgbNear(Board({612, 250}), kBlack, 0)) << "beyond the segment's end";
    EXPECT_TRUE(RgbNear(Board({640, 384}), kBlack, 0)) << "beyond the ribbon's half-width";

    // Zoom 2 about the screen's centre: the segment moves out to x = 712.
    GUIUtility::zoomFactor = 2.0f;
    // x 612 lies 100 units right of the centre 512, so zoom 2 puts it at 512 + 2 * 100 = 712 and
    // empties the old place.
    GUIUtility::zoomPosition = {512, 384};
    m.Update();
    Fill({0, 0, 0, 1});
    m.DrawCollisionCam(picture);
    EXPECT_TRUE(RgbNear(Board({712, 384}), kRed, 0));
    EXPECT_TRUE(RgbNear(Board({612, 384}), kBlack, 0));
    // The GUI's own mapping must agree with the root's transform: a finger placed on the drawn
    // line then picks the line's mesh.
    const Vector2 shown = GUIUtility::AdaptRealToStd(Vector2{612, 384});
    EXPECT_TRUE(RgbNear(Board(shown), kRed, 0)) << "where the GUI pass draws the board";
}

TEST_F(Meshes, TheFeedbackLineShowsValidAndInvalidStrokesInTheirOwnLooks)
{
    ShapeManager& m = ShapeManager::Instance();
    m.InitScene();
    auto line = std::make_shared<Mirabon::Zovudedu::Skins::Fx::SkinLineWisplet>();
    ASSERT_TRUE(m.CreateRibbonMeshFromSkin(line));
    line->SetPoints({300, 384}, {700, 384});
    line->SetVisible(true);

    struct Look {
        bool valid;
        bool yellow;
    };
    // The middle of the stroke is the pictures' core stripe (0.9 opaque) over their
    // halo (0.35 opaque), blended over black: #c8e6ff over #7fb8ff for an invalid
    // stroke, #fff4b0 over #ffc400 for a valid one. Within 10 per channel for the
    // ribbon's filtering.
    const Color32 blueCore{184, 213, 238, 255};
    // Red of the valid look: the halo gives 255 * 0.35 = 89, and the core over it 255 * 0.9 + 89 *
    // 0.1 = 238. Blue is 176 * 0.9 = 158, as the halo has none.
    const Color32 yellowCore{238, 227, 158, 255};
    // Invalid comes again after valid, so a look that sticks after the first change is caught as
    // well.
    for (const Look look : {Look{false, false}, Look{true, true}, Look{false, false}}) {
        line->SetStateValid(look.valid);
        loop->Step(1.0 / 30.0);
        Fill({0, 0, 0, 1});
        m.DrawCollisionCam(picture);
        const Color32 p = Board({500, 384});
        EXPECT_TRUE(Platform::Testing::ColourNear(p, look.yellow ? yellowCore : blueCore, 10))
            << "valid " << look.valid;
        EXPECT_EQ(p.r > p.b, look.yellow) << "valid " << look.valid << ": " << int(p.r) << " " << int(p.b);
        EXPECT_TRUE(RgbNear(Board({500, 420}), kBlack, 0)) << "nothing off the stroke";
    }

    line->SetVisible(false);
    loop->Step(1.0 / 30.0);
    Fill({0, 0, 0, 1});
    m.DrawCollisionCam(picture);
    EXPECT_TRUE(RgbNear(Board({500, 384}), kBlack, 0)) << "a hidden feedback line is not drawn";
}

TEST_F(Meshes, DebugSwitchHidesAndShowsTheMeshesAndNeedsTheRoot)
{
    // Called before Instance, when there is no manager at all, so the switch must keep its
    // starting value.
    ShapeManager::DebugDrawMesh();
    EXPECT_TRUE(ShapeManager::m_DebugDrawMesh) << "nothing before the root exists";
    ShapeManager& m = ShapeManager::Instance();
    ShapeManager::DebugDrawMesh();
    EXPECT_FALSE(m.m_ObjRoot->activeSelf());
    ShapeManager::DebugDrawMesh();
    EXPECT_TRUE(m.m_ObjRoot->activeSelf());
}

TEST_F(Meshes, AShapeMeshNeedsASkinWithAnElement)
{
    ShapeManager& m = ShapeManager::Instance();
    // Counted after Instance, which makes the root; from here on a refused mesh must add no
    // object.
    const size_t before = World::Instance().Objects().size();
    const std::vector<Vector2> outline = {{0, 0}, {10, 0}, {0, 10}};
    EXPECT_EQ(m.CreateShapeMeshFromSkin(std::make_shared<SkinEltBase>(), outline, {}, {0, 0}), nullptr);
    EXPECT_EQ(m.CreateShapeMeshFromSkin(nullptr, outline, {}, {0, 0}), nullptr);
    EXPECT_EQ(World::Instance().Objects().size(), before);
}

TEST_F(Meshes, AShapeMeshSitsAtItsReferenceWithItsSkinBound)
{
    ShapeManager& m = ShapeManager::Instance();
    auto seg = RedSegment({0, 0}, {10, 0});
    seg->SetID("ElementLineSegment3");
    // The first corner is the reference itself, so the object lands 612 - 512 = 100 units right of
    // the centre: 100 * 320 / 1024 = 31.25 in scene units.
    auto object = m.CreateShapeMeshFromSkin(seg->m_SkinBase, {{612, 384}, {652, 384}, {612, 344}}, {}, {612, 384});
    ASSERT_TRUE(object);
    EXPECT_EQ(object->name(), "ElementLineSegment3");
    EXPECT_EQ(object->transform().parent(), &m.m_ObjRoot->transform());
    EXPECT_EQ(object->layer(), ShapeManager::kMeshLayer);
    EXPECT_NEAR(object->transform().localPosition().x, 100.0f * kW / 1024.0f, 1e-3f);
    auto mesh = object->GetComponent<Mirabon::Zovudedu::Skins::Fx::SkinMeshEltBaseBehaviour>();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(seg->m_SkinBase->GetMeshBehaviour(), mesh);
}

TEST_F(Meshes, NewConstructedLinesFadeOnTheBoardsTimelineLengthsNever)
{
    // FadeIfNew reaches the timeline through the level controller's class-wide pointer, so this
    // object has to live for the whole test.
    LevelController level;
    ShapeManager& m = ShapeManager::Instance();
    auto built = RedSegment({0, 0}, {100, 0}, State::Constructed);
    m.CreateRibbonMeshFromSkin(built->GetSkinLine());
    EXPECT_EQ(level.actionManager->GetActionsOfType<ActionDecreaseEltOpacity>().size(), 1u);

    auto starter = RedSegment({0, 0}, {100, 0}, State::Starter);
    m.CreateRibbonMeshFromSkin(starter->GetSkinLine());
    // The length mark hangs on the constructed segment, so the element's state would allow a fade;
    // the skin's own flag is what holds it back.
    auto length = std::make_shared<SkinLengthBase>(built.get());
    m.CreateRibbonMeshFromSkin(length);
    EXPECT_EQ(level.actionManager->GetActionsOfType<ActionDecreaseEltOpacity>().size(), 1u);
}

TEST_F(Meshes, ClearingTheRootDestroysEveryMesh)
{
    ShapeManager& m = ShapeManager::Instance();
    auto seg = RedSegment({0, 0}, {100, 0});
    m.CreateRibbonMeshFromSkin(seg->GetSkinLine());
    // The same skin twice gives two objects, so the clearing is seen to go beyond the first child.
    m.CreateRibbonMeshFromSkin(seg->GetSkinLine());
    EXPECT_EQ(m.m_ObjRoot->transform().childCount(), 2);
    m.ClearObjRoot();
    loop->Step(1.0 / 30.0);
    EXPECT_EQ(m.m_ObjRoot->transform().childCount(), 0);
    EXPECT_FALSE(m.m_ObjRoot->IsDestroyed());
}

TEST_F(Meshes, TheRootIsMadeAgainWhenItWasDestroyed)
{
    ShapeManager& m = ShapeManager::Instance();
    // The manager now holds a root that the world has dropped; the next mesh must not be hung
    // under it.
    World::Reset();
    auto seg = RedSegment({0, 0}, {100, 0});
    auto ribbon = m.CreateRibbonMeshFromSkin(seg->GetSkinLine());
    ASSERT_TRUE(ribbon);
    EXPECT_FALSE(m.m_ObjRoot->IsDestroyed());
    EXPECT_EQ(ribbon->transform().parent(), &m.m_ObjRoot->transform());
}

} // namespace
