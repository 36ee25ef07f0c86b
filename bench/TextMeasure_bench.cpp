// Measuring and wrapping a line as the GUI does every frame: Latin text, which
// one font covers, beside Japanese, whose characters come from the fallback font.

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using Platform::Render::Font;
using Platform::Render::TextLayout;

// In UTF-8 this is 65 characters in 65 bytes, and the Japanese line below is 30 characters in 90
// bytes. The results are times per line, so they need dividing before they are compared per
// character.
const std::string kLatin = "Draw the line from the middle of one side to the opposite corner.";
const std::string kJapanese = "三角形の三つの角の大きさを足すと、いつも百八十度になります。";

// May return null, which both benchmarks turn into a skipped run with a message rather than a
// crash.
std::shared_ptr<Font> Basic()
{
    Platform::Core::LogHub::SetConsoleEcho(false);
    return Font::Load("Std/Font/Basic");
}

void BM_MeasureLine(benchmark::State& state, const std::string& text)
{
    // Loaded outside the timed loop, so reading the font is not part of the result.
    const auto font = Basic();
    if (!font) {
        state.SkipWithError("Std/Font/Basic not found: set ZOVUDEDU_ASSETS");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(font->MeasureWidth(text, 24));
    }
}
BENCHMARK_CAPTURE(BM_MeasureLine, Latin, kLatin);
BENCHMARK_CAPTURE(BM_MeasureLine, Japanese, kJapanese);

void BM_WrapLine(benchmark::State& state, const std::string& text)
{
    const auto font = Basic();
    if (!font) {
        state.SkipWithError("Std/Font/Basic not found: set ZOVUDEDU_ASSETS");
        return;
    }
    for (auto _ : state) {
        // The layout is built anew and thrown away on each pass, so the time includes making and
        // freeing it.
        benchmark::DoNotOptimize(TextLayout::Make(*font, text, 24, 240.0f));
    }
}
BENCHMARK_CAPTURE(BM_WrapLine, Latin, kLatin);
BENCHMARK_CAPTURE(BM_WrapLine, Japanese, kJapanese);

} // namespace

BENCHMARK_MAIN();
