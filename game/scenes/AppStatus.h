#pragma once
// The device-wide settings of the game, stored under "AppStatus" in data/app.json.

#include "platform/io/serialization/Serializable.h"

#include <string>

namespace Mirabon::Zovudedu::App {

class AppStatus : public Platform::Io::Serializable {
public:
    // The language's enumeration name when last saved; written, never read back.
    std::string languageName;
    // AppStatusManager::Screen.
    int screen = 0;
    float musicVol = 0.0f;
    float soundEffectVol = 0.0f;
    // Carried over from earlier versions, not used.
    int slotSelected = 0;
    int prefsVersion = 0;
    bool showTutorials = false;

    // The volumes a first run starts with; a stored record that cannot be read
    // gets them too, since its zeros would be saved back and mute the game.
    static constexpr float kFirstRunVolume = 0.5f;

    bool operator==(const AppStatus& other) const;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
};

// In the type registry, so that the store can read it back; later calls do nothing.
void RegisterAppStatusType();

} // namespace Mirabon::Zovudedu::App
