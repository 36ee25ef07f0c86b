#pragma once
// An audio clip under its key. In a bundle asset the stored "resource" is the
// value's resource path; the value is loaded when the record is read.

#include "libs/localisation/core/Localization.h"
#include "libs/localisation/plugin/LocalizationKinds.h"

#include <string>

namespace HLDN::Zezireduzoziz::Plugin {

class LocalizationAudioClip : public Localization<AudioClipKind> {
public:
    LocalizationAudioClip() = default;
    LocalizationAudioClip(std::string key_, Value resource_)
        : Localization(std::move(key_)), resource(std::move(resource_))
    {
    }

    Value Resource() const override { return resource; }

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    void OnAfterDeserialize() override;

private:
    std::string resourcePath;
    Value resource;
};

} // namespace HLDN::Zezireduzoziz::Plugin
