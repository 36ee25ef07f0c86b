/*
 * Puts three toggles in one group, clicks them through injected input, and checks which are on,
 * the order in which they report, and what changes once a toggle leaves.
 */
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiTestPass.h"

#include <gtest/gtest.h>

using namespace Platform::Ui;
using Platform::Core::Color;
using Platform::Ui::Testing::UiPass;

TEST_F(UiPass, AToggleGroupKeepsOneToggleOnAndAClickOnTheOnToggleKeepsIt)
{
    auto group = root->AddComponent<ToggleGroup>();
    std::vector<std::shared_ptr<Toggle>> toggles;
    std::string changes;
    for (int i = 0; i < 3; ++i) {
        auto image = Box("Tab" + std::to_string(i), *root, static_cast<float>(i) * 20, 0, 16, 16, Color::white());
        auto toggle = image->gameObject()->AddComponent<Toggle>();
        // The starting state is set without notifying and before the listener is added, so
        // `changes` records only what the clicks cause.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->SetGroup(group);
        toggle->onValueChanged().Add([&changes, i](bool on) { changes += std::to_string(i) + (on ? "+" : "-"); });
        toggles.push_back(toggle);
    }
    auto states = [&] {
        std::string s;
        for (const auto& t : toggles) {
            s += t->isOn() ? '1' : '0';
        }
        return s;
    };
    EXPECT_EQ(states(), "100");

    // The third box spans x 40 to 56 (2 * 20, 16 wide), so this click lands on toggle 2.
    Click({45, 5});
    EXPECT_EQ(states(), "001");
    EXPECT_EQ(changes, "0-2+") << "the others go off before the new one reports";
    Click({45, 5});
    EXPECT_EQ(states(), "001") << "switching off is not allowed";

    group->SetAllowSwitchOff(true);
    Click({45, 5});
    EXPECT_EQ(states(), "000");
    EXPECT_FALSE(group->AnyTogglesOn());

    // Leaving also unregisters the toggle, so the group counts two from here on.
    toggles[1]->SetGroup(nullptr);
    toggles[0]->SetIsOn(true);
    toggles[1]->SetIsOn(true);
    EXPECT_EQ(states(), "110") << "a toggle that left the group is on its own";
    EXPECT_EQ(group->Toggles().size(), 2u);
}
