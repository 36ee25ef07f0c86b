// Reading and writing level-sized element lists with the game's JSON and with
// nlohmann::json side by side; prints MB/s of each, the ratio of the speeds and
// that of the times (the game's time over nlohmann's). Writing is timed both
// indented with tabs and compact.

#include "game/foundation/json/Json.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Mirabon::Zovudedu::Json::Json;
using Mirabon::Zovudedu::Json::JsonArray;
using Mirabon::Zovudedu::Json::JsonObject;
using Mirabon::Zovudedu::Json::JsonValue;

JsonObject Vec(float x, float y)
{
    return JsonObject{{"x", x}, {"y", y}};
}

// A level design: its header and a list of elements like those the editor saves.
JsonValue MakeLevel(int elements)
{
    JsonArray list;
    for (int i = 0; i < elements; ++i) {
        // Everything follows from the index, so each run measures the same text. For i = 4, fx is
        // 109.365 and fy is -221.2, the type is ElementLineSegment and the state 0. As 37 and 23
        // share no factor, a position returns only after 851 elements, which just the 1400-element
        // sample reaches.
        const float fx = static_cast<float>(i % 37) * 27.31f + 0.125f;
        const float fy = static_cast<float>(i % 23) * 19.7f - 300.0f;
        JsonArray points;
        for (int k = 0; k < 3; ++k) {
            points.emplace_back(Vec(fx + k * 1.5f, fy - k * 0.75f));
        }
        // The name mixes two-byte UTF-8 characters with quotes that must be escaped, so string
        // handling is measured on more than plain ASCII. The points can be moved from because the
        // array is made anew for each element.
        list.emplace_back(JsonObject{
            {"m_Type", i % 3 == 0 ? "ElementPoint" : (i % 3 == 1 ? "ElementLineSegment" : "ElementCircle")},
            {"m_Id", "Element" + std::to_string(i)},
            {"m_State", i % 4},
            {"m_IsTarget", i % 5 == 0},
            {"m_Pos", Vec(fx, fy)},
            {"m_Radius", static_cast<double>(fx) / 3.0},
            {"m_Color", JsonObject{{"r", 0.5f}, {"g", 0.25f}, {"b", 1.0f}, {"a", 1.0f}}},
            {"m_LPnt", std::move(points)},
            {"m_Name", "caf\xC3\xA9 \"quoted\" n\xC2\xB0" + std::to_string(i)},
        });
    }
    return JsonObject{{"m_Name", "Bench level"}, {"m_Book", 2}, {"m_Chapter", 7}, {"m_LElt", std::move(list)}};
}

// One document in three forms: the game's indented text, which both readers parse and whose length
// all throughputs use, and a tree for each library's writers.
struct Sample {
    std::string label;
    std::string text;
    JsonValue tree;
    nlohmann::json njson;
};

std::vector<Sample>& Samples()
{
    // Built once, on the first call. The registered benchmarks keep pointers to the elements, so
    // the vector must not grow or be reordered afterwards.
    static std::vector<Sample> samples = [] {
        std::vector<Sample> out;
        for (const auto& [label, count] :
             std::vector<std::pair<std::string, int>>{{"small", 12}, {"medium", 200}, {"large", 1400}}) {
            Sample s;
            s.label = label;
            s.tree = MakeLevel(count);
            s.text = *Json::Serialize(s.tree, true);
            // Parsing the game's own output gives both libraries the same content to write. The
            // parse throws on malformed JSON, so such output would stop the program before a
            // benchmark runs.
            s.njson = nlohmann::json::parse(s.text);
            out.push_back(std::move(s));
        }
        return out;
    }();
    return samples;
}

void ReadGame(benchmark::State& state, const Sample* s)
{
    for (auto _ : state) {
        // The value is destroyed at the end of each pass, so freeing the tree counts as reading
        // time, here and in ReadNlohmann alike.
        JsonValue v = Json::Deserialize(s->text);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s->text.size()));
}

void ReadNlohmann(benchmark::State& state, const Sample* s)
{
    for (auto _ : state) {
        nlohmann::json v = nlohmann::json::parse(s->text);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s->text.size()));
}

void WriteGame(benchmark::State& state, const Sample* s)
{
    for (auto _ : state) {
        auto text = Json::Serialize(s->tree, true);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s->text.size()));
}

void WriteCompactGame(benchmark::State& state, const Sample* s)
{
    for (auto _ : state) {
        auto text = Json::Serialize(s->tree, false);
        benchmark::DoNotOptimize(text);
    }
    // The bytes counted are those of the indented text, not of the shorter compact output.
    // WriteCompactNlohmann counts the same number, so the ratio of the two speeds depends on their
    // times alone.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s->text.size()));
}

void WriteCompactNlohmann(benchmark::State& state, const Sample* s)
{
    for (auto _ : state) {
        std::string text = s->njson.dump();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s->text.size()));
}

void WriteNlohmann(benchmark::State& state, const Sample* s)
{
    for (auto _ : state) {
        // One tab per level, to match the indented form of the game's writer.
        std::string text = s->njson.dump(1, '\t');
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(s->text.size()));
}

// Keeps every run's MB/s so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark.
        for (const Run& run : runs) {
            // SetBytesProcessed is what produces this counter; a run without it has no speed to
            // keep.
            const auto it = run.counters.find("bytes_per_second");
            if (it == run.counters.end()) {
                continue;
            }
            // This name carries no aggregate suffix, so the repetitions of a benchmark and their
            // median share one key, such as read/game/small, which is the form PrintRatios looks
            // up.
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_MBps[name] = it->second.value / 1e6;
                m_FromMedian[name] = true;
            } else if (run.run_type == Run::RT_Iteration && !m_FromMedian[name]) {
                m_MBps[name] = it->second.value / 1e6;
            }
        }
    }
    void PrintRatios() const
    {
        std::printf("\n%-8s %-6s %10s %12s %12s %8s %8s\n", "op", "size", "bytes", "game MB/s", "nlohmann", "speed",
                    "time");
        // These words and the sample labels must match the names registered in main, or the row is
        // silently left out.
        for (const char* op : {"read", "write", "compact"}) {
            for (const Sample& s : Samples()) {
                const auto g = m_MBps.find(std::string(op) + "/game/" + s.label);
                const auto n = m_MBps.find(std::string(op) + "/nlohmann/" + s.label);
                // A filter may have left out one side of the pair, and then there is no ratio to
                // print.
                if (g == m_MBps.end() || n == m_MBps.end()) {
                    continue;
                }
                // With the game at 300 MB/s and nlohmann at 100, speed shows 3.00x and time 0.33x;
                // a speed above 1 means the game's JSON is the faster.
                std::printf("%-8s %-6s %10zu %12.1f %12.1f %7.2fx %7.2fx\n", op, s.label.c_str(), s.text.size(),
                            g->second, n->second, g->second / n->second, n->second / g->second);
            }
        }
    }

private:
    std::map<std::string, double> m_MBps;
    std::map<std::string, bool> m_FromMedian;
};

} // namespace

int main(int argc, char** argv)
{
    // Registration happens here, before the run, because each benchmark needs a pointer to its
    // sample. The references stay valid since Samples() returns its static vector.
    for (const Sample& s : Samples()) {
        benchmark::RegisterBenchmark(("read/game/" + s.label).c_str(), ReadGame, &s);
        benchmark::RegisterBenchmark(("read/nlohmann/" + s.label).c_str(), ReadNlohmann, &s);
        benchmark::RegisterBenchmark(("write/game/" + s.label).c_str(), WriteGame, &s);
        benchmark::RegisterBenchmark(("write/nlohmann/" + s.label).c_str(), WriteNlohmann, &s);
        benchmark::RegisterBenchmark(("compact/game/" + s.label).c_str(), WriteCompactGame, &s);
        benchmark::RegisterBenchmark(("compact/nlohmann/" + s.label).c_str(), WriteCompactNlohmann, &s);
    }
    // The repetitions of all runs are taken in a shuffled order unless told
    // otherwise, so that a change in the machine's load falls on the game's runs
    // and nlohmann's alike and the ratios stay fair.
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    // Only the start of the argument is compared, so the flag given with any value, false
    // included, keeps the default out.
    if (std::none_of(args.begin(), args.end(), [](const char* a) {
            return std::string_view(a).starts_with("--benchmark_enable_random_interleaving");
        })) {
        // Inserted after the program name, which must stay first: {bench, --x} becomes {bench,
        // flag, --x}.
        args.insert(args.begin() + 1, interleave);
    }
    int count = static_cast<int>(args.size());
    // Initialize removes the flags it recognizes from the array and lowers the count to match,
    // which is why it gets the copied list and a count of its own.
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The speeds are gathered while the benchmarks run, so the ratios can only be printed after
    // RunSpecifiedBenchmarks returns, and from the same reporter.
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
