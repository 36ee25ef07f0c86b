/*
 * Builds the web client over a stored queue of unsent events and binds it to the analytics facade.
 */
#include "GameAnalytics.h"

#include "libs/analytics/AnalyticsHelper.h"

namespace Demo {

using namespace Mirabon::Analytics::AmplitudeWeb;

GameAnalytics::GameAnalytics(
    std::shared_ptr<HLDN::Persistence::IFullDataStorage> store, Settings settings,
    std::shared_ptr<const Mirabon::AccountServices::Storage::IDataStorageManager> storageManager)
    : m_Storer(std::make_shared<AmplitudeWebUnsentEventStorer>(std::move(store), std::move(storageManager)))
{
    m_Storer->Initialize();
    // Copies the settings, which are moved away only on the next line.
    auto service = std::make_shared<AmplitudeWebService>(settings);
    m_Client = std::make_shared<AmplitudeWebAnalytics>(m_Storer, std::move(service), std::move(settings));
}

void GameAnalytics::Initialize(const std::string& appName)
{
    // Set first, so the facade already has its client when it starts.
    Mirabon::Analytics::AnalyticsHelper::SetWebAnalytics(m_Client);
    // The facade's own key is not used: requests carry the settings' key.
    Mirabon::Analytics::AnalyticsHelper::InitAnalytics("", appName);
}

void GameAnalytics::Dispose()
{
    // A repeated call does nothing. The client goes before the storer it uses.
    if (m_Disposed) {
        return;
    }
    m_Disposed = true;
    m_Client->Dispose();
    m_Storer->Dispose();
}

} // namespace Demo
