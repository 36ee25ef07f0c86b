#pragma once
// Keeps the web client's unsent events in a typed store under "amplitudeQueue",
// so that they survive a restart. Saving hands the record to the store; the
// store writes it to disk on its own schedule, or at once through Write. Under a
// storage manager, Write writes only a store the manager keeps enabled: it
// switches off a store whose file it could not read, so that nothing writes over it.

#include "libs/analytics/amplitudeweb/AmplitudeEvent.h"
#include "libs/analytics/amplitudeweb/UnsentEvent.h"
#include "libs/persistence/IFullDataStorage.h"
#include "libs/persistence/storage/IDataStorageManager.h"

#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <string>
#include <vector>

namespace Mirabon::Analytics::AmplitudeWeb {

class AmplitudeWebUnsentEventStorer {
public:
    static constexpr const char* StorageKey = "amplitudeQueue";

    class State : public Platform::Io::Serializable {
    public:
        std::vector<UnsentEvent> unsentEvents;
        void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("unsentEvents", unsentEvents); }
    };

    // The manager, when there is one, keeps the store under its text form.
    explicit AmplitudeWebUnsentEventStorer(
        std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage,
        std::shared_ptr<const Mirabon::AccountServices::Storage::IDataStorageManager> storageManager = nullptr);

    // Reads the stored queue (a new empty one without it, or when it cannot be
    // read), then writes it back, so that the store holds the key from the first run on.
    void Initialize();
    // The stored events, in stored order.
    std::vector<AmplitudeEvent> GetUnsentEvents() const;
    // Replaces the stored queue with these events, in their order.
    template <class Range>
    void Save(const Range& amplitudeEvents)
    {
        state->unsentEvents.clear();
        for (const auto& event : amplitudeEvents) {
            state->unsentEvents.push_back(UnsentEvent::From(*event));
        }
        Save();
    }
    // Save, then the store writes itself to disk now, unless its manager holds it switched off
    // (or no longer holds it): the record then waits for the manager's own write.
    template <class Range>
    void Write(const Range& amplitudeEvents)
    {
        Save(amplitudeEvents);
        if (!storageManager || storageManager->IsEnabled(dataStorage->ToString())) {
            dataStorage->Save();
        }
    }
    void Dispose();

    const std::shared_ptr<State>& CurrentState() const { return state; }

    // Registers the stored record types; later calls do nothing.
    static void RegisterTypes();

private:
    void Load();
    void Save();

    std::shared_ptr<HLDN::Persistence::IFullDataStorage> dataStorage;
    std::shared_ptr<const Mirabon::AccountServices::Storage::IDataStorageManager> storageManager;
    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Mirabon::Analytics::AmplitudeWeb
