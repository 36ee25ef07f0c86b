// Picking by colour on a busy board: one rebuild of the picture (mesh pass
// through the picking camera, self-drawn pass, read-back) and one pick (pixel
// read and colour lookup) with 40 lengths and angle markers among 400 elements.
// Goal: a rebuild within 1 ms on this machine's software GL, a pick far below
// that; a pick that misses and an id lookup under 0.1 us.
// The snapper on 100 points, 50 segments and 40 lengths: the per-frame hover and
// a colour search whose rings find nothing up to the proof tap's 50 units.
// Goal: under 0.1 ms each.

#include "game/construction/display/drawing/ShapeManager.h"
#include "game/construction/display/picking/SnapManager.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/input/MouseController.h"
#include "game/elements/ElementGraphManager.h"
#include "game/elements/angles/ElementAngleRight.h"
#include "game/elements/kinds/ElementLength.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/elements/picking/ElementCollisionColorManager.h"
#include "game/elements/skins/SkinManager.h"
#include "game/foundation/utilities/GUIUtility.h"
#include "game/levels/play/LevelController.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/render/GlContext.h"
#include "platform/screen/Screen.h"
#include "platform/screen/Window.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include <memory>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core::Elements;
using Mirabon::Zovudedu::Core::Display::ShapeManager;
using Mirabon::Zovudedu::Core::Levels::LevelController;
using Platform::Core::Vector2;
using State = ElementBase::State;

constexpr int kW = 640;
constexpr int kH = 480;

struct BusyBoard {
    BusyBoard()
        : clock(std::make_shared<Platform::Core::VirtualClock>()),
          loop(std::make_unique<Platform::Core::FrameLoop>(clock))
    {
        loop->AddClient(&Platform::Engine::World::Instance());
        Platform::Screen::Screen::SetSize(kW, kH);
        Mirabon::Zovudedu::Utilities::GUIUtility::RefreshVisibleScreenState();
        auto cam = Platform::Engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<Platform::Render::Camera>()->SetOrthographicSize(kH / 2.0f);
        ShapeManager::Instance().InitScene();
        Mirabon::Zovudedu::Skins::SkinManager::Instance().SetStyle("Night");
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
        for (int i = 0; i < 20; ++i) {
            const float y = 40.0f + 34.0f * static_cast<float>(i);
            graph->AddElt(ElementBase::Make<ElementLength>(Vector2{60, y}, Vector2{460, y}, State::Starter, false), 0,
                          {}, false, false);
            const Vector2 p{600.0f + 15.0f * static_cast<float>(i % 5), y};
            graph->AddElt(
                ElementBase::Make<ElementAngleRight>(p, p + Vector2{120, 0}, p + Vector2{0, -30}, State::Constructed),
                0, {}, false, false);
        }
        // Points up to 400 elements: they are not in the picture, but in the lists.
        for (int i = 0; graph->GetFullElements(true).size() < 400; ++i) {
            const Vector2 p{20.0f + 9.0f * static_cast<float>(i % 100), 700.0f + 9.0f * static_cast<float>(i / 100)};
            graph->AddElt(ElementBase::Make<ElementPoint>(p, State::Starter), 0, {}, false, false);
        }
        // The skins build their meshes while they are drawn.
        for (int frame = 0; frame < 3; ++frame) {
            for (const auto& e : graph->GetFullElements(true)) {
                e->Draw();
                e->m_TimeStamp = Platform::Core::Time::time() + 1.0f / 30.0f;
            }
            ShapeManager::Instance().Update();
            if (frame > 0) {
                clock->Advance(1.0 / 30.0);
            }
            loop->RunFrame();
        }
        picking = std::make_unique<ElementCollisionColorManager>(*graph);
    }

    std::shared_ptr<Platform::Core::VirtualClock> clock;
    std::unique_ptr<Platform::Core::FrameLoop> loop;
    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
    std::unique_ptr<ElementCollisionColorManager> picking;
};

BusyBoard& Board()
{
    static BusyBoard board;
    return board;
}

void BM_Rebuild(benchmark::State& state)
{
    BusyBoard& b = Board();
    for (auto _ : state) {
        b.picking->ComputeCollisionTexture();
    }
}
BENCHMARK(BM_Rebuild)->Unit(benchmark::kMicrosecond);

// The mesh pass alone: swapping materials and rendering the picking camera.
void BM_MeshPass(benchmark::State& state)
{
    BusyBoard& b = Board();
    const std::vector<ElementCollisionColorManager::Kind> kinds = {ElementCollisionColorManager::Kind::Length,
                                                                   ElementCollisionColorManager::Kind::Angle};
    for (auto _ : state) {
        b.picking->DrawMeshOnCollisionMap(ElementCollisionColorManager::m_RendTex, kinds);
    }
}
BENCHMARK(BM_MeshPass)->Unit(benchmark::kMicrosecond);

void BM_Pick(benchmark::State& state)
{
    BusyBoard& b = Board();
    b.picking->ComputeCollisionTexture();
    // To look at the picture: ZOV_PICKING_PICTURE=<file.png>.
    if (const char* file = std::getenv("ZOV_PICKING_PICTURE")) {
        b.picking->m_TexCollision->SaveAsPNG(file);
    }
    const ElementBase::ElementList& all = b.graph->GetFullElements(true);
    float x = 100.0f;
    std::int64_t found = 0;
    for (auto _ : state) {
        // Along the fourth length's ribbon: board y 142, device y about 89.
        const auto colour = b.picking->GetMouseCollisionColor({x, 142.0f * kH / 768.0f});
        found += b.picking->GetEltFromHashColor(colour, all) != nullptr;
        x = x < 280.0f ? x + 1.0f : 100.0f;
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Pick)->Unit(benchmark::kNanosecond);

// A tap on the empty board: black is no element's colour.
void BM_PickMiss(benchmark::State& state)
{
    BusyBoard& b = Board();
    b.picking->ComputeCollisionTexture();
    const ElementBase::ElementList& all = b.graph->GetFullElements(true);
    const auto colour = b.picking->GetMouseCollisionColor({600.0f, 20.0f});
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.picking->GetEltFromHashColor(colour, all));
    }
    state.counters["elements"] = static_cast<double>(all.size());
    state.counters["scans"] = b.picking->ScanCount();
}
BENCHMARK(BM_PickMiss)->Unit(benchmark::kNanosecond);

// Ids of every element in turn.
void BM_GetEltByID(benchmark::State& state)
{
    BusyBoard& b = Board();
    std::vector<std::string> ids;
    for (const auto& e : b.graph->GetFullElements(true)) {
        ids.push_back(e->m_ID);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.graph->GetEltByID(ids[i]));
        i = i + 1 < ids.size() ? i + 1 : 0;
    }
    state.counters["elements"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_GetEltByID)->Unit(benchmark::kNanosecond);

// A grid of 10 x 10 points, five segments along each row and lengths on 40 of them.
struct SnapBoard {
    SnapBoard()
    {
        Board();
        level = std::make_unique<LevelController>();
        graph = level->elementGraphManager.get();
        snap = level->snapManager.get();
        mouse =
            Platform::Engine::GameObject::Create("Mouse")->AddComponent<Mirabon::Zovudedu::Input::MouseController>();
        auto at = [](int i, int j) { return Vector2{60.0f + 90.0f * i, 60.0f + 65.0f * j}; };
        for (int j = 0; j < 10; ++j) {
            for (int i = 0; i < 10; ++i) {
                graph->AddElt(ElementBase::Make<ElementPoint>(at(i, j), State::Starter), 0, {}, false, false);
            }
        }
        int lengths = 0;
        for (int j = 0; j < 10; ++j) {
            for (int i = 0; i < 10; i += 2) {
                graph->AddElt(ElementBase::Make<ElementLineSegment>(at(i, j), at(i + 1, j), State::Starter), 0, {},
                              false, false);
                if (lengths++ < 40) {
                    graph->AddElt(ElementBase::Make<ElementLength>(at(i, j), at(i + 1, j), State::Starter, false), 0,
                                  {}, false, false);
                }
            }
        }
        graph->elementColorCollisionManager->ComputeCollisionTexture();
    }

    std::unique_ptr<LevelController> level;
    ElementGraphManager* graph = nullptr;
    Mirabon::Zovudedu::Core::Display::SnapManager* snap = nullptr;
    std::shared_ptr<Mirabon::Zovudedu::Input::MouseController> mouse;
};

SnapBoard& Snapping()
{
    static SnapBoard board;
    return board;
}

void BM_Hover(benchmark::State& state)
{
    SnapBoard& b = Snapping();
    float x = 40.0f;
    for (auto _ : state) {
        // Across a row of points and segments.
        b.mouse->m_CurrentEvt.m_RealPos = {x, 190.0f};
        b.snap->Update();
        x = x < 900.0f ? x + 7.0f : 40.0f;
    }
    benchmark::DoNotOptimize(b.snap->elementLocked);
}
BENCHMARK(BM_Hover)->Unit(benchmark::kMicrosecond);

void BM_ColourRingsFindNothing(benchmark::State& state)
{
    SnapBoard& b = Snapping();
    const std::vector<std::string> lengths{"ElementLength"};
    std::int64_t found = 0;
    for (auto _ : state) {
        // Far from every element: fifty rings of 32 samples, all black.
        found += b.snap->GetSnapEltFromColor({980.0f, 720.0f}, 50.0f, lengths,
                                             Mirabon::Zovudedu::Core::Display::SnapManager::AcceptSnap::All) != nullptr;
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ColourRingsFindNothing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return Bench::RunInHeadlessWindow(argc, argv, kW, kH);
}
