#include "game/composition/ClearGameDataCommand.h"

#include "platform/async/CompletionSource.h"
#include "platform/io/IoError.h"

#include <exception>

namespace Mirabon::Zovudedu::App::Storage {

ClearGameDataCommand::ClearGameDataCommand(std::shared_ptr<LegacyPlayerPrefs> prefs) : m_Prefs(std::move(prefs)) {}

Platform::Async::Task<> ClearGameDataCommand::Execute(Platform::Async::CancellationToken,
                                                      std::shared_ptr<Platform::Async::IProgress<float>>)
{
    LegacyPlayerPrefs& prefs = m_Prefs ? *m_Prefs : *(m_Prefs = std::make_shared<LegacyPlayerPrefs>());
    prefs.DeleteAll();
    if (!prefs.Save()) {
        // The old settings and slot names are still on disk: the host must not take the clear as done.
        return Platform::Async::FromException(std::make_exception_ptr(
            Platform::Io::IoError("The legacy preferences could not be cleared (the reason is logged)")));
    }
    return Platform::Async::CompletedTask();
}

} // namespace Mirabon::Zovudedu::App::Storage
