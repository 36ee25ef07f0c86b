/*
 * Checks that the fade manager's instance is null until the component is added, and that a picture
 * given to the manager reaches the animation on the same object.
 */
#include "game/scenes/FadeLevelManager.h"
#include "game/testing/GameState.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Scenes {
namespace {

using FadeLevelManagerTest = Mirabon::Zovudedu::Testing::GameStateTest;

TEST_F(FadeLevelManagerTest, MayBeMissingAndHandsThePictureToItsAnimation)
{
    EXPECT_EQ(FadeLevelManager::Instance(), nullptr) << "callers test for it";

    auto object = Platform::Engine::GameObject::Create("Fade");
    auto manager = object->AddComponent<FadeLevelManager>();
    auto anim = object->AddComponent<FadeLevelAnim>(); // after the manager woke
    EXPECT_EQ(FadeLevelManager::Instance(), manager);
    auto picture = Platform::Render::Texture::Create(2, 2);
    // The animation was added after the manager, so the picture arrives only if the manager looks
    // for it again.
    FadeLevelManager::Instance()->SetTexture(picture);
    EXPECT_EQ(anim->texture, picture);
}

} // namespace
} // namespace Mirabon::Zovudedu::Scenes
