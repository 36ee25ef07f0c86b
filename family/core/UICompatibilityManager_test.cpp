/*
 * Drives the modal set through repeated and overlapping opens and closes with two sources, and
 * checks the order in which the product's commands ran. Both commands write to one shared list,
 * which is compared after each stage.
 */
#include "family/core/UICompatibilityManager.h"

#include "libs/appservices/commands/CommandScriptableObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Quillet::Family::QuilletFamilyProductSettings;
using Quillet::Family::UICompatibilityManager;

// Records its own name on each run, so the list shows which command ran and when.
class Journal : public Mirabon::Commands::CommandScriptableObject {
public:
    Platform::Async::Task<> Execute(Platform::Async::CancellationToken,
                                    std::shared_ptr<Platform::Async::IProgress<float>>) override
    {
        entries->push_back(name());
        return Platform::Async::CompletedTask();
    }
    // Must be set before Execute, which uses it without a null check; the command lambda below
    // does so at creation.
    std::shared_ptr<std::vector<std::string>> entries;
};

TEST(UICompatibilityManager, TheFirstSourceToOpenAndTheLastToCloseRunTheProductsCommands)
{
    auto entries = std::make_shared<std::vector<std::string>>();
    const auto command = [&](const char* name) {
        return Platform::Engine::ScriptableObject::Create<Journal>(name, [&](Journal& j) { j.entries = entries; });
    };
    auto settings = Platform::Engine::ScriptableObject::Create<QuilletFamilyProductSettings>("", [&](auto& s) {
        s.beforeShowUIModalCommand = command("before");
        s.afterClosingUIModalCommand = command("after");
    });
    UICompatibilityManager modals(settings);
    // Only the addresses matter: these are two distinct objects, so they count as two sources
    // although both hold 0.
    const int dialogs = 0;
    const int gate = 0;
    const auto show = [&](const void* source) { modals.ShowUIModal(source, {}, nullptr).GetResult(); };
    const auto close = [&](const void* source) { modals.CloseUIModal(source, {}, nullptr).GetResult(); };

    show(&dialogs);
    // The repeated open adds no second entry, so one close is enough to remove this source.
    show(&dialogs);
    show(&gate);
    EXPECT_EQ(*entries, std::vector<std::string>{"before"}) << "only the first source runs it";
    EXPECT_EQ(modals.Sources(), (std::vector<const void*>{&dialogs, &gate}));
    close(&dialogs);
    // This second close finds nothing to remove. Were it counted as closing the gate, "after"
    // would already appear in the next check.
    close(&dialogs);
    EXPECT_EQ(*entries, std::vector<std::string>{"before"}) << "a source is still open";
    close(&gate);
    EXPECT_EQ(*entries, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(modals.Sources().empty());

    // The settings exist here but both commands are null, so the calls reach the null check in
    // Run.
    UICompatibilityManager withoutCommands(Platform::Engine::ScriptableObject::Create<QuilletFamilyProductSettings>());
    EXPECT_TRUE(withoutCommands.ShowUIModal(&gate, {}, nullptr).IsCompletedSuccessfully());
    EXPECT_TRUE(withoutCommands.CloseUIModal(&gate, {}, nullptr).IsCompletedSuccessfully());
}

} // namespace
