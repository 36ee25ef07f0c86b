#pragma once
// A font under its key. In a bundle asset the stored "resource" is the
// value's resource path; the value is loaded when the record is read.

#include "libs/localisation/core/Localization.h"
#include "libs/localisation/plugin/LocalizationKinds.h"

#include <string>

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationFont : public Localization<FontKind> {
public:
    LocalizationFont() = default;

    Value Resource() const override { return resource; }

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    void OnAfterDeserialize() override;

private:
    std::string resourcePath;
    Value resource;
};

} // namespace HLDN::Zezireduzoziz::Plugin
