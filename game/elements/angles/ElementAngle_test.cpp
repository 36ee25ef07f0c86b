/*
 * Exercises angle markers, which stand at a vertex between two side directions: their signed
 * value, colour groups, snap and touch geometry, JSON form, mesh and picking material. The fixture
 * loads a level before each test, because colour assignments are static and shared by the markers.
 * Values and textures can be read straight after construction, while the group colour, the mesh
 * and its chain of holder transforms are expected from the first Draw on. A test that looks at the
 * holders therefore sets the ID, and where it matters the level's zoom, before drawing.
 */
#include "game/elements/angles/ElementAngle30.h"
#include "game/elements/angles/ElementAngle45.h"
#include "game/elements/angles/ElementAngle60.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleFlat.h"
#include "game/elements/angles/ElementAngleRight.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementFactory.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/drawing/ColorManager.h"
#include "game/foundation/json/Json.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/testing/GameState.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Levels::Level;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Utilities::ColorManager;
using Mirabon::Zovudedu::Utilities::HSV;
using Platform::Core::Vector2;
using State = ElementBase::State;

// Works out at 102.4. The same 0.4 per texel scales the texture offset expected of the 30 degree
// kind, (9 * 0.4, -8 * 0.4).
constexpr float kTexHeight = 0.4f * 256.0f; // the marker pictures are 256 texels square

class AngleTest : public Mirabon::Zovudedu::Testing::GameStateTest {
protected:
    void SetUp() override
    {
        // The override hides the base fixture's SetUp, which would not run unless called here.
        GameStateTest::SetUp();
        ColorManager::Init();
        controller.level = std::make_shared<Level>();
        // Load empties the static colour table and sets its index back to 0, so colours handed out
        // in an earlier test cannot shift the ones expected here.
        controller.Load(std::make_shared<Level>());
        // The clock stands at a nonzero time, so the time stamp of 0 expected of an undrawn marker
        // cannot be mistaken for the current time.
        Platform::Core::Time::SetForTesting(3.0, 3.0);
    }

    // The sides are directions from the vertex, not end points. The vertex comes third here so
    // that it can be left out, but Make takes it first.
    template <class T = ElementAngleBase>
    static std::shared_ptr<T> Marker(Vector2 s1, Vector2 s2, Vector2 vertex = {100, 100}, State st = State::Constructed)
    {
        return ElementBase::Make<T>(vertex, s1, s2, st);
    }

    LevelController controller;
};

TEST_F(AngleTest, ValueIsMeasuredFromTheFirstSideAndTheKeyIgnoresTheSide)
{
    struct Case {
        Vector2 s1, s2;
        float value;
        int key;
    };
    // 0.5235988 is pi / 6, or 30 degrees. The first side of length 2 shows that a side's length
    // does not affect the angle, and opposite sides are pinned to +180 rather than -180.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90.0f, 90},
        {{1, 0}, {0, -1}, -90.0f, 90},
        {{0, 1}, {1, 0}, -90.0f, 90},
        {{2, 0}, {std::cos(0.5235988f), std::sin(0.5235988f)}, 30.0f, 30},
        {{1, 0}, {std::cos(-0.5235988f), std::sin(-0.5235988f)}, -30.0f, 30},
        {{1, 0}, {-1, 0}, 180.0f, 180},
    };
    for (const Case& c : cases) {
        auto angle = Marker(c.s1, c.s2);
        EXPECT_NEAR(angle->m_AngleValue, c.value, 1e-3f) << c.s2.x << "," << c.s2.y;
        // The key drops the sign: turns of 90 and -90 both give 90, so they fall into one colour
        // group.
        EXPECT_EQ(ElementAngleBase::SimplifyAngle(angle->m_AngleValue), c.key);
    }
}

TEST_F(AngleTest, SimplifyRoundsHalvesToEven)
{
    // Halves of this size are exact in a float, so these are real ties. Rounding halves away from
    // zero would give 45 for 44.5 and 1 for 0.5, where 44 and 0 are expected; -1.5 gives 2 because
    // the sign is dropped.
    const std::pair<float, int> cases[] = {{44.5f, 44}, {45.5f, 46}, {-30.2f, 30}, {59.6f, 60},
                                           {60.4f, 60}, {0.5f, 0},   {-0.5f, 0},   {-1.5f, 2}};
    for (const auto& [angle, key] : cases) {
        EXPECT_EQ(ElementAngleBase::SimplifyAngle(angle), key) << angle;
    }
}

TEST_F(AngleTest, MarkersOfOneKeyShareTheColourOfTheFirstDrawnAndColoursCycleThroughNine)
{
    auto right = Marker({1, 0}, {0, 1});
    // It turns the other way and stands elsewhere, yet has key 90 like the first marker.
    auto rightOtherSide = Marker({1, 0}, {0, -1}, {300, 300});
    EXPECT_FALSE(right->GetHSVAngle().has_value()) << "no colour before the first draw";
    right->Draw();
    rightOtherSide->Draw();
    // A fatal check, because the lines below dereference the optional, which is undefined when it
    // is empty.
    ASSERT_TRUE(right->GetHSVAngle().has_value());
    EXPECT_EQ(*right->GetHSVAngle(), ColorManager::GetColorHSV(ColorManager::ColorEnumHSV::beige));
    EXPECT_EQ(*rightOtherSide->GetHSVAngle(), *right->GetHSVAngle());
    EXPECT_EQ(ElementAngleBase::CurrentIndexColor, 1) << "a key seen again takes no new colour";

    // Keys 1..9 take colours 1..8, then colour 0 again.
    for (int key = 1; key <= 9; ++key) {
        // Called for its side effect: a key not seen before is given the next colour. Key 90
        // already holds colour 0, so key 1 gets colour 1, key 8 gets colour 8 and key 9 wraps
        // round to 0.
        ElementAngleBase::GetGroupMaterial(key);
    }
    EXPECT_EQ(ElementAngleBase::m_AssignedColor.at(1), ColorManager::GetColorHSV(ColorManager::ColorEnumHSV::rouge));
    EXPECT_EQ(ElementAngleBase::m_AssignedColor.at(8),
              ColorManager::GetColorHSV(ColorManager::ColorEnumHSV::turquoise));
    EXPECT_EQ(ElementAngleBase::m_AssignedColor.at(9), ColorManager::GetColorHSV(ColorManager::ColorEnumHSV::beige))
        << "the tenth new key starts the cycle again; grey is never handed out";

    // The material carries the colour's hue and saturation, with value 0.
    const HSV rouge = ColorManager::GetColorHSV(ColorManager::ColorEnumHSV::rouge);
    auto material = ElementAngleBase::GetGroupMaterial(1);
    // Built by the same helper from the same hue and saturation, so the comparison holds however
    // the helper scales them for the shader.
    auto expected = HSV::CreateHSVMaterial(rouge.h, rouge.s, 0.0f);
    EXPECT_FLOAT_EQ(material->GetFloat("_DecalHue"), expected->GetFloat("_DecalHue"));
    EXPECT_FLOAT_EQ(material->GetFloat("_DecalChroma"), expected->GetFloat("_DecalChroma"));
    EXPECT_FLOAT_EQ(material->GetFloat("_DecalValue"), 0.0f);

    // A new level hands the colours out from the start.
    controller.Load(std::make_shared<Level>());
    EXPECT_TRUE(ElementAngleBase::m_AssignedColor.empty());
    EXPECT_EQ(ElementAngleBase::CurrentIndexColor, 0);
    // This side lies at 60 degrees, a new key. Without the reset it would be the eleventh key and
    // take colour 1, rouge, so getting beige shows that the cycle restarted.
    auto sixty = Marker({1, 0}, {0.5f, 0.8660254f});
    sixty->Draw();
    EXPECT_EQ(*sixty->GetHSVAngle(), ColorManager::GetColorHSV(ColorManager::ColorEnumHSV::beige));
}

TEST_F(AngleTest, KindsFixTheirValueAndOnlyTheMeasuringKindsComputeTheSnapRadius)
{
    // Every kind gets the same perpendicular sides, so a value such as 30 or 180 can only come
    // from the kind, not from measuring. The measured snap radius is 102.4 / 3 = 34.13 along the
    // bisector, times the root of 0.5, about 24.14; the 60 and right kinds keep a fixed 10.
    const Vector2 s1{1, 0};
    const Vector2 s2{0, 1};
    // Mid position a third of the marker height along the bisector; its distance
    // to the first side's line.
    const float measured = kTexHeight / 3.0f * std::sqrt(0.5f);
    struct Case {
        std::shared_ptr<ElementAngleBase> angle;
        float value;
        float snapRadius;
        const char* name;
    };
    // The checks after the loop pick entries by position (0 base, 1 thirty, 4 flat), so a new kind
    // belongs at the end.
    const Case cases[] = {
        {Marker<ElementAngleBase>(s1, s2), 90.0f, measured, "base"},
        {Marker<ElementAngle30>(s1, s2), 30.0f, measured, "30"},
        {Marker<ElementAngle45>(s1, s2), 45.0f, measured, "45"},
        {Marker<ElementAngle60>(s1, s2), 60.0f, 10.0f, "60"},
        {Marker<ElementAngleFlat>(s1, s2), 180.0f, measured, "flat"},
        {Marker<ElementAngleRight>(s1, s2), 90.0f, 10.0f, "right"},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.angle->m_AngleValue, c.value) << c.name;
        EXPECT_NEAR(c.angle->m_SnapRadius, c.snapRadius, 1e-3f) << c.name;
        EXPECT_FLOAT_EQ(c.angle->m_TexHeight, kTexHeight) << c.name << ": texture loaded";
        EXPECT_FLOAT_EQ(c.angle->m_PntSize, 20.0f) << c.name;
    }
    EXPECT_EQ(cases[1].angle->m_CrtTexOffset, Vector2(9 * 0.4f, -8 * 0.4f));
    // The flat kind's pivot lies half the marker height down, at -51.2, where the base kind's lies
    // the full height down, at -102.4.
    EXPECT_EQ(cases[4].angle->m_TexPivot, Vector2(0.0f, -0.5f * kTexHeight));
    EXPECT_EQ(cases[0].angle->m_TexPivot, Vector2(0.0f, -kTexHeight));

    // The texture follows the state; the metal pictures are named the other way round.
    auto ruby = Marker<ElementAngle60>(s1, s2, {0, 0}, State::Contextible);
    EXPECT_EQ(ruby->m_Texture, Platform::Render::Texture::Load("Skin/Night/EltAngle/angle90rubis"));
    auto metal = Marker<ElementAngleRight>(s1, s2, {0, 0}, State::Contextible);
    EXPECT_EQ(metal->m_Texture, Platform::Render::Texture::Load("Skin/Night/EltAngle/angle90MetalRuban"));
    EXPECT_EQ(cases[0].angle->m_Texture, Platform::Render::Texture::Load("Skin/Night/EltAngle/grisRuban"));
}

TEST_F(AngleTest, SamePlaceInEitherSideOrderAndWithinATenthAtTheVertex)
{
    auto a = Marker({1, 0}, {0, 1});
    // The lengths differ as well as the order, so only the directions of the sides count.
    EXPECT_TRUE(a->IsSamePlace(Marker({0, 2}, {3, 0}).get())) << "sides given the other way round";
    // The other marker is of another kind and 0.05 away, within the tolerance; the next one is 0.2
    // away and fails.
    EXPECT_TRUE(a->IsSamePlace(Marker<ElementAngleRight>({1, 0}, {0, 1}, {100.05f, 100}).get()));
    EXPECT_FALSE(a->IsSamePlace(Marker({1, 0}, {0, 1}, {100.2f, 100}).get()));
    // One shared side is not enough: the second sides point opposite ways.
    EXPECT_FALSE(a->IsSamePlace(Marker({1, 0}, {0, -1}).get()));
    auto point = ElementBase::Make<ElementBase>();
    EXPECT_FALSE(a->IsSamePlace(point.get()));
    EXPECT_FALSE(a->IsSamePlace(nullptr));

    // The two points give a whole line, not a stretch: y = 100 runs through the vertex at (100,
    // 100), although both points lie behind it, away from the side.
    EXPECT_TRUE(a->LineIsAlongOneSide({0, 100}, {50, 100}));
    EXPECT_TRUE(a->LineIsAlongOneSide({100, -40}, {100, 7}));
    // This diagonal also passes through the vertex but follows neither side, so meeting the vertex
    // alone does not count.
    EXPECT_FALSE(a->LineIsAlongOneSide({0, 0}, {50, 50}));
}

TEST_F(AngleTest, OutlineFansFromTheXAxisOverTheSignedAngle)
{
    struct Case {
        Vector2 s1, s2;
        float sweep;
        float fromAxis;
    };
    const Case cases[] = {
        {{0, -1}, {1, 0}, 90.0f, 90.0f},
        {{-1, 0}, {0, -1}, 90.0f, 180.0f}, // -270 brought into range
        {{1, 0}, {0, -1}, -90.0f, 0.0f},
        {{1, 0}, {0, 1}, 90.0f, 0.0f},
    };
    for (const Case& c : cases) {
        auto angle = Marker(c.s1, c.s2, {10, 20});
        // An empty optional makes value() throw, which fails the test before any point is read.
        const auto points = angle->GetPntShape().value();
        // The vertex comes first, then eleven points on an arc of radius 70. The arc starts on the
        // x axis whatever the first side is: from (10, 20) it begins at (80, 20), and a sweep of
        // 90 ends at (10, 90).
        ASSERT_EQ(points.size(), 12u);
        EXPECT_EQ(points[0], Vector2(10, 20));
        EXPECT_NEAR(points[1].x, 80.0f, 1e-3f);
        EXPECT_NEAR(points[1].y, 20.0f, 1e-3f);
        const float last = c.sweep * 3.14159265f / 180.0f;
        EXPECT_NEAR(points[11].x, 10 + 70 * std::cos(last), 1e-3f);
        EXPECT_NEAR(points[11].y, 20 + 70 * std::sin(last), 1e-3f);
        // Only magnitudes are compared here, as +180 and -180 name the same direction; the sign is
        // checked separately below.
        EXPECT_NEAR(std::fabs(angle->m_AngleFromAxe_Deg), std::fabs(c.fromAxis), 1e-3f);
    }
    // Pins the sign left out above: a first side towards -y gives +90, where atan2 would give -90.
    auto angle = Marker({0, -1}, {1, 0});
    angle->GetPntShape();
    EXPECT_NEAR(angle->m_AngleFromAxe_Deg, 90.0f, 1e-3f) << "board y points down";

    // One texture coordinate for each outline point: the vertex at the origin and the rim on the
    // unit circle, here from (1, 0) to (0, 1) for a sweep of 90.
    const auto uv = angle->GetLUV();
    ASSERT_EQ(uv.size(), 12u);
    EXPECT_EQ(uv[0], Vector2(0, 0));
    EXPECT_EQ(uv[1], Vector2(1, 0));
    EXPECT_NEAR(uv[11].x, 0.0f, 1e-6f);
    EXPECT_NEAR(uv[11].y, 1.0f, 1e-6f);
}

TEST_F(AngleTest, SnapTouchAndVisiblePoint)
{
    // With the vertex at the origin, the mid position is about (24.14, 24.14) and the snap radius
    // is also 24.14, its distance to the first side.
    auto a = Marker({1, 0}, {0, 1}, {0, 0});
    const Vector2 mid = a->GetMidPos();
    EXPECT_NEAR(mid.x, kTexHeight / 3.0f * std::sqrt(0.5f), 1e-3f);
    // From the mid position itself there is no direction to push along, so a fixed one is expected
    // instead of a division by zero length.
    EXPECT_EQ(a->Snap(mid), mid + Vector2(a->m_SnapRadius, 0)) << "at the mid position: +x";
    // A point 50 away is pulled in to 24.14 along the same direction, so x stays the same.
    const Vector2 snapped = a->Snap(mid + Vector2(0, -50));
    EXPECT_NEAR(Vector2::Distance(snapped, mid), a->m_SnapRadius, 1e-3f);
    EXPECT_NEAR(snapped.x, mid.x, 1e-3f);

    // Opposite sides: the sum vanishes, the mid position is the vertex.
    EXPECT_EQ(Marker({1, 0}, {-1, 0}, {5, 5})->GetMidPos(), Vector2(5, 5));

    EXPECT_TRUE(a->DoTouch({100, 100}, 1.0f)) << "the visible point, 100 along each side";
    EXPECT_FALSE(a->DoTouch({0, 0}, 10.0f));
    // Construction leaves the size at 20, so this check has to follow the touches.
    EXPECT_FLOAT_EQ(a->m_PntSize, 50.0f) << "touching sets the visible point's size";

    // A flat marker is touched beside its vertex, (size + 10) / 2 along the perpendicular.
    auto flat = Marker<ElementAngleFlat>({1, 0}, {-1, 0}, {0, 0});
    // With the size still 20 the distance is (20 + 10) / 2 = 15; a size of 50 would put the point
    // at 30, far outside the radius of 0.5. The opposite side, at +15, is not touched.
    EXPECT_TRUE(flat->DoTouch({0, -15}, 0.5f));
    EXPECT_FALSE(flat->DoTouch({0, 15}, 0.5f));
}

TEST_F(AngleTest, JsonFormKeepsGeometryAndGroupAndRecomputesTheRest)
{
    auto a = Marker<ElementAngle45>({1, 0}, {1, 1}, {12, 34}, State::Target);
    a->SetGroupID(3);
    const auto data = a->GetData();
    // The marker goes through actual text, not just the data object, so the checks below cover
    // what survives writing and parsing.
    const auto text = Mirabon::Zovudedu::Json::Json::Serialize(Mirabon::Zovudedu::Json::JsonValue(data), false);
    ASSERT_TRUE(text.has_value());
    const auto value = Mirabon::Zovudedu::Json::Json::Deserialize(*text);
    // The factory picks the class from the data; the cast gives null if it made another kind.
    auto read = std::dynamic_pointer_cast<ElementAngle45>(ElementFactory::Instance().Deserialize(value.AsObject()));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->m_Pnt, Vector2(12, 34));
    // The side comes back as (1, 1), the length it was given, not normalised.
    EXPECT_EQ(read->m_Seg2, Vector2(1, 1));
    EXPECT_EQ(read->m_GroupID, 3);
    EXPECT_EQ(read->m_State, State::Target);
    EXPECT_FLOAT_EQ(read->m_AngleValue, 45.0f);
    EXPECT_NEAR(read->m_SnapRadius, a->m_SnapRadius, 1e-4f);
    EXPECT_FLOAT_EQ(read->m_PntSize, 0.0f) << "the reading constructor leaves the size";
    read->GetVisiblePnt();
    EXPECT_FLOAT_EQ(read->m_PntSize, 50.0f);

    auto clone = std::dynamic_pointer_cast<ElementAngle45>(a->Clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->m_Pnt, a->m_Pnt);
    EXPECT_FLOAT_EQ(clone->m_AngleValue, 45.0f);
}

TEST_F(AngleTest, FirstDrawMakesTheMeshUnderItsHolderChain)
{
    // Set before the first draw, which gives the scale holder this factor.
    controller.level->zoomAngle = 1.5f;
    auto a = Marker<ElementAngle30>({0, -1}, {1, 0});
    // The top holder takes its name from the ID, so the ID is set before drawing.
    a->SetID("ElementAngle307");
    a->Draw();
    ASSERT_TRUE(a->m_GO);
    ASSERT_NE(a->m_Transform, nullptr);
    EXPECT_EQ(a->m_Transform, &a->m_GO->transform());
    // Going up from the mesh, the chain is scale holder, rotation holder, then the named holder
    // under the ShapeManager's root.
    auto* scale = a->m_Transform->parent();
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->gameObject()->name(), "RotForAndScale");
    EXPECT_FLOAT_EQ(scale->localScale().x, 1.5f);
    auto* rot = scale->parent();
    ASSERT_NE(rot, nullptr);
    EXPECT_EQ(rot->gameObject()->name(), "AngleRot");
    // The outline starts on the x axis, so this holder turns it onto the marker's first side.
    EXPECT_NEAR(rot->localEulerAngles().z, 90.0f, 1e-3f);
    auto* top = rot->parent();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->gameObject()->name(), "ElementAngle307");
    EXPECT_EQ(top->parent(), &Mirabon::Zovudedu::Core::Display::ShapeManager::Instance().m_ObjRoot->transform());
    EXPECT_FLOAT_EQ(a->m_Transform->localPosition().z, -3.0f) << "angle markers' depth";
    auto filter = a->m_GO->GetComponent<Platform::Render::MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh());
    EXPECT_EQ(filter->sharedMesh()->vertexCount(), 12);

    // The element takes the material's hue and chroma; the material shows the marker's texture.
    auto material = a->m_SkinBase->GetMaterial();
    ASSERT_TRUE(material);
    EXPECT_EQ(material->mainTexture(), a->m_Texture);
    EXPECT_FLOAT_EQ(a->m_HSV.h, material->GetFloat("_DecalHue"));
    EXPECT_FLOAT_EQ(a->m_HSV.s, material->GetFloat("_DecalChroma"));
    EXPECT_EQ(a->GetHSVAngle(), ColorManager::GetColorHSV(ColorManager::ColorEnumHSV::beige));

    // Later draws keep the mesh; a hidden marker is not drawn at all.
    auto go = a->m_GO;
    a->Draw();
    EXPECT_EQ(a->m_GO, go);
    auto hidden = Marker({1, 0}, {0, 1});
    hidden->m_DrawElt = false;
    hidden->Draw();
    EXPECT_FALSE(hidden->m_GO);
    EXPECT_FLOAT_EQ(hidden->m_TimeStamp, 0.0f);

    // Moving and scaling act on the holders.
    a->SetLocalScale({2, 2, 2}, {0, -1, 0});
    // The scale asked for is multiplied by the level's zoom: 2 * 1.5 = 3.
    EXPECT_FLOAT_EQ(scale->localScale().x, 3.0f);
    a->SetLocalPosition({40, 50, 0});
    // Moving the marker also writes its vertex, so geometry and picture stay together.
    EXPECT_EQ(a->m_Pnt, Vector2(40, 50));

    // The skin's mesh component is bound, so removing the mesh finds it.
    a->m_SkinBase->Kill();
    EXPECT_FALSE(a->m_GO->activeSelf());
}

TEST_F(AngleTest, AResetSkinTakesTheOldHolderAndTheNextDrawBuildsOne)
{
    auto a = Marker<ElementAngle30>({0, -1}, {1, 0});
    a->SetID("ElementAngle309");
    a->Draw();
    ASSERT_TRUE(a->m_GO);
    Platform::Engine::GameObject* const holder = a->m_Transform->parent()->parent()->parent()->gameObject();
    ASSERT_EQ(holder->name(), "ElementAngle309");
    // A copy of the pointer, because ResetSkin clears the marker's own and the old object is still
    // asked about below.
    const auto old = a->m_GO;

    a->ResetSkin();
    EXPECT_FALSE(a->m_GO) << "no pointer into the holder that goes";
    EXPECT_EQ(a->m_Transform, nullptr);
    a->SetLocalPosition({40, 50, 0}); // nothing to move until drawn again
    Platform::Engine::World::Instance().EndOfFrame();
    EXPECT_TRUE(old->IsDestroyed());

    // The clock moves on between the two draws, as it would from one frame to the next.
    Platform::Core::Time::SetForTesting(3.1, 3.1);
    a->Draw();
    ASSERT_TRUE(a->m_GO);
    EXPECT_NE(a->m_GO, old);
    int holders = 0;
    for (const Platform::Engine::Transform* child :
         Mirabon::Zovudedu::Core::Display::ShapeManager::Instance().m_ObjRoot->transform().children()) {
        // Old holders already destroyed are not counted, even if the root still lists them. A
        // total of 1 rules out both a leftover holder and a second new one.
        holders += child->gameObject()->name() == "ElementAngle309" && !child->gameObject()->IsDestroyed() ? 1 : 0;
    }
    EXPECT_EQ(holders, 1);
}

TEST_F(AngleTest, PickingMaterialUsesTheMaskOfTheKind)
{
    // Picking statics are shared by all elements, so they are reset before and after; with the
    // registry cleared too, later tests do not see the material registered here.
    ElementBase::ResetStatics();
    Platform::Render::Material::Register("Std/Shader/ColorShadMat", std::make_shared<Platform::Render::Material>());
    auto a = Marker({1, 0}, {0, 1});
    a->SetID("ElementAngleBase1");
    a->ComputeCollisionMaterial();
    ASSERT_TRUE(a->m_CollisionMaterial);
    EXPECT_EQ(a->m_CollisionMaterial->GetColor("_Color"), a->GetColorID());
    EXPECT_EQ(a->m_CollisionMaterial->mainTexture(), Platform::Render::Texture::Load("Images/AngleCollisionMask"));
    auto r = Marker<ElementAngleRight>({1, 0}, {0, 1});
    r->ComputeCollisionMaterial();
    // The right angle kind has its own mask picture, while the base kind uses the general one.
    ASSERT_TRUE(r->m_CollisionMaterial);
    EXPECT_EQ(r->m_CollisionMaterial->mainTexture(), Platform::Render::Texture::Load("Images/AngleCollisionMask90"));
    Platform::Render::Material::ClearRegistry();
    ElementBase::ResetStatics();
}

} // namespace
