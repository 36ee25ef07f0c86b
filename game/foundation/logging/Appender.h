#pragma once
// Where a logger's finished lines go.

#include <string>

namespace Mirabon::Zovudedu::Logging {

class Appender {
public:
    virtual ~Appender() = default;
    virtual void Log(const std::string& message) = 0;
};

} // namespace Mirabon::Zovudedu::Logging
