// Text lookups of the localisation library along a base-locale chain of three
// locales with 2,000 keys each: a key of the UI locale itself (the usual lookup),
// one only the root holds (the longest walk), and parsing a 2,000-line bundle.

#include "libs/localisation/plugin/text/LocalizationTextBundleDotPropertiesParser.h"
#include "libs/localisation/plugin/text/LocalizationTextManager.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace HLDN::Zezireduzoziz;
using namespace HLDN::Zezireduzoziz::Plugin;

namespace {

// Times key lookups at both ends of a three-locale chain, and the parsing of one bundle.
// BundleText makes numbered lines under a prefix, and Chain parses one such bundle for each locale
// and adds it to a manager. Each locale has its own prefix, so a key exists in one bundle only and
// its prefix decides how far a lookup must walk.
constexpr int kKeys = 2000;

std::string BundleText(const std::string& prefix)
{
    std::string text;
    for (int i = 0; i < kKeys; ++i) {
        // Gives lines such as "child.1234=Texte numéro 1234", numbered from 0 to 1999.
        text += prefix + "." + std::to_string(i) + "=Texte numéro " + std::to_string(i) + "\n";
    }
    return text;
}

// Each locale takes its parent in the constructor, so the order of declaration must stay root,
// base, child.
struct Chain {
    std::shared_ptr<Glocale> root = std::make_shared<Glocale>("fr");
    std::shared_ptr<Glocale> base = std::make_shared<Glocale>("fr-FR", "", root);
    std::shared_ptr<Glocale> child = std::make_shared<Glocale>("fr-CA", "", base);
    LocalizationTextManager manager;
    Chain()
    {
        manager.Add(*LocalizationTextBundleDotPropertiesParser::ParseText(BundleText("root")), root);
        manager.Add(*LocalizationTextBundleDotPropertiesParser::ParseText(BundleText("base")), base);
        manager.Add(*LocalizationTextBundleDotPropertiesParser::ParseText(BundleText("child")), child);
        // Makes fr-CA the current locale, the end of the chain where lookups start.
        manager.OnLocaleSet(child, child);
    }
};

void BM_GetFromTheUILocale(benchmark::State& state)
{
    Chain chain;
    const std::string key = "child.1234";
    for (auto _ : state) {
        benchmark::DoNotOptimize(chain.manager.Get(key));
    }
}
BENCHMARK(BM_GetFromTheUILocale);

void BM_GetFromTheRootOfTheChain(benchmark::State& state)
{
    Chain chain;
    // Neither fr-CA nor fr-FR has a key with this prefix, so both miss before fr answers.
    const std::string key = "root.1234";
    for (auto _ : state) {
        benchmark::DoNotOptimize(chain.manager.Get(key));
    }
}
BENCHMARK(BM_GetFromTheRootOfTheChain);

void BM_ParseBundle(benchmark::State& state)
{
    const std::string text = BundleText("menu");
    for (auto _ : state) {
        benchmark::DoNotOptimize(LocalizationTextBundleDotPropertiesParser::ParseText(text));
    }
    // Reports keys per second: 2,000 items for each parse.
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_ParseBundle);

} // namespace

BENCHMARK_MAIN();
