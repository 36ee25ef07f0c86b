#pragma once
// The game under the school account services: chosen at start by
// ZOVUDEDU_SERVICE_LAYER=Mirabon. Install binds the services' profile layer with
// the game's start, reload and quit commands before the composition root, which
// then picks the school layer; StartPlay starts the collection's current profile
// (else the local profile "auto" named "Auto") through its session; QuitPlay
// quits it, which leaves for the login scene.
//
// Online (the user backend and the cloud store named in the environment, see
// OnlineServicesSettings) the login session stored on this device is restored
// at start; a signed-in student plays their own profile, a teacher the
// collection's current one, synchronised with the cloud before play.

#include "game/scenes/IAppContextServiceLayer.h"

#include "platform/async/Task.h"
#include "profiles/profiles/session/ProfileSession.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Platform::Di {
class DiContainer;
}

namespace Mirabon::Zovudedu::App {

class SchoolHost {
public:
    static constexpr const char* EnvironmentVariable = "ZOVUDEDU_SERVICE_LAYER";
    // The services' shared store, beside the game's settings.
    static constexpr const char* StoreId = "accountServices";
    static constexpr const char* StorePath = "data/accountservices.json";

    // The layer the environment asks for: none when unset; an unknown name is
    // logged and asks for none.
    static std::optional<Scenes::ServiceLayer> RequestedLayer();

    // Before the composition root is installed into `app`. `firstScene` is the
    // scene the start command opens.
    static void Install(const std::shared_ptr<Platform::Di::DiContainer>& app, const std::string& firstScene);
    // Starts the profile's play behind the transition; the task ends once the
    // first scene has loaded. `currentLocaleUI` gives the culture name of the
    // interface locale, whose language the game then plays in.
    static Quillet::Profiles::Session::PlaySessionTask StartPlay(Platform::Di::DiContainer& app,
                                                                 std::function<std::string()> currentLocaleUI = {});
    // Quits the playing profile, if any; none when nobody plays.
    static Quillet::Profiles::Session::PlaySessionTask QuitPlay(Platform::Di::DiContainer& app);
    // Ends a play that is still registered, before the app container goes.
    static void End();
    // Stops and disposes every profile's synchroniser, keeping every save: none
    // outlives the play.
    static void StopSynchronizers(Platform::Di::DiContainer& app);
};

} // namespace Mirabon::Zovudedu::App
