#pragma once
// The application's log hook: every message of the platform's log goes to the
// appenders, in their order. With `defer` set, messages are held back until
// Initialize and then replayed in arrival order (after one more frame when
// `deferExtraFrame` is set; messages of that frame go straight through, so they
// come first).

#include "libs/diagnostics/logs/ILogAppender.h"

#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Mirabon::Diagnostics::Logs {

class ApplicationLogger : public virtual IApplicationLogger, public std::enable_shared_from_this<ApplicationLogger> {
public:
    struct Settings {
        bool defer = false;
        bool deferExtraFrame = true;
    };

    ApplicationLogger(std::vector<std::shared_ptr<ILogAppender>> logAppenders, Settings settings);
    ~ApplicationLogger() override;

    const std::vector<std::shared_ptr<ILogAppender>>& LogAppenders() const { return logAppenders; }

    void OnLogMessageReceived(const std::string& condition, const std::string& stacktrace, LogType type);
    // Starts the replay without waiting for it. The logger must be held by a shared pointer.
    void Initialize();
    void Dispose() override;

    bool Deferring() const { return defer; }
    std::size_t Buffered() const { return deferBuffer.size(); }

private:
    Settings settings;
    std::vector<std::shared_ptr<ILogAppender>> logAppenders;
    std::vector<std::tuple<std::string, std::string, LogType>> deferBuffer;
    bool defer = false;
    Platform::Core::EventToken m_Subscription = 0;
    bool m_Subscribed = false;
};

} // namespace Mirabon::Diagnostics::Logs
