/*
 * Registers Texture and Font as abstract types under fixed names.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"

namespace Platform::Render {

namespace {

bool RegisterAll()
{
    Core::TypeRegistry::RegisterAbstract<Texture>("Platform.Render.Texture");
    Core::TypeRegistry::RegisterAbstract<Font>("Platform.Render.Font");
    return true;
}

} // namespace

void RegisterRenderTypes()
{
    // The static's initialiser runs on the first call only, even when threads race.
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace Platform::Render
