// A level decodes when it is first played: its starting construction goes through
// the element factory one element at a time. One level of 60 starting elements
// (24 points, 24 segments between them, 12 circles) with two goals is decoded from
// its text, alone and as the level bank loads it from a resource file (file read
// and colour materials included).

#include "game/elements/ElementBase.h"
#include "game/elements/kinds/ElementCircle.h"
#include "game/elements/kinds/ElementLineSegment.h"
#include "game/elements/kinds/ElementPoint.h"
#include "game/foundation/json/Json.h"
#include "game/levels/records/Level.h"
#include "game/levels/banks/LevelBank.h"

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace Mirabon::Zovudedu::Core;
using Elements::ElementBase;
using Platform::Core::Vector2;
using State = ElementBase::State;

// Times the decoding of one generated level in two ways: from text in memory, and through
// LevelBank from a file. This function builds the level from real element objects and serialises
// it, so the input follows the format that the decoder reads. Both benchmarks call it before their
// timed loops, and the resource case writes the text under a temporary root that replaces the
// global resource roots while it runs.
std::string LevelText()
{
    Levels::Level level;
    level.name = "Bench60";
    level.ActiveTools({"Segment", "Circle", "Line"});
    std::vector<Vector2> points;
    for (int i = 0; i < 24; ++i) {
        // 24 steps of 0.2618 radians make about 6.283, one full turn, so the points spread evenly
        // over an ellipse and no two coincide.
        const float t = static_cast<float>(i) * 0.2618f;
        points.push_back({512.0f + 300.0f * std::cos(t), 384.0f + 250.0f * std::sin(t)});
        level.elements.push_back(ElementBase::Make<Elements::ElementPoint>(points.back(), State::Starter));
    }
    for (int i = 0; i < 24; ++i) {
        // The end index wraps round: segment 20 joins point 20 to point 25 % 24 = 1. Segments 0,
        // 4, 8 up to 20 are targets, which gives 6 targets and 18 starters.
        level.elements.push_back(ElementBase::Make<Elements::ElementLineSegment>(
            points[i], points[(i + 5) % 24], i % 4 == 0 ? State::Target : State::Starter));
    }
    for (int i = 0; i < 12; ++i) {
        // Circle i uses points 2i and 2i + 1, so the last one, 11, takes points 22 and 23. More
        // than 12 circles would read past the 24 points.
        level.elements.push_back(
            ElementBase::Make<Elements::ElementCircle>(points[i * 2], points[i * 2 + 1], State::Constructed));
    }
    using Goals = Proofs::ComboGoalManager;
    level.goals = {std::make_shared<Goals::ComboDescriptor>(Goals::ComboType::Length, 3, -1),
                   std::make_shared<Goals::ComboDescriptor>(Goals::ComboType::TriIso, 2, -1)};
    return level.Serialize().value();
}

void BM_DecodeLevelText(benchmark::State& state)
{
    Platform::Core::LogHub::SetConsoleEcho(false);
    const std::string text = LevelText();
    Levels::Level decoder;
    for (auto _ : state) {
        // Parsing stays inside the loop, so the time covers both text to JSON and JSON to level.
        const auto parsed = Mirabon::Zovudedu::Json::Json::Deserialize(text);
        auto level = decoder.Deserialize(parsed.AsObject());
        benchmark::DoNotOptimize(level);
    }
    // A fixed number that has to follow the counts in LevelText.
    state.counters["elements"] = 60;
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DecodeLevelText)->Unit(benchmark::kMicrosecond);

void BM_LoadLevelFromResource(benchmark::State& state)
{
    Platform::Core::LogHub::SetConsoleEcho(false);
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "zov-level-bench";
    std::filesystem::create_directories(root / "LD" / "Level");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // first load.
    std::ofstream(root / "LD" / "Level" / "Bench60.txt", std::ios::binary) << LevelText();
    // The roots are shared by the whole process, so they are kept here and put back after the
    // loop.
    const auto saved = Platform::Engine::Resources::Roots();
    Platform::Engine::Resources::SetRoots({root.string()});
    for (auto _ : state) {
        auto level = Levels::LevelBank::LoadLevel("LD/Level/Bench60", true);
        // 24 points, 24 segments and 12 circles make 60; the goals are held apart from the
        // elements. The break leads to the cleanup below, so a failed load still restores the
        // roots and removes the folder.
        if (!level || level->elements.size() != 60) {
            state.SkipWithError("the level did not load");
            break;
        }
        benchmark::DoNotOptimize(level);
    }
    Platform::Engine::Resources::SetRoots(saved);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadLevelFromResource)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
