#pragma once
// Lines go to the engine's log as ordinary messages.

#include "game/foundation/logging/Appender.h"

namespace Mirabon::Zovudedu::Logging {

class EngineAppender final : public Appender {
public:
    void Log(const std::string& message) override;
};

} // namespace Mirabon::Zovudedu::Logging
