#pragma once
// Test fixture of the toolkit's tests: a 64 x 64 screen drawn into a black render
// texture of the same size (screen pixel (x, y), y down, is target pixel
// (x, 63 - y)), a root canvas, and injected pointer input one frame at a time.

#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/input/InputInjector.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Platform::Ui::Testing {

struct UiPass : ::testing::Test {
    Platform::Testing::TestLoop loop;
    std::shared_ptr<Render::RenderTexture> target = Render::RenderTexture::Create(64, 64, 0, Render::FilterMode::Point);
    std::shared_ptr<Engine::GameObject> root = Engine::GameObject::Create("Canvas");
    Input::InputInjector input;

    UiPass()
    {
        Screen::Screen::SetSize(64, 64);
        Gui::GUI::Reset();
        Input::Input::Reset();
        Canvas::Reset();
        InputField::Reset();
        root->AddComponent<Canvas>();
        Render::RenderTexture::SetActive(target);
    }
    ~UiPass() override
    {
        Render::RenderTexture::SetActive(nullptr);
        Gui::GUI::Reset();
        Input::Input::Reset();
        Canvas::Reset();
        InputField::Reset();
        Screen::Screen::Reset();
    }

    // An object with a rect at a screen rect given top-left and y down.
    static std::shared_ptr<Engine::GameObject> Rect(const std::string& name, Engine::GameObject& parent, float x,
                                                    float y, float w, float h)
    {
        auto go = Engine::GameObject::Create(name, &parent.transform());
        go->AddComponent<RectTransform>()->Set({0, 1}, {0, 1}, {x, -y}, {w, h}, {0, 1});
        return go;
    }
    static std::shared_ptr<Image> Box(const std::string& name, Engine::GameObject& parent, float x, float y, float w,
                                      float h, Core::Color c)
    {
        auto image = Rect(name, parent, x, y, w, h)->AddComponent<Image>();
        image->SetColor(c);
        return image;
    }

    void Frame()
    {
        Render::Graphics::Blit(Render::Texture::Black(), target);
        Render::RenderTexture::SetActive(target);
        loop.Step(0.02);
        input.EndFrame();
    }
    void Click(Core::Vector2 at)
    {
        input.PressMouseButton(0, at);
        Frame();
        input.ReleaseMouseButton(0, at);
        Frame();
    }
    // Press, `moves` frames of movement to `to`, release.
    void Drag(Core::Vector2 from, Core::Vector2 to, int moves)
    {
        input.PressMouseButton(0, from);
        Frame();
        for (int k = 1; k <= moves; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(moves);
            input.MoveMouse({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frame();
        }
        input.ReleaseMouseButton(0, to);
        Frame();
    }

    Core::Color32 At(int x, int y) const { return target->GetPixel32(x, 63 - y); }
};

inline bool Near(Core::Color32 a, Core::Color32 b, int tolerance)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace Platform::Ui::Testing
