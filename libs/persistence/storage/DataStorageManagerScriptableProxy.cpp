/*
 * Keeps the proxy's two event subscriptions tied to whichever manager is currently set, and passes
 * the other calls straight through. Handlers register on the proxy's own events, so they survive a
 * change of implementation.
 */
#include "libs/persistence/storage/DataStorageManagerScriptableProxy.h"

namespace Mirabon::AccountServices::Storage {

void DataStorageManagerScriptableProxy::SetImplementation(std::shared_ptr<IDataStorageManager> implementation)
{
    // Has to come before the assignment: the stored tokens belong to the old implementation's
    // events.
    Detach();
    m_Implementation = std::move(implementation);
    if (!m_Implementation) {
        return;
    }
    using Store = std::shared_ptr<HLDN::Persistence::IFullDataStorage>;
    // The handlers capture this, so they must be removed before the proxy is destroyed; the
    // destructor does that through Detach.
    m_PersistedToken = m_Implementation->onDataModelPersisted().Add(
        [this](const std::string& id, const Store& store) { m_OnDataModelPersisted.Invoke(id, store); });
    m_ChangedToken = m_Implementation->onDataModelChanged().Add(
        [this](const std::string& id, const Store& store) { m_OnDataModelChanged.Invoke(id, store); });
}

void DataStorageManagerScriptableProxy::Detach()
{
    if (m_Implementation) {
        m_Implementation->onDataModelPersisted().Remove(m_PersistedToken);
        m_Implementation->onDataModelChanged().Remove(m_ChangedToken);
    }
    // Cleared so that a second Detach, such as Dispose followed by the destructor, does not
    // present the old tokens again.
    m_PersistedToken = 0;
    m_ChangedToken = 0;
}

void DataStorageManagerScriptableProxy::SetEnabled(const std::string& id, bool enabled)
{
    if (m_Implementation) {
        m_Implementation->SetEnabled(id, enabled);
    }
}

bool DataStorageManagerScriptableProxy::IsEnabled(const std::string& id) const
{
    // Without an implementation the answer is false, the same as for a disabled store.
    return m_Implementation && m_Implementation->IsEnabled(id);
}

void DataStorageManagerScriptableProxy::SetDirty(const std::string& id, bool dirty)
{
    if (m_Implementation) {
        m_Implementation->SetDirty(id, dirty);
    }
}

void DataStorageManagerScriptableProxy::PersistChanges()
{
    if (m_Implementation) {
        m_Implementation->PersistChanges();
    }
}

std::shared_ptr<HLDN::Persistence::IFullDataStorage> DataStorageManagerScriptableProxy::Get(const std::string& id)
{
    return m_Implementation ? m_Implementation->Get(id) : nullptr;
}

} // namespace Mirabon::AccountServices::Storage
