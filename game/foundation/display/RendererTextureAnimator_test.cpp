/*
 * Drives a four-frame flip-book with a hand-set clock and reads back which texture the material
 * ends up holding. The fixture supplies a renderer and an animator on one game object, and the
 * tests compare frame numbers at chosen times, then check that unusable settings write nothing.
 */
#include "game/foundation/display/RendererTextureAnimator.h"

#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

using Mirabon::Zovudedu::Display::RendererTextureAnimator;
using Platform::Core::Time;
using Platform::Engine::GameObject;
using Platform::Engine::World;
using Platform::Render::MeshRenderer;
using Platform::Render::Texture;

namespace {

struct FlipBook : ::testing::Test {
    std::shared_ptr<GameObject> go = GameObject::Create("Flip");
    std::shared_ptr<MeshRenderer> renderer = go->AddComponent<MeshRenderer>();
    std::shared_ptr<RendererTextureAnimator> anim = go->AddComponent<RendererTextureAnimator>();

    FlipBook()
    {
        for (int i = 0; i < 4; ++i) {
            anim->LTexture.push_back(Texture::Create(1, 1));
        }
        anim->DeltaTime = 0.25f;
    }
    ~FlipBook() override
    {
        // The world and the clock are shared by the whole process, so both go back to their start
        // for the next test.
        World::Reset();
        Time::Reset();
    }

    // Returns the index of the frame on the material after one update, or -1 if its texture is
    // none of the current frames.
    int ShownAt(double t)
    {
        Time::SetForTesting(t, t);
        anim->Update();
        const auto tex = renderer->material()->mainTexture();
        for (size_t i = 0; i < anim->LTexture.size(); ++i) {
            if (anim->LTexture[i] == tex) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

TEST_F(FlipBook, FourQuarterSecondFramesCycleOncePerSecond)
{
    const std::pair<double, int> cases[] = {{0.0, 0},  {0.1, 0}, {0.25, 1}, {0.3, 1}, {0.6, 2},  {0.9, 3},
                                            {0.99, 3}, {1.0, 0}, {1.3, 1},  {7.8, 3}, {100.0, 0}};
    for (const auto& [t, frame] : cases) {
        EXPECT_EQ(ShownAt(t), frame) << "at " << t << " s";
    }
}

TEST_F(FlipBook, NoFramesOrNoFrameTimeLeavesTheMaterialAlone)
{
    EXPECT_EQ(ShownAt(0.6), 2);
    for (float delta : {0.0f, -1.0f}) {
        anim->DeltaTime = delta;
        EXPECT_EQ(anim->FrameIndexAt(0.3f), -1);
        // At 0.9 s a running animator would show frame 3, so reading 2 proves the material was
        // left untouched.
        EXPECT_EQ(ShownAt(0.9), 2) << "DeltaTime " << delta;
    }
    anim->DeltaTime = 0.25f;
    anim->LTexture.clear();
    EXPECT_EQ(anim->FrameIndexAt(0.3f), -1);
    anim->Update();
    EXPECT_NE(renderer->material()->mainTexture(), nullptr) << "the last frame stays";
}

} // namespace
