#pragma once
// For the game's scene tests: frames of a test loop with injected input, and a
// press of a retained-UI object at the centre of its screen rect.

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/input/InputInjector.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>

namespace Demo::Testing {

inline void Frames(Platform::Testing::TestLoop& loop, Platform::Input::InputInjector& input, int n)
{
    for (int i = 0; i < n; ++i) {
        loop.Step(0.02);
        input.EndFrame();
    }
}

inline void Click(Platform::Testing::TestLoop& loop, Platform::Input::InputInjector& input,
                  const std::string& objectName)
{
    const auto object = Platform::Engine::World::Find(objectName);
    ASSERT_NE(object, nullptr) << objectName;
    const auto rect = object->GetComponent<Platform::Ui::RectTransform>()->ScreenRect();
    const Platform::Core::Vector2 at{rect.x + rect.width / 2, rect.y + rect.height / 2};
    input.PressMouseButton(0, at);
    Frames(loop, input, 1);
    input.ReleaseMouseButton(0, at);
    Frames(loop, input, 2);
}

} // namespace Demo::Testing
