#pragma once
// Played by a mono loader before it loads its scene.

#include "platform/async/Task.h"

namespace HLDN::SceneContexts {

class ISceneLoaderAnimation {
public:
    virtual ~ISceneLoaderAnimation() = default;
    virtual Platform::Async::Task<> Animate() = 0;
};

} // namespace HLDN::SceneContexts
