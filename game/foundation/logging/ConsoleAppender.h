#pragma once
// Lines go to standard output, one per line.

#include "game/foundation/logging/Appender.h"

namespace Mirabon::Zovudedu::Logging {

class ConsoleAppender final : public Appender {
public:
    void Log(const std::string& message) override;
};

} // namespace Mirabon::Zovudedu::Logging
