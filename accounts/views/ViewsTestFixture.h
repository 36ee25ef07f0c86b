/*
 * Gives each test a fresh engine state and drives it by hand. Construction clears the shared
 * screen, GUI, input and canvas state and then builds the root that tests hang their panels under.
 * Nothing advances by itself: a test changes objects or injects input, then calls Frame, Frames or
 * Click to let the engine react. Destruction clears the same state again, so nothing leaks into
 * the next test.
 */
#pragma once
// Fixture of the profile views' tests: a 640 x 480 screen with a root canvas, a
// virtual frame loop of 20 ms frames, pointer input, and avatar pictures named
// "a0", "a1", ... as the bundle's.

#include "accounts/views/ProfileAvatarBundle.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Mirabon::AccountServices::Profiles::Testing {

struct ViewsTest : ::testing::Test {
    Platform::Testing::TestLoop loop;
    Platform::Input::InputInjector input;
    std::shared_ptr<Platform::Engine::GameObject> root;

    ViewsTest()
    {
        Platform::Screen::Screen::SetSize(640, 480);
        Platform::Gui::GUI::Reset();
        Platform::Input::Input::Reset();
        Platform::Ui::Canvas::Reset();
        Platform::Ui::InputField::Reset();
        root = Platform::Engine::GameObject::Create("Canvas");
        root->AddComponent<Platform::Ui::Canvas>();
        root->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    }
    ~ViewsTest() override
    {
        // The world goes first, so components torn down with it still find the canvas, input and
        // screen of their test.
        Platform::Engine::World::Reset();
        Platform::Ui::Canvas::Reset();
        Platform::Ui::InputField::Reset();
        Platform::Input::Input::Reset();
        Platform::Gui::GUI::Reset();
        Platform::Screen::Screen::Reset();
    }

    void Frame()
    {
        loop.Step(0.02);
        // Closed after the step, so input injected before Frame is still there for the step to
        // read.
        input.EndFrame();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    // A press and a release at the centre of the object's rect.
    void Click(const Platform::Engine::GameObject& object)
    {
        // The object must have a RectTransform, as the result is used unchecked. A rect at 0, 0 of
        // 100 x 100 is clicked at 50, 50.
        const auto r = object.GetComponent<Platform::Ui::RectTransform>()->ScreenRect();
        const Platform::Core::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
        input.PressMouseButton(0, at);
        // Press and release fall in separate frames, so one click takes two frames, or 40 ms of
        // loop time.
        Frame();
        input.ReleaseMouseButton(0, at);
        Frame();
    }

    static std::shared_ptr<ProfileAvatarBundle> Bundle(int count)
    {
        return Platform::Engine::ScriptableObject::Create<ProfileAvatarBundle>(
            "Avatars", [count](ProfileAvatarBundle& b) {
                // A count of 2 gives "a0" and "a1"; 0 leaves the bundle empty.
                for (int i = 0; i < count; ++i) {
                    auto t = Platform::Render::Texture::Create(4, 4);
                    t->SetName("a" + std::to_string(i));
                    b.avatarSprites.push_back(t);
                }
            });
    }

    static ProfileViewData Record(std::string id, std::string name, std::vector<std::string> classes = {})
    {
        ProfileViewData r;
        r.id = std::move(id);
        r.name = std::move(name);
        for (auto& c : classes) {
            // The class "A" becomes the group {"g-A", "A", "code-A"}, so tests can predict its
            // values from the name.
            r.groups.push_back({"g-" + c, c, "code-" + c});
        }
        return r;
    }
};

} // namespace Mirabon::AccountServices::Profiles::Testing
