#pragma once
// Base of the scene-change fade animations: holds the picture a fade may show,
// handed in through SetTexture.

#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Scenes {

class FadeLevelAnim : public Platform::Engine::Component {
public:
    std::shared_ptr<Platform::Render::Texture> texture;

    virtual void SetTexture(std::shared_ptr<Platform::Render::Texture> tex) { texture = std::move(tex); }
};

} // namespace Mirabon::Zovudedu::Scenes
