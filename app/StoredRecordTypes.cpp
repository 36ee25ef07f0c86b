#include "StoredRecordTypes.h"

#include "game/levels/progress/PlayerStatus.h"
#include "game/levels/progress/legacy/LegacyPlayerStatus.h"

#include "libs/analytics/amplitudeweb/AmplitudeWebUnsentEventStorer.h"
#include "libs/persistence/PersistenceTypes.h"

namespace Demo {

void RegisterStoredRecordTypes()
{
    // The stores' own wrappers (texts and values stored by key).
    HLDN::Persistence::RegisterPersistenceTypes();
    // The settings store "app": the analytics queue under "amplitudeQueue".
    Mirabon::Analytics::AmplitudeWeb::AmplitudeWebUnsentEventStorer::RegisterTypes();
    // The profile store: the progress under "progression", and the records of the
    // older progress format that the conversion reads.
    Mirabon::Zovudedu::Core::Progression::RegisterProgressionTypes();
    Mirabon::Zovudedu::Core::Progression::RegisterLegacyProgressionTypes();
}

} // namespace Demo
