#pragma once
// The account back end's settings record, as far as the screens read it: the
// account site's host name.

#include "platform/engine/ScriptableObject.h"

#include <string>

namespace Mirabon::AccountServices {

class BackendSettings : public Platform::Engine::ScriptableObject {
public:
    std::string host;
};

} // namespace Mirabon::AccountServices
