#pragma once
// The container of the profile that plays: its store on data/profile_<id>.json
// (store id: the profile's id), the progression manager over it and the badge
// book; StartProfileContext builds such a container and the profile's context.

#include "platform/di/Installer.h"

#include <functional>
#include <memory>

namespace Platform::Di {
class DiContainer;
}

namespace Quillet::Profiles {
class IProfile;
}

namespace Mirabon::Zovudedu::Scenes {
class ProfileContext;
}

namespace Mirabon::Zovudedu::App {

class ProfileContextInstaller : public Platform::Di::Installer {
public:
    // Needs the profile bound as IProfile, and the app container's serializer.
    void InstallBindings() override;
};

// The profile's container, a child of `app` with the profile bound, and the
// context made in it (inert when another one is registered).
struct ProfilePlay {
    std::shared_ptr<Platform::Di::DiContainer> container;
    std::shared_ptr<Scenes::ProfileContext> context;

    // Disposes the context, then the container.
    void End();
};

ProfilePlay StartProfileContext(const std::shared_ptr<Platform::Di::DiContainer>& app,
                                std::shared_ptr<Quillet::Profiles::IProfile> profile);
// The same, with the profile (IProfile) bound by `bindProfile` into the new container.
ProfilePlay StartProfileContext(const std::shared_ptr<Platform::Di::DiContainer>& app,
                                const std::function<void(Platform::Di::DiContainer&)>& bindProfile);

} // namespace Mirabon::Zovudedu::App
