#pragma once
// The application's configuration asset: its names and its ids in each store.

#include "libs/appservices/store/IApp.h"

#include "platform/engine/ScriptableObject.h"
#include "platform/io/serialization/Serializable.h"

#include <memory>
#include <string>

namespace com::mirabon::store {

class AppConfig : public Platform::Engine::ScriptableObject, public Platform::Io::Serializable, public IApp {
public:
    std::string GetAppName() const override { return m_AppName; }
    std::string GetProductFullName() const { return m_ProductFullName; }
    std::string GetStandardProductFullName() const { return m_StandardProductFullName; }
    std::string GetAppIdIOS() const override { return m_AppIdIOS; }
    std::string GetAppIdAndroid() const override { return m_AppIdAndroid; }
    std::string GetAppIdOSX() const override { return m_AppIdOSX; }
    // The Windows store's package family name.
    std::string GetAppIdWinRT() const override { return m_AppIdMetro; }

    // A copy of every field, as a new asset of the same name.
    std::shared_ptr<AppConfig> Clone() const;

    void VisitFields(Platform::Io::FieldVisitor& fields) override;

private:
    std::string m_AppName;
    std::string m_ProductFullName;
    std::string m_StandardProductFullName;
    std::string m_ProductId;
    std::string m_ShortProductName;
    std::string m_AppIdIOS;
    std::string m_AppIdOSX;
    std::string m_AppIdMetro;
    std::string m_AppIdAndroid;
    bool m_OnAmazon = false;
};

} // namespace com::mirabon::store
