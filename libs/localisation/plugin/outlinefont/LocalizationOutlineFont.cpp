/*
 * Stores an outline font record as its base fields plus a resource path, then loads the font from
 * that path after reading; an empty path gives a null font.
 */
#include "libs/localisation/plugin/outlinefont/LocalizationOutlineFont.h"

#include "platform/render/Font.h"

namespace HLDN::Zezireduzoziz::Plugin {

void LocalizationOutlineFont::VisitFields(Platform::Io::FieldVisitor& fields)
{
    Localization::VisitFields(fields);
    fields.Field("resource", resourcePath,
                 Platform::Io::FieldFlags::Private | Platform::Io::FieldFlags::SerializeField);
}

void LocalizationOutlineFont::OnAfterDeserialize()
{
    resource = resourcePath.empty() ? nullptr : Platform::Render::Font::Load(resourcePath);
}

} // namespace HLDN::Zezireduzoziz::Plugin
