#pragma once
// Shared by the timed text and texture tests: a GUI drawing target whose pixels
// are read back in one go, and the frame clock set directly.

#include "game/foundation/drawing/FontManager.h"
#include "game/foundation/drawing/GuiDrawingFixture.h"

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <vector>

namespace Mirabon::Zovudedu::Actions::Testing {

class TimedDrawingTest : public Zovudedu::Testing::GuiDrawingFixture {
public:
    explicit TimedDrawingTest(int size = 256) : GuiDrawingFixture(size) { Platform::Core::Time::Reset(); }
    ~TimedDrawingTest() override { Platform::Core::Time::Reset(); }

protected:
    void Frame(double time) { Platform::Core::Time::SetForTesting(time, time, ++m_Frame); }

    // Clears the target to black.
    void Wipe()
    {
        Platform::Render::Graphics::Blit(Platform::Render::Texture::Black(), target);
        Platform::Render::RenderTexture::SetActive(target);
    }

    // Every pixel of the target, in GUI rows (top row first).
    std::vector<Platform::Core::Color32> Pixels() const
    {
        auto copy = Platform::Render::Texture::Create(m_Size, m_Size);
        copy->ReadPixels({0.0f, 0.0f, static_cast<float>(m_Size), static_cast<float>(m_Size)}, 0, 0);
        const auto& raw = copy->GetPixels32();
        std::vector<Platform::Core::Color32> out(raw.size());
        for (int y = 0; y < m_Size; ++y) {
            for (int x = 0; x < m_Size; ++x) {
                out[static_cast<size_t>(y * m_Size + x)] = raw[static_cast<size_t>((m_Size - 1 - y) * m_Size + x)];
            }
        }
        return out;
    }

    struct Lit {
        int count = 0;
        Platform::Core::Rect bounds; // GUI pixels, empty when nothing is lit
        Platform::Core::Color32 brightest{0, 0, 0, 0};
    };
    // Pixels whose brightest channel is above the threshold.
    Lit LitPixels(int threshold = 40) const
    {
        Lit lit;
        int x0 = m_Size, y0 = m_Size, x1 = -1, y1 = -1, best = -1;
        const auto px = Pixels();
        for (int y = 0; y < m_Size; ++y) {
            for (int x = 0; x < m_Size; ++x) {
                const auto c = px[static_cast<size_t>(y * m_Size + x)];
                const int v = std::max({c.r, c.g, c.b});
                if (v > best) {
                    best = v;
                    lit.brightest = c;
                }
                if (v <= threshold) {
                    continue;
                }
                ++lit.count;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
        }
        if (lit.count > 0) {
            lit.bounds = Platform::Core::Rect::MinMaxRect(static_cast<float>(x0), static_cast<float>(y0),
                                                          static_cast<float>(x1 + 1), static_cast<float>(y1 + 1));
        }
        return lit;
    }

private:
    int m_Frame = 0;
};

} // namespace Mirabon::Zovudedu::Actions::Testing
