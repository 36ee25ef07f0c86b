/*
 * Stores a sprite record as its base fields plus a resource path, then loads the texture from that
 * path after reading; an empty path gives a null value.
 */
#include "libs/localisation/plugin/sprite/LocalizationSprite.h"

#include "platform/render/Texture.h"

namespace HLDN::Zezireduzoziz::Plugin {

void LocalizationSprite::VisitFields(Platform::Io::FieldVisitor& fields)
{
    Localization::VisitFields(fields);
    fields.Field("resource", resourcePath,
                 Platform::Io::FieldFlags::Private | Platform::Io::FieldFlags::SerializeField);
}

void LocalizationSprite::OnAfterDeserialize()
{
    resource = resourcePath.empty() ? nullptr : Platform::Render::Texture::Load(resourcePath);
}

} // namespace HLDN::Zezireduzoziz::Plugin
