/*
 * Compares the settings record, names its fields for serialization and registers its type.
 * AppStatusManager's constructor makes the registration, so it is done before that manager reads
 * the store.
 */
#include "game/scenes/AppStatus.h"

#include "platform/core/TypeRegistry.h"

namespace Mirabon::Zovudedu::App {

bool AppStatus::operator==(const AppStatus& other) const
{
    // The volumes are compared exactly, without a tolerance.
    return languageName == other.languageName && screen == other.screen && musicVol == other.musicVol &&
           soundEffectVol == other.soundEffectVol && slotSelected == other.slotSelected &&
           prefsVersion == other.prefsVersion && showTutorials == other.showTutorials;
}

void AppStatus::VisitFields(Platform::Io::FieldVisitor& fields)
{
    // These strings are the field names given to the visitor, so they must stay matched to records
    // already stored.
    fields.Field("languageName", languageName);
    fields.Field("screen", screen);
    fields.Field("musicVol", musicVol);
    fields.Field("soundEffectVol", soundEffectVol);
    fields.Field("slotSelected", slotSelected);
    fields.Field("prefsVersion", prefsVersion);
    fields.Field("showTutorials", showTutorials);
}

void RegisterAppStatusType()
{
    // The static's initializer runs once, even with several callers.
    static const bool registered = [] {
        Platform::Io::Serializable::RootType();
        Platform::Core::TypeRegistry::Register<AppStatus, Platform::Io::Serializable>("Mirabon.Zovudedu.App.AppStatus");
        return true;
    }();
    (void)registered;
}

} // namespace Mirabon::Zovudedu::App
