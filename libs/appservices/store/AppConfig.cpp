/*
 * Copies the configuration field by field and presents the same ten fields to the serialiser. The
 * two lists must grow together with the class: a field left out of Clone has its default value in
 * every copy, and one left out of VisitFields is never offered to the visitor.
 */
#include "libs/appservices/store/AppConfig.h"

namespace com::mirabon::store {

std::shared_ptr<AppConfig> AppConfig::Clone() const
{
    // The initialiser captures this by pointer, so it relies on the source staying alive while it
    // runs. It may write the copy's private members because Clone belongs to the same class.
    return Platform::Engine::ScriptableObject::Create<AppConfig>(name(), [this](AppConfig& copy) {
        copy.m_AppName = m_AppName;
        copy.m_ProductFullName = m_ProductFullName;
        copy.m_StandardProductFullName = m_StandardProductFullName;
        copy.m_ProductId = m_ProductId;
        copy.m_ShortProductName = m_ShortProductName;
        copy.m_AppIdIOS = m_AppIdIOS;
        copy.m_AppIdOSX = m_AppIdOSX;
        copy.m_AppIdMetro = m_AppIdMetro;
        copy.m_AppIdAndroid = m_AppIdAndroid;
        copy.m_OnAmazon = m_OnAmazon;
    });
}

void AppConfig::VisitFields(Platform::Io::FieldVisitor& fields)
{
    using Platform::Io::FieldFlags;
    const FieldFlags stored = FieldFlags::Private | FieldFlags::SerializeField;
    fields.Field("m_AppName", m_AppName, stored);
    fields.Field("m_ProductFullName", m_ProductFullName, stored);
    fields.Field("m_StandardProductFullName", m_StandardProductFullName, stored);
    fields.Field("m_ProductId", m_ProductId, stored);
    fields.Field("m_ShortProductName", m_ShortProductName, stored);
    fields.Field("m_AppIdIOS", m_AppIdIOS, stored);
    fields.Field("m_AppIdOSX", m_AppIdOSX, stored);
    fields.Field("m_AppIdMetro", m_AppIdMetro, stored);
    fields.Field("m_AppIdAndroid", m_AppIdAndroid, stored);
    fields.Field("m_OnAmazon", m_OnAmazon, stored);
}

} // namespace com::mirabon::store
