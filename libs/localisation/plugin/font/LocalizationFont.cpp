/*
 * Stores a font record as its base fields plus a resource path, then turns that path into the
 * loaded font after reading; an empty path gives a null font.
 */
#include "libs/localisation/plugin/font/LocalizationFont.h"

#include "platform/render/Font.h"

namespace HLDN::Zezireduzoziz::Plugin {

void LocalizationFont::VisitFields(Platform::Io::FieldVisitor& fields)
{
    Localization::VisitFields(fields);
    fields.Field("resource", resourcePath,
                 Platform::Io::FieldFlags::Private | Platform::Io::FieldFlags::SerializeField);
}

void LocalizationFont::OnAfterDeserialize()
{
    resource = resourcePath.empty() ? nullptr : Platform::Render::Font::Load(resourcePath);
}

} // namespace HLDN::Zezireduzoziz::Plugin
