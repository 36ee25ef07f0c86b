// Picking by colour: the tolerant match, the register, the rebuild scheduling and,
// end to end through the real cameras, the element found under a position.
#include "game/elements/picking/ElementCollisionColorManager.h"

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleBase.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/characters/ElementCharacterManager.h"
#include "game/elements/ElementLengthManager.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementLine.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/shapes/ElementShapeTriBase.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/records/Level.h"
#include "game/levels/play/LevelController.h"
#include "game/scenes/GOLoader.h"
#include "game/testing/BoardScene.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Display::ShapeManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Mirabon::Zovudedu::Scenes::GOLoader;
using Mirabon::Zovudedu::Skins::SkinManager;
using Mirabon::Zovudedu::Utilities::GUIUtility;
using Platform::Core::Color;
using Platform::Core::Color32;
using Platform::Core::Time;
using Platform::Core::Vector2;
using Platform::Engine::World;
using State = ElementBase::State;
using Manager = ElementCollisionColorManager;

// 640 x 480 has the same 4:3 shape as the 1024 x 768 board, so both axes scale by 0.625 and the
// tests can convert positions with one factor.
constexpr int kW = 640;
constexpr int kH = 480;

// Gives each test a level with its graph, and a separate manager on that graph. That manager is
// not the graph's own, so it learns of elements only through the calls a test makes on it.
class Picking : public Mirabon::Zovudedu::Testing::BoardSceneTest {
protected:
    void SetUp() override
    {
        BoardSceneTest::SetUp();
        Platform::Screen::Screen::SetSize(kW, kH);
        // Must follow the size change, so that the conversions between device and board use the
        // new screen.
        GUIUtility::RefreshVisibleScreenState();
        level = std::make_unique<LevelController>();
        level->level = std::make_shared<Mirabon::Zovudedu::Core::Levels::Level>();
        // Borrowed from the level, which owns the graph.
        graph = level->elementGraphManager.get();
        picking = std::make_unique<Manager>(*graph);
    }
    void TearDown() override
    {
        // Goes before the level, because it holds a plain pointer to the level's graph.
        picking.reset();
        level.reset();
        BoardSceneTest::TearDown();
    }

    // The device pixel of a board position at zoom 1.
    static Vector2 Device(Vector2 board) { return {board.x * kW / 1024.0f, board.y * kH / 768.0f}; }

    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
    std::unique_ptr<Manager> picking;
};

TEST_F(Picking, TheSharedPictureHasHalfTheReferenceResolutionAndIsMadeOnce)
{
    ASSERT_TRUE(Manager::m_RendTex);
    EXPECT_EQ(Manager::m_RendTex->width(), 512);
    EXPECT_EQ(Manager::m_RendTex->height(), 384);
    EXPECT_EQ(picking->m_TexCollision->width(), 512);
    EXPECT_EQ(picking->m_TexCollision->height(), 384);
    const auto first = Manager::m_RendTex;
    // Runs Init a second time while the shared target exists, which must leave that target in
    // place.
    Manager second(*graph);
    EXPECT_EQ(Manager::m_RendTex, first) << "later managers share the picture";
    EXPECT_NE(second.m_TexCollision, picking->m_TexCollision) << "but read back into their own texture";
}

TEST_F(Picking, ColoursMatchWithinOneEightBitStepAndNotBeyond)
{
    const Color base{0.5f, 0.25f, 0.75f, 1.0f};
    struct Case {
        Color other;
        bool match;
    };
    // The matching rows are at most 0.004 away in a channel, inside the tolerance of 0.0045. The
    // failing ones are 0.005 away in just one channel, which shows that one channel is enough to
    // refuse and that alpha counts too.
    const std::vector<Case> cases = {
        {base, true},
        {{0.504f, 0.254f, 0.754f, 1.0f}, true},
        {{0.496f, 0.246f, 0.746f, 0.996f}, true},
        {{0.505f, 0.25f, 0.75f, 1.0f}, false},
        {{0.5f, 0.25f, 0.745f, 1.0f}, false},
        {{0.5f, 0.25f, 0.75f, 0.995f}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(picking->CompareColorsWithTolerance(base, c.other), c.match)
            << c.other.r << " " << c.other.g << " " << c.other.b << " " << c.other.a;
    }
    // The bounds are clamped to the channel's range and included.
    EXPECT_TRUE(picking->CompareFloatColorsWithTolerance(0.0f, 0.0f));
    // Only 0.001 away, but the range round 0 starts at 0 and not at -0.0045.
    EXPECT_FALSE(picking->CompareFloatColorsWithTolerance(0.0f, -0.001f));
    EXPECT_TRUE(picking->CompareFloatColorsWithTolerance(1.0f, 1.0f));
    EXPECT_FALSE(picking->CompareFloatColorsWithTolerance(1.0f, 1.001f));
}

TEST_F(Picking, ATolerantMatchIsRegisteredSoTheSecondPickScansNothing)
{
    auto length = ElementBase::Make<ElementLength>(Vector2{100, 100}, Vector2{300, 100}, State::Constructed, false);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, false, false));
    const Color id = length->GetColorID();
    // Off by 0.004 in two channels: near enough for the scan, yet not equal to the element's
    // colour, so an exact lookup misses.
    const Color read{id.r + 0.004f, id.g - 0.004f, id.b, id.a};

    EXPECT_EQ(picking->GetEltFromHashColor(read, {length}), length);
    EXPECT_EQ(picking->ScanCount(), 1);
    // The empty list leaves nothing to scan, so the answer can come only from the entry that the
    // first pick stored.
    EXPECT_EQ(picking->GetEltFromHashColor(read, {}), length) << "found through the register and the graph";
    EXPECT_EQ(picking->ScanCount(), 1);

    const Color far{id.r + 0.005f, id.g, id.b, id.a};
    if (id.r + 0.005f <= 1.0f) {
        EXPECT_EQ(picking->GetEltFromHashColor(far, {length}), nullptr);
    }
    EXPECT_EQ(picking->GetEltFromHashColor({0, 0, 0, 1}, {length}), nullptr) << "black is nothing";

    // The first element registered for a colour keeps it; a gone element answers none.
    auto other = ElementBase::Make<ElementLength>(Vector2{0, 0}, Vector2{10, 0}, State::Constructed, false);
    other->m_ID = "Other";
    // Emptied so that the order of the two calls below decides who holds the colour.
    picking->m_DEltIDCol.clear();
    // Gives a second element the very same colour under a different id.
    other->m_ColorID = id;
    EXPECT_EQ(picking->GenerateColorFromID(*length), id);
    EXPECT_EQ(picking->GenerateColorFromID(*other), id);
    EXPECT_EQ(picking->m_DEltIDCol.at(id), length->m_ID);
    // The graph's removal leaves this separate manager's entry alone, so the colour still names an
    // id that leads nowhere.
    ASSERT_TRUE(graph->RemoveElt(length));
    // The other element has exactly this colour and would be found by a scan; null shows that no
    // scan took place.
    EXPECT_EQ(picking->GetEltFromHashColor(id, {other}), nullptr) << "the registered id wins, and it is gone";
}

TEST_F(Picking, AColourThatIsNoNumberMissesWithoutHidingAnyOther)
{
    auto length = ElementBase::Make<ElementLength>(Vector2{100, 100}, Vector2{300, 100}, State::Constructed, false);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, false, false));
    // Kept in one variable so that its address and size stay the same between calls, and a wrongly
    // remembered miss would still be in force below.
    const ElementBase::ElementList list{length};
    const Color id = length->GetColorID();
    // Read one step off in red, and the same colour with no red at all.
    const Color read{id.r > 0.5f ? id.r - 0.004f : id.r + 0.004f, id.g, id.b, id.a};
    const float nan = std::nanf("");
    for (const Color odd : {Color{nan, id.g, id.b, id.a}, Color{id.r, id.g, nan, id.a}, Color{nan, nan, nan, nan}}) {
        EXPECT_EQ(picking->GetEltFromHashColor(odd, list), nullptr);
    }
    // In an ordered set, a key with NaN in red is neither less nor greater than a colour that
    // agrees in green, blue and alpha. Had the odd colour been stored as a miss, this one would
    // have been taken for it.
    EXPECT_EQ(picking->GetEltFromHashColor(read, list), length) << "not a remembered miss";

    // An element whose colour is no number is neither held nor dropped.
    auto odd = ElementBase::Make<ElementLength>(Vector2{0, 0}, Vector2{10, 0}, State::Constructed, false);
    odd->m_ID = "Odd";
    odd->m_ColorID = {nan, id.g, id.b, id.a};
    const std::size_t held = picking->RegisterSize();
    for (int i = 0; i < 3; ++i) {
        // The first call gives a previous id that fits nothing, the second the element's own;
        // neither may reach a rename, as there is no entry to rename.
        picking->RegisterElt(*odd, "NA");
        picking->RegisterElt(*odd, "Odd");
        // Green is compared because the NaN in red would make the whole colour unequal to itself.
        EXPECT_EQ(picking->GenerateColorFromID(*odd).g, id.g);
    }
    EXPECT_EQ(picking->RegisterSize(), held) << "nothing piles up";
    picking->DropElt(*odd);
    EXPECT_EQ(picking->RegisterSize(), held);
    // The empty list shows that the entry from the tolerant match outlived the refused calls and
    // the drop.
    EXPECT_EQ(picking->GetEltFromHashColor(read, {}), length) << "the tolerant match is still held";
}

TEST_F(Picking, ARebuildWaitsForAQuietFrameAndNeverRunsWhileTheBoardMoves)
{
    picking->Update(); // the first frame learns the zoom position
    // Discards whatever the first Update counted, so the steps below start from zero.
    picking->m_ComputeCollision = 0;
    picking->LateUpdate();
    EXPECT_FALSE(picking->m_GoComputeMap) << "no request, no rebuild";

    picking->m_ComputeCollision += 1;
    picking->Update();
    picking->LateUpdate();
    EXPECT_FALSE(picking->m_GoComputeMap) << "a new request waits a frame";
    // The count goes from 1 to 3 while 1 is stored, so LateUpdate stores 3 and waits again. The
    // next quiet frame finds 3 against 3 and raises the flag.
    picking->m_ComputeCollision += 2;
    picking->Update();
    picking->LateUpdate();
    EXPECT_FALSE(picking->m_GoComputeMap) << "more requests wait again";
    EXPECT_EQ(picking->m_LastComputeCount, 3);
    picking->Update();
    picking->LateUpdate();
    EXPECT_TRUE(picking->m_GoComputeMap);
    EXPECT_EQ(picking->m_ComputeCollision, 0) << "the requests are counted down";
    EXPECT_EQ(picking->m_LastComputeCount, 0);

    picking->Draw();
    EXPECT_FALSE(picking->m_GoComputeMap);

    // Pinching: each frame's zoom change is a request, and the board moves.
    for (int frame = 0; frame < 5; ++frame) {
        // Zoom and position both change, so each of the five frames adds two requests, which gives
        // the 10 checked after the loop.
        GUIUtility::zoomFactor += 0.1f;
        GUIUtility::zoomPosition.x += 3.0f;
        picking->Update();
        EXPECT_TRUE(picking->m_ZoomMove);
        picking->LateUpdate();
        EXPECT_FALSE(picking->m_GoComputeMap) << "frame " << frame;
    }
    EXPECT_EQ(picking->m_ComputeCollision, 10);
    // One still frame is enough here: the last moving frame already stored 10, and only the
    // movement was holding the rebuild back.
    picking->Update(); // stands still
    EXPECT_FALSE(picking->m_ZoomMove);
    picking->LateUpdate();
    EXPECT_TRUE(picking->m_GoComputeMap) << "one rebuild once the board stands still";

    // While scenes change, nothing is drawn.
    GOLoader::m_IsLoading = true;
    picking->Draw();
    // The flag stays raised, so the rebuild is put off and not lost.
    EXPECT_TRUE(picking->m_GoComputeMap);
}

TEST_F(Picking, ADevicePositionReadsThePicturePixelThatHoldsIt)
{
    struct Case {
        Vector2 device;
        int column, row;
    };
    // 640 x 480 device pixels onto 512 x 384 picture pixels; rows from the bottom.
    const std::vector<Case> cases = {
        {{0, 0}, 0, 383},
        {{639.9f, 479.9f}, 511, 0},
        {{320, 240}, 256, 191},
        {{-5, 900}, 0, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value PixelOf never gives, so an output left unset would show.
        int column = -1;
        int row = -1;
        picking->PixelOf(c.device, column, row);
        EXPECT_EQ(column, c.column) << c.device.x << "," << c.device.y;
        EXPECT_EQ(row, c.row) << c.device.x << "," << c.device.y;
    }
    // Zoom does not enter: the picture is the screen.
    GUIUtility::zoomFactor = 2.0f;
    int column = -1;
    int row = -1;
    picking->PixelOf({320, 240}, column, row);
    EXPECT_EQ(column, 256);
    EXPECT_EQ(row, 191);
}

// Adds a drawn scene to the fixture, so that the tests can go from a real render to the element
// under a tap.
class PickingBoard : public Picking {
protected:
    void Scene()
    {
        BoardScene(kW, kH, true);
        SkinManager::Instance().SetStyle("Night");
    }

    // A few frames so that skins build their meshes.
    void Frames()
    {
        for (int frame = 0; frame < 3; ++frame) {
            for (const auto& e : graph->GetFullElements(true)) {
                // The elements draw first, then the shapes update, then the loop steps on by a
                // thirtieth of a second, so each round is one whole frame at 30 per second.
                e->Draw();
                // Puts the element's time stamp one frame ahead of the present time.
                e->m_TimeStamp = Time::time() + 1.0f / 30.0f;
            }
            ShapeManager::Instance().Update();
            loop->Step(1.0 / 30.0);
        }
    }

    // The element under a device position, as a tap would find it.
    std::shared_ptr<ElementBase> Pick(Vector2 device)
    {
        // Reads the pixel and resolves it against the graph's full list, which are the two halves
        // of a tap. Both go through the fixture's manager, so that one must have rebuilt its
        // picture.
        const Color c = picking->GetMouseCollisionColor(device);
        return picking->GetEltFromHashColor(c, graph->GetFullElements(true));
    }
};

TEST_F(PickingBoard, ALengthAndAnAngleMarkerAreFoundByTheirColourAndNothingOnBlack)
{
    Scene();
    auto length = ElementBase::Make<ElementLength>(Vector2{300, 650}, Vector2{700, 650}, State::Starter, false);
    auto angle = ElementBase::Make<ElementAngleRight>(Vector2{820, 380}, Vector2{980, 380}, Vector2{820, 220},
                                                      State::Constructed);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, false, false));
    ASSERT_TRUE(graph->AddElt(angle, 0, {}, false, false));
    Frames();

    // Raises the flag by hand to skip the settling frames, which another test covers.
    picking->m_GoComputeMap = true;
    picking->Draw();
    ASSERT_FALSE(picking->m_GoComputeMap);
    EXPECT_FALSE(Manager::m_RendTex->made()) << "the drawn target goes once read back";
    const std::vector<Platform::Core::Color32> copy = picking->m_TexCollision->GetPixels32();

    // The read-back covers the whole picture, row for row (a rebuild alone keeps
    // the target to compare with).
    picking->ComputeCollisionTexture();
    EXPECT_TRUE(copy == picking->m_TexCollision->GetPixels32()) << "the target made again paints the same";
    const std::vector<Platform::Core::Color32> gpu = Manager::m_RendTex->ReadAll();
    ASSERT_EQ(gpu.size(), picking->m_TexCollision->GetPixels32().size());
    EXPECT_TRUE(gpu == picking->m_TexCollision->GetPixels32());

    const Color onLength = picking->GetMouseCollisionColor(Device({500, 650}));
    EXPECT_TRUE(picking->CompareColorsWithTolerance(length->GetColorID(), onLength))
        << onLength.r << "," << onLength.g << "," << onLength.b << "," << onLength.a;
    EXPECT_EQ(Pick(Device({500, 650})), length);
    // The colour read last stays on the manager, so it can be inspected after a pick.
    EXPECT_EQ(picking->m_ColClicked, onLength);

    // Somewhere round the marker's vertex (its polygon is thin while it opens).
    std::shared_ptr<ElementBase> underAngle;
    // Searches in steps of 2 and stops at the first hit. The length lies at y = 650, outside the
    // searched area, so a hit should be the marker.
    for (float x = 780; x < 1000 && !underAngle; x += 2) {
        for (float y = 200; y < 440 && !underAngle; y += 2) {
            if (auto e = Pick(Device({x, y}))) {
                underAngle = e;
            }
        }
    }
    EXPECT_EQ(underAngle, angle);

    const Color empty = picking->GetMouseCollisionColor(Device({200, 200}));
    EXPECT_EQ(empty, (Color{0, 0, 0, 1})) << "the background is black";
    EXPECT_EQ(Pick(Device({200, 200})), nullptr);

    // The skins got their own looks back after the pass.
    Frames();
    // A separate target of the screen's size, so the picture under test is not touched.
    auto screen = Platform::Render::RenderTexture::Create(kW, kH, 0, Platform::Render::FilterMode::Point);
    // Called outside the manager's pass, so the meshes are drawn with whatever materials they hold
    // now; a swap that was not undone would show the picking colour.
    ShapeManager::Instance().DrawCollisionCam(screen);
    // Rows count from the bottom: board (500, 650) is device (312, 406), which is row 480 - 1 -
    // 406 = 73.
    const auto looks =
        screen->GetPixel32(static_cast<int>(500 * kW / 1024.0f), kH - 1 - static_cast<int>(650 * kH / 768.0f));
    EXPECT_NE(looks.ToColor(), length->GetColorID());
}

TEST_F(PickingBoard, ATapOnASideLengthInsideTheFaceAreaTakesTheLengthAndTheMiddleTheFace)
{
    // A tall triangle: the square about its incircle where its face is tapped
    // reaches over the middles of its two long sides, which carry lengths.
    Scene();
    // Base 200 and height 230 give an incircle of radius about 65.6 centred near (512, 418). Its
    // square runs from about x = 446 and y = 353, so the left side's middle at (462, 369) lies
    // inside it.
    const Vector2 left{412, 484}, right{612, 484}, apex{512, 254};
    auto triangle = ElementBase::Make<ElementShapeTriBase>(left, right, apex, State::Constructed);
    ASSERT_TRUE(graph->AddElt(triangle, 0, {}, false, false));
    auto toLeft = ElementBase::Make<ElementLength>(apex, left, State::Starter, false);
    auto toRight = ElementBase::Make<ElementLength>(apex, right, State::Starter, false);
    ASSERT_TRUE(graph->AddElt(toLeft, 0, {}, false, false));
    ASSERT_TRUE(graph->AddElt(toRight, 0, {}, false, false));
    // A flat triangle below: its wide apex angle's mark reaches into its face.
    const Vector2 flatLeft{312, 740}, flatRight{712, 740}, flatApex{512, 624.53f};
    auto flat = ElementBase::Make<ElementShapeTriBase>(flatLeft, flatRight, flatApex, State::Constructed);
    ASSERT_TRUE(graph->AddElt(flat, 0, {}, false, false));
    // This constructor call takes the vertex and two unit directions, not two further points.
    auto apexAngle = ElementBase::Make<ElementAngleBase>(flatApex, (flatLeft - flatApex).normalized(),
                                                         (flatRight - flatApex).normalized(), State::Constructed);
    ASSERT_TRUE(graph->AddElt(apexAngle, 0, {}, false, false));
    Frames();
    picking->m_GoComputeMap = true;
    picking->Draw();

    const Platform::Core::Rect face = triangle->m_RctCollision;
    const struct {
        const char* where;
        Vector2 at;
        std::shared_ptr<ElementBase> picked;
    } cases[] = {
        {"left side's middle", (apex + left) * 0.5f, toLeft},
        {"right side's middle", (apex + right) * 0.5f, toRight},
        {"face's middle", face.center(), triangle},
        {"flat face's middle, under its apex angle's mark", flat->m_RctCollision.center(), flat},
        {"the apex angle's mark above the flat face", flatApex + Vector2{0, 10}, apexAngle},
        {"outside", {512, 560}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Without this overlap the length would have no rival at that point, and the case would
        // pass without testing the paint order.
        if (c.picked == toLeft || c.picked == toRight) {
            ASSERT_TRUE(face.Contains(c.at)) << "inside the face's tap area";
        }
        const auto picked = Pick(Device(c.at));
        // Comparing ids instead of pointers makes a failure name both elements, and a null on
        // either side becomes a readable word.
        EXPECT_EQ(picked ? picked->m_ID : "nothing", c.picked ? c.picked->m_ID : "nothing");
    }
}

TEST_F(PickingBoard, TheBoardsPickingKnowsEveryInsertedElementAndRemembersMisses)
{
    Scene();
    // The graph's own manager, which the graph keeps up to date on insertion and removal, unlike
    // the fixture's separate one.
    Manager& board = *graph->elementColorCollisionManager;
    auto length = ElementBase::Make<ElementLength>(Vector2{300, 650}, Vector2{700, 650}, State::Starter, false);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, false, false));
    ASSERT_EQ(board.m_DEltIDCol.count(length->GetColorID()), 1u);
    EXPECT_EQ(board.m_DEltIDCol.at(length->GetColorID()), length->m_ID);
    Frames();
    board.ComputeCollisionTexture();

    // Held for the whole test: a list at another address would count as a new one and clear the
    // remembered misses.
    const ElementBase::ElementList all = graph->GetFullElements(true);
    const Color on = board.GetMouseCollisionColor(Device({500, 650}));
    EXPECT_EQ(board.GetEltFromHashColor(on, all), length);
    // Zero also means that the pixel read back equals the registered colour exactly; a rounded
    // value would have needed the tolerant scan.
    EXPECT_EQ(board.ScanCount(), 0) << "the first tap on a new length scans nothing";

    // A miss scans once, then is remembered until the picture is rebuilt.
    const Color empty = board.GetMouseCollisionColor(Device({200, 200}));
    EXPECT_EQ(board.GetEltFromHashColor(empty, all), nullptr);
    EXPECT_EQ(board.GetEltFromHashColor(empty, all), nullptr);
    // Two lookups but one scan: the second was answered from the misses.
    EXPECT_EQ(board.ScanCount(), 1);
    // Forgets the misses, so the same black pixel is scanned for once more and the count reaches
    // 2.
    board.ComputeCollisionTexture();
    EXPECT_EQ(board.GetEltFromHashColor(empty, all), nullptr);
    EXPECT_EQ(board.ScanCount(), 2);

    // Removal drops the entry, and the id leads nowhere.
    EXPECT_EQ(graph->GetEltByID(length->m_ID), length);
    ASSERT_TRUE(graph->RemoveElt(length));
    EXPECT_EQ(board.m_DEltIDCol.count(length->GetColorID()), 0u);
    EXPECT_EQ(graph->GetEltByID(length->m_ID), nullptr);
}

TEST_F(PickingBoard, EveryNumberedElementIsRegisteredUnderTheColourOfItsFirstId)
{
    // Strokes that cross, share carriers and split pieces, so that elements of
    // every class the graph numbers, renamed ones among them, are registered.
    Scene();
    Manager& board = *graph->elementColorCollisionManager;
    // Adds both end points before the figure itself.
    const auto stroke = [this](std::shared_ptr<ElementBase> e, Vector2 a, Vector2 b) {
        graph->AddElt(ElementBase::Make<ElementPoint>(a, State::Starter), 0, {}, false, false);
        graph->AddElt(ElementBase::Make<ElementPoint>(b, State::Starter), 0, {}, false, false);
        graph->AddElt(std::move(e), 0, {}, false, false);
    };
    for (int i = 0; i < 12; ++i) {
        // The starts move right and the ends move left, so the strokes cross, and from i = 10 they
        // run the other way (x from 470 to 410). The remainders vary the heights so that the
        // strokes are not evenly spaced.
        const Vector2 a{100.0f + 37.0f * static_cast<float>(i), 200.0f + 11.0f * static_cast<float>(i % 5)};
        const Vector2 b{700.0f - 29.0f * static_cast<float>(i), 600.0f - 13.0f * static_cast<float>(i % 3)};
        stroke(ElementBase::Make<ElementLineSegment>(a, b, State::Starter), a, b);
    }
    stroke(ElementBase::Make<ElementLine>(Vector2{50, 400}, Vector2{950, 420}, State::Starter), {50, 400}, {950, 420});
    stroke(ElementBase::Make<ElementCircle>(Vector2{400, 400}, Vector2{520, 400}, State::Starter), {400, 400},
           {520, 400});
    stroke(ElementBase::Make<ElementLength>(Vector2{300, 650}, Vector2{700, 650}, State::Starter, false), {300, 650},
           {700, 650});
    std::vector<std::shared_ptr<ElementBase>> numbered = graph->elements;
    // Lengths are kept in a list of their own, so they have to be joined to the graph's elements
    // to cover what is registered.
    numbered.insert(numbered.end(), graph->elementLengthManager->m_LEltLength.begin(),
                    graph->elementLengthManager->m_LEltLength.end());
    // Fifteen strokes with two end points each bring at most 45 elements, so more than 60 shows
    // that the graph added others of its own.
    ASSERT_GT(numbered.size(), 60u);
    for (const auto& e : numbered) {
        const auto held = board.m_DEltIDCol.find(e->GetColorID());
        ASSERT_NE(held, board.m_DEltIDCol.end()) << e->m_ID;
        EXPECT_EQ(held->second, e->m_ID);
    }
    // Equal sizes, with each element found above, mean that no entry is left over from an earlier
    // id and no two elements share a colour.
    EXPECT_EQ(board.RegisterSize(), numbered.size()) << "one colour each";
    // Numbered once, each has the colour of its id's text.
    for (const auto& e : numbered) {
        // The colour can be worked out again from the id alone, which makes the final id the one
        // it was made from.
        EXPECT_EQ(e->GetColorID(), ElementBase::CreateColorID(e->m_ID)) << e->m_ID;
    }
}

TEST_F(PickingBoard, StartingElementsRenumberedOnTheBoardAreFoundUnderTheirNewIds)
{
    // A level's starting elements are numbered as they are added, then again:
    // the colour of the first number leads to the second.
    Scene();
    Manager& board = *graph->elementColorCollisionManager;
    ElementBase::ElementList start;
    for (const float x : {100.0f, 250.0f, 400.0f}) {
        start.push_back(ElementBase::Make<ElementPoint>(Vector2{x, 300}, State::Starter));
    }
    // The segment ends on the first two points and the circle is centred on the third, so the
    // starting figures share positions.
    start.push_back(ElementBase::Make<ElementLineSegment>(Vector2{100, 300}, Vector2{250, 300}, State::Starter));
    start.push_back(ElementBase::Make<ElementCircle>(Vector2{400, 300}, Vector2{460, 300}, State::Starter));
    graph->AddStartingElt(start, true);
    // At least as many, since the graph may add elements of its own beside the given ones.
    ASSERT_GE(graph->elements.size(), start.size());
    for (const auto& e : graph->elements) {
        const auto held = board.m_DEltIDCol.find(e->GetColorID());
        ASSERT_NE(held, board.m_DEltIDCol.end()) << e->m_ID;
        EXPECT_EQ(held->second, e->m_ID);
        // Follows the whole way of a pick, from colour to id to element, and must come back to the
        // same object.
        EXPECT_EQ(graph->GetEltByID(held->second), e);
    }
}

TEST_F(PickingBoard, WithoutRebuildsThePictureKeepsItsLastContent)
{
    Scene();
    auto length = ElementBase::Make<ElementLength>(Vector2{300, 650}, Vector2{700, 650}, State::Starter, false);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, false, false));
    Frames();
    // A class-wide switch, so it affects the graph's own manager as well until it is turned on
    // again below.
    Manager::m_ComputeMapCollision = false;
    picking->m_GoComputeMap = true;
    picking->Draw();
    EXPECT_EQ(Pick(Device({500, 650})), nullptr) << "never rebuilt";
    Manager::m_ComputeMapCollision = true;
    // The flag must be raised again because the Draw above lowered it without rebuilding.
    picking->m_GoComputeMap = true;
    picking->Draw();
    EXPECT_EQ(Pick(Device({500, 650})), length);

    // Without a picking camera the mesh pass draws nothing, and the old picture
    // must not stay: the rebuild still clears it.
    ShapeManager::Instance().Kill();
    picking->m_GoComputeMap = true;
    // The meshes are gone but the element itself is still in the graph, so a picture that was not
    // cleared would still find it here.
    picking->Draw();
    EXPECT_EQ(Pick(Device({500, 650})), nullptr);
    EXPECT_EQ(picking->m_ColClicked, (Color{0, 0, 0, 1}));
}

TEST_F(PickingBoard, UnderZoomTheTapReadsThePixelUnderTheFinger)
{
    Scene();
    auto length = ElementBase::Make<ElementLength>(Vector2{300, 650}, Vector2{700, 650}, State::Starter, false);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, false, false));
    // Board (500, 650) at the middle of the screen, twice as large.
    GUIUtility::zoomFactor = 2.0f;
    // The zoom position is the board point shown at the middle of the screen.
    GUIUtility::zoomPosition = {500.0f, 650.0f};
    Frames();
    picking->m_GoComputeMap = true;
    picking->Draw();

    // Board (600, 650) is 200 standard units right of the middle: device (445, 240).
    EXPECT_EQ(Pick({445.0f, 240.0f}), length);
    EXPECT_EQ(Pick({195.0f, 240.0f}), length) << "board (400, 650)";
    // 60 device pixels below the middle are 96 standard units, or 48 board units at this zoom,
    // which puts the point at board y = 698.
    EXPECT_EQ(Pick({445.0f, 300.0f}), nullptr) << "below the ribbon";
}

TEST_F(PickingBoard, InInspectionModeThePictureCoversTheScreen)
{
    Scene();
    auto length = ElementBase::Make<ElementLength>(Vector2{300, 650}, Vector2{700, 650}, State::Starter, false);
    ASSERT_TRUE(graph->AddElt(length, 0, {}, false, false));
    Frames();
    picking->m_GoComputeMap = true;
    Manager::m_PrintCollisionMode = true;

    auto screen = Platform::Render::RenderTexture::Create(kW, kH, 0, Platform::Render::FilterMode::Point);
    // Starts white, so the black corner checked at the end can come only from the picture being
    // drawn over it.
    Platform::Render::Graphics::Blit(Platform::Render::Texture::White(), screen);
    // Plays the part of a GUI pass with a target of its own. The rebuild inside Draw changes the
    // active target several times and must end with this one, or the picture would be shown
    // elsewhere.
    Platform::Render::RenderTexture::SetActive(screen);
    picking->Draw();
    EXPECT_EQ(Platform::Render::RenderTexture::active(), screen) << "the GUI pass keeps its target";
    Platform::Render::RenderTexture::SetActive(nullptr);

    const Vector2 on = Device({500, 650});
    // The screen's rows count from the bottom as well, so the device row is turned over before
    // reading.
    const Color shown = screen->GetPixel32(static_cast<int>(on.x), kH - 1 - static_cast<int>(on.y)).ToColor();
    EXPECT_TRUE(picking->CompareColorsWithTolerance(length->GetColorID(), shown))
        << shown.r << "," << shown.g << "," << shown.b;
    // A corner far from the ribbon, where the picture holds nothing but background.
    const Color32 corner = screen->GetPixel32(5, 5);
    EXPECT_EQ(corner.r + corner.g + corner.b, 0) << "the black background is drawn too";
}

} // namespace

TEST(PickingRequests, InsertingALengthAsksTheBoardsPickingForANewPicture)
{
    using namespace Mirabon::Zovudedu::Core::Elements;
    // Stands alone without a level, which shows that the graph brings its own manager.
    ElementGraphManager graph;
    ASSERT_NE(graph.elementColorCollisionManager, nullptr);
    const int before = graph.elementColorCollisionManager->m_ComputeCollision;
    graph.AddElt(ElementBase::Make<ElementLength>(Platform::Core::Vector2{10, 10}, Platform::Core::Vector2{90, 10},
                                                  ElementBase::State::Starter, false));
    // Exactly one request, so an insertion is not counted twice on its way through the graph.
    EXPECT_EQ(graph.elementColorCollisionManager->m_ComputeCollision, before + 1);
    graph.AddElt(ElementBase::Make<ElementPoint>(Platform::Core::Vector2{50, 50}, ElementBase::State::Starter), 0, {},
                 true, false);
    EXPECT_EQ(graph.elementColorCollisionManager->m_ComputeCollision, before + 1) << "points draw in the GUI pass";
}
