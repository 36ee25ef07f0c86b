#pragma once

namespace Mirabon::Zovudedu::Logging {

// The lowest level a logger writes; None writes nothing.
enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

} // namespace Mirabon::Zovudedu::Logging
