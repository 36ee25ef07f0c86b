#include "game/composition/ClearGameDataCommand.h"

namespace Mirabon::Zovudedu::App::Storage {

ClearGameDataCommand::ClearGameDataCommand(std::shared_ptr<LegacyPlayerPrefs> prefs) : m_Prefs(std::move(prefs)) {}

Platform::Async::Task<> ClearGameDataCommand::Execute(Platform::Async::CancellationToken,
                                                      std::shared_ptr<Platform::Async::IProgress<float>>)
{
    LegacyPlayerPrefs& prefs = m_Prefs ? *m_Prefs : *(m_Prefs = std::make_shared<LegacyPlayerPrefs>());
    prefs.DeleteAll();
    prefs.Save();
    return Platform::Async::CompletedTask();
}

} // namespace Mirabon::Zovudedu::App::Storage
