#pragma once
// The process-wide driver of scene fades: hands the picture over to its fade
// animation. It may be missing: callers test Instance().

#include "game/foundation/utilities/MonoSingleton.h"
#include "game/scenes/FadeLevelAnim.h"

#include <memory>

namespace Mirabon::Zovudedu::Scenes {

class FadeLevelManager : public Utilities::MonoSingleton<FadeLevelManager> {
public:
    // The fade animation on the same object; looked up when the manager wakes
    // and again when a picture arrives before it was found.
    std::shared_ptr<FadeLevelAnim> fadeLevelAnim;

    void Awake() override
    {
        if (!fadeLevelAnim) {
            fadeLevelAnim = GetComponent<FadeLevelAnim>();
        }
    }

    void SetTexture(std::shared_ptr<Platform::Render::Texture> texture)
    {
        if (!fadeLevelAnim) {
            fadeLevelAnim = GetComponent<FadeLevelAnim>();
        }
        if (fadeLevelAnim) {
            fadeLevelAnim->SetTexture(std::move(texture));
        }
    }
};

} // namespace Mirabon::Zovudedu::Scenes
