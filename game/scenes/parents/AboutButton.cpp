/*
 * Sets up the title's about button: Start picks its label from the host layer and installs a
 * release action that hands over to the title, if there is one.
 */
#include "game/scenes/parents/AboutButton.h"

#include "game/scenes/IAppContextServiceLayer.h"
#include "game/scenes/ScIntro.h"

#include "platform/di/DiContainer.h"
#include "platform/di/ProjectContext.h"

#include "profiles/profiles/IProfile.h"

#include <algorithm>
#include <cctype>

namespace Mirabon::Zovudedu::Scenes {

void AboutButton::Start()
{
    if (!appContextServiceLayer) {
        appContextServiceLayer = Platform::Di::ProjectContext::Container()->TryResolve<IAppContextServiceLayer>();
    }
    if (appContextServiceLayer && appContextServiceLayer->UsesExternalParentGate()) {
        const auto profile = appContextServiceLayer->SelectedProfile();
        const std::string nickname = profile ? profile->Nickname() : std::string();
        // all_of is true for an empty range, so a missing profile or an empty nickname counts as
        // blank too. The unsigned char parameter matters for accented UTF-8 letters: isspace is
        // undefined for negative values.
        const bool blank =
            std::all_of(nickname.begin(), nickname.end(), [](unsigned char c) { return std::isspace(c) != 0; });
        m_Text = blank ? DefaultText : nickname;
    }
    m_OnRelease = [] {
        if (ScIntro::instance != nullptr) {
            ScIntro::instance->OnClickLoadAboutMenu();
        }
    };
}

} // namespace Mirabon::Zovudedu::Scenes
