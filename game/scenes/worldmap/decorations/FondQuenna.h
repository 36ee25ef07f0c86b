#pragma once
// The background once the game is finished: it turns to the full blue picture,
// except on the visit right after the last chapter was finished.

#include "platform/engine/Component.h"

#include <memory>

namespace Platform::Render {
class Texture;
}

namespace Mirabon::Zovudedu::Scenes {

class FondQuenna : public Platform::Engine::Component {
public:
    std::shared_ptr<Platform::Render::Texture> FullBlue;

    void Start() override;
};

} // namespace Mirabon::Zovudedu::Scenes
