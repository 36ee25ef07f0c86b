// One headless frame of a map-like scene with every decoration running (30
// drifting clouds, 4 parallax layers, the weather tint on the floors and the
// sky) beside the same scene bare, in the same run; and the end video's
// decoding of one picture with its upload, against a 60 Hz frame. Counters:
// the decorated frame over the bare one, and a picture's share of a 60 Hz frame.

#include "game/scenes/worldmap/decorations/CloudScript.h"
#include "game/scenes/worldmap/decorations/HSVEffect.h"
#include "game/scenes/worldmap/decorations/ParallaxItem.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GlContext.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/Texture.h"
#include "platform/screen/Window.h"
#include "platform/video/VideoClip.h"

#include "HeadlessBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::Engine::GameObject;
namespace Scenes = Mirabon::Zovudedu::Scenes;

Platform::Screen::Window* g_Window = nullptr;
double g_BareFrameSeconds = 0.0;

std::shared_ptr<GameObject> Quad(const std::string& name, Platform::Core::Vector3 position, float size)
{
    auto go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale({size, size, 1});
    go->AddComponent<Platform::Render::MeshFilter>()->SetMesh(Platform::Render::Mesh::Quad());
    auto material = std::make_shared<Platform::Render::Material>("Unlit/Transparent");
    material->SetMainTexture(Platform::Render::Texture::White());
    go->AddComponent<Platform::Render::MeshRenderer>()->SetMaterial(material);
    return go;
}

// The camera, a sky and six floors; with decorations, the clouds, the layers
// and the tints on top.
void BuildMap(bool decorated)
{
    auto cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Platform::Render::Camera>()->SetOrthographicSize(100.0f);
    auto sky = Quad("BG", {0, 0, 5}, 400.0f);
    std::vector<std::shared_ptr<GameObject>> floors;
    for (int i = 0; i < 6; ++i) {
        floors.push_back(Quad("Floor" + std::to_string(i), {0, -90.0f + 30.0f * static_cast<float>(i), 1}, 60.0f));
    }
    if (!decorated) {
        return;
    }
    sky->AddComponent<Scenes::HSVEffect>()->FXType = Scenes::HSVEffectTarget::BG;
    for (auto& floor : floors) {
        floor->AddComponent<Scenes::HSVEffect>()->FXType = Scenes::HSVEffectTarget::Tower;
    }
    for (int i = 0; i < 30; ++i) {
        auto cloud = Quad("Cloud" + std::to_string(i), {-200.0f + 13.0f * static_cast<float>(i), -80.0f + 5.0f * static_cast<float>(i), 2}, 24.0f);
        cloud->AddComponent<Scenes::CloudScript>()->Delta = {i % 2 == 0 ? 1.0f : -0.5f, 0, 0};
    }
    for (int i = 0; i < 4; ++i) {
        auto layer = Quad("Layer" + std::to_string(i), {0, -60.0f + 20.0f * static_cast<float>(i), 3}, 200.0f);
        layer->AddComponent<Scenes::ParallaxItem>()->ParallaxCoeff = 2.0f + static_cast<float>(i);
    }
}

void RunMapFrames(benchmark::State& state, bool decorated)
{
    Platform::Engine::World::Reset();
    BuildMap(decorated);
    Platform::Core::FrameLoop loop(std::make_shared<Platform::Core::RealClock>(), {.targetFrameRate = 0});
    loop.AddClient(g_Window);
    loop.AddClient(&Platform::Engine::World::Instance());
    loop.AddClient(&Platform::Render::RenderPipeline::Instance());
    for (int i = 0; i < 30; ++i) {
        loop.RunFrame();
    }
    const auto start = std::chrono::steady_clock::now();
    std::int64_t frames = 0;
    for (auto _ : state) {
        loop.RunFrame();
        ++frames;
    }
    const double perFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                            static_cast<double>(frames > 0 ? frames : 1);
    if (!decorated) {
        g_BareFrameSeconds = perFrame;
    } else if (g_BareFrameSeconds > 0.0) {
        state.counters["x_bare"] = perFrame / g_BareFrameSeconds;
    }
    Platform::Engine::World::Reset();
}

void BM_BareMapFrame(benchmark::State& state) { RunMapFrames(state, false); }
BENCHMARK(BM_BareMapFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

void BM_DecoratedMapFrame(benchmark::State& state) { RunMapFrames(state, true); }
BENCHMARK(BM_DecoratedMapFrame)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// One picture of the end video decoded, converted and uploaded as the player does.
void BM_VideoPictureDecode(benchmark::State& state)
{
    const auto file = Platform::Engine::Resources::FindFile("Video/EndVideo", Platform::Engine::AssetKind::Video);
    if (!file) {
        state.SkipWithError("the end video is missing");
        return;
    }
    auto clip = std::make_unique<Platform::Video::VideoClip>(*file);
    auto texture = Platform::Render::Texture::Create(clip->width(), clip->height());
    std::vector<Platform::Core::Color32> pixels;
    double seconds = 0.0;
    const auto start = std::chrono::steady_clock::now();
    std::int64_t pictures = 0;
    for (auto _ : state) {
        if (!clip->DecodeNext(pixels, seconds)) {
            clip = std::make_unique<Platform::Video::VideoClip>(*file);
            clip->DecodeNext(pixels, seconds);
        }
        texture->SetPixels32(pixels);
        texture->Apply();
        ++pictures;
    }
    const double perPicture = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                              static_cast<double>(pictures > 0 ? pictures : 1);
    state.counters["share_of_60hz_frame"] = perPicture * 60.0;
}
BENCHMARK(BM_VideoPictureDecode)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    Bench::UseHeadlessEnvironment();
    Platform::Screen::Window window(Bench::HeadlessWindow(1024, 768));
    Platform::Render::KeepGlDriverLoaded();
    g_Window = &window;
    return Bench::RunBenchmarks(argc, argv);
}
