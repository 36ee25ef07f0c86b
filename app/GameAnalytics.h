#pragma once
// The game's analytics where the vendor's mobile SDK is absent: the batching web
// client, its unsent queue kept under "amplitudeQueue" in the given store, bound
// to the analytics facade that the game calls.

#include "libs/analytics/amplitudeweb/AmplitudeWebAnalytics.h"
#include "libs/persistence/IFullDataStorage.h"
#include "libs/persistence/storage/IDataStorageManager.h"

#include <memory>
#include <string>

namespace Demo {

class GameAnalytics {
public:
    using Settings = Mirabon::Analytics::AmplitudeWeb::AmplitudeWebService::Settings;

    // The store is loaded already: its stored queue is read here. The storage
    // manager that keeps the store decides whether a delivery may write it at once.
    explicit GameAnalytics(
        std::shared_ptr<HLDN::Persistence::IFullDataStorage> store, Settings settings = {},
        std::shared_ptr<const Mirabon::AccountServices::Storage::IDataStorageManager> storageManager = nullptr);
    // Binds the client to the facade and starts the facade.
    void Initialize(const std::string& appName);
    // Ends the sends under way and hands the queue to the store, before the store's last write.
    void Dispose();

    const std::shared_ptr<Mirabon::Analytics::AmplitudeWeb::AmplitudeWebAnalytics>& Client() const { return m_Client; }

private:
    std::shared_ptr<Mirabon::Analytics::AmplitudeWeb::AmplitudeWebUnsentEventStorer> m_Storer;
    std::shared_ptr<Mirabon::Analytics::AmplitudeWeb::AmplitudeWebAnalytics> m_Client;
    bool m_Disposed = false;
};

} // namespace Demo
