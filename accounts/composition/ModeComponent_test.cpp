/*
 * Checks by a table how conditions combine: each case builds an object with the listed components,
 * runs one loop step, and compares the object's active state.
 */
#include "accounts/composition/ModeComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/testing/TestLoop.h"

#include <gtest/gtest.h>

namespace {

using Mirabon::AccountServices::ModeComponent;
using Platform::Engine::GameObject;

class Fixed : public ModeComponent {
public:
    explicit Fixed(bool holds, bool all = true) : m_Holds(holds) { shouldFulfillAllConditions = all; }
    bool ShouldBeActive() override { return m_Holds; }

private:
    bool m_Holds;
};

TEST(ModeComponent, OneDecidesAloneSeveralMustAllHoldOrAnyWhenAllIsOff)
{
    Platform::Testing::TestLoop loop;
    struct Case {
        std::vector<std::pair<bool, bool>> components; // condition, shouldFulfillAllConditions
        bool active;
    };
    // Within a case all flags are equal, so the result does not depend on which component
    // refreshes last. The conditions true and false give inactive with the flags on and active
    // with them off.
    const Case cases[] = {
        {{{true, true}}, true},
        {{{false, true}}, false},
        {{{false, false}}, false},
        {{{true, true}, {false, true}}, false},
        {{{true, false}, {false, false}}, true},
        {{{false, false}, {false, false}}, false},
        {{{true, true}, {true, true}}, true},
    };
    for (const auto& c : cases) {
        auto object = GameObject::Create();
        for (const auto& [holds, all] : c.components) {
            object->AddComponent<Fixed>(holds, all);
        }
        // The step gives Start, and through it Refresh, its turn before the state is read.
        loop.Step(1.0 / 60.0);
        EXPECT_EQ(object->activeSelf(), c.active)
            << c.components.size() << " components, first " << c.components[0].first;
    }
    Platform::Engine::World::Reset();
}

} // namespace
