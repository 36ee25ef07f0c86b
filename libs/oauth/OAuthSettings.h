#pragma once
// The settings record of the asynchronous sign-in client.

#include "libs/oauth/OAuthSettingsBase.h"

namespace Quillet::OAuth {

class OAuthSettings : public OAuthSettingsBase {};

} // namespace Quillet::OAuth
