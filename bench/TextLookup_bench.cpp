// Translated text: the one-time load of all 25 translations with their
// cross-check, then the per-frame cost of a lookup with and without formatting.

#include "game/foundation/text/TextManager.h"
#include "game/scenes/AppStatusManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

#include <benchmark/benchmark.h>

namespace {

using Mirabon::Zovudedu::Localization::TextManager;

void BM_LoadAllTranslations(benchmark::State& state)
{
    Platform::Core::LogHub::SetConsoleEcho(false);
    for (auto _ : state) {
        TextManager::ResetForTesting();
        benchmark::DoNotOptimize(&TextManager::m_Inst());
    }
}
BENCHMARK(BM_LoadAllTranslations)->Unit(benchmark::kMillisecond);

void BM_LookupPlain(benchmark::State& state)
{
    Platform::Core::LogHub::SetConsoleEcho(false);
    TextManager::m_Inst();
    // The game's settings hold the language, as the game's start hooks them in.
    TextManager::m_CurrentLanguageSource = &Mirabon::Zovudedu::Scenes::AppStatusManager::GetCurrentLanguage;
    Mirabon::Zovudedu::Scenes::AppStatusManager::SetCurrentLanguage(TextManager::Language::French);
    for (auto _ : state) {
        benchmark::DoNotOptimize(TextManager::Get("LanguageName"));
    }
}
BENCHMARK(BM_LookupPlain);

void BM_FormatNumbers(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(Platform::Core::Format("{0} / {1:F2} / {2:X4} / {3,6}", 12345, 3.14159, 255, "abc"));
    }
}
BENCHMARK(BM_FormatNumbers);

} // namespace

BENCHMARK_MAIN();
