/*
 * Keeps the text itself in the stored "resource" field, so a record is usable as soon as its
 * fields are read, with no load step afterwards.
 */
#pragma once
// A translated text under its key.

#include "libs/localisation/core/Localization.h"
#include "libs/localisation/plugin/LocalizationKinds.h"

#include <string>

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationText : public Localization<TextKind> {
public:
    LocalizationText() = default;
    LocalizationText(std::string key_, std::string resource_)
        : Localization(std::move(key_)), resource(std::move(resource_))
    {
    }

    // Returns a copy; Text() avoids it, but its reference is valid only while the record lives.
    std::string Resource() const override { return resource; }
    const std::string& Text() const { return resource; }
    void VisitFields(Platform::Io::FieldVisitor& fields) override
    {
        Localization::VisitFields(fields);
        fields.Field("resource", resource,
                     Platform::Io::FieldFlags::Private | Platform::Io::FieldFlags::SerializeField);
    }

private:
    std::string resource;
};

} // namespace HLDN::Zezireduzoziz::Plugin
