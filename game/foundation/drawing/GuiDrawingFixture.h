#pragma once
// Test support: a square screen of the given size whose GUI pass draws into a
// black render texture, so that drawing tests read pixels back. GUI pixel (x, y)
// is target pixel (x, size - 1 - y). The game's class-wide state is reset around it.

#include "game/foundation/utilities/GUIUtility.h"
#include "game/testing/GameState.h"
#include "platform/gui/GUI.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/screen/Screen.h"

#include <gtest/gtest.h>

#include <memory>

namespace Mirabon::Zovudedu::Testing {

class GuiDrawingFixture : public ::testing::Test {
public:
    explicit GuiDrawingFixture(int size = 128)
        : m_Size(size),
          target(Platform::Render::RenderTexture::Create(size, size, 0, Platform::Render::FilterMode::Point))
    {
        ResetGameState();
        Platform::Screen::Screen::SetSize(size, size);
        Utilities::GUIUtility::SetIpadScreen({static_cast<float>(size), static_cast<float>(size)});
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        Platform::Render::RenderTexture::SetActive(target);
    }
    ~GuiDrawingFixture() override
    {
        Platform::Render::RenderTexture::SetActive(nullptr);
        ResetGameState();
    }

    Platform::Core::Color32 At(int x, int y) const { return target->GetPixel32(x, m_Size - 1 - y); }

protected:
    int m_Size;
    std::shared_ptr<Platform::Render::RenderTexture> target;
};

} // namespace Mirabon::Zovudedu::Testing
