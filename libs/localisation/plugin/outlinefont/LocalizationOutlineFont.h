#pragma once
// The font of the outlined text renderer under its key. In a bundle asset the stored "resource" is the
// value's resource path; the value is loaded when the record is read.

#include "libs/localisation/core/Localization.h"
#include "libs/localisation/plugin/LocalizationKinds.h"

#include <string>

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationOutlineFont : public Localization<OutlineFontKind> {
public:
    LocalizationOutlineFont() = default;

    Value Resource() const override { return resource; }

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    void OnAfterDeserialize() override;

private:
    std::string resourcePath;
    Value resource;
};

} // namespace HLDN::Zezireduzoziz::Plugin
