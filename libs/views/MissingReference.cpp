/*
 * Logs one error line, such as "ViewAnimator on Door: missing animator", and returns normally, so
 * the caller itself must leave its operation.
 */
#include "libs/views/MissingReference.h"

#include "platform/core/Log.h"
#include "platform/engine/Component.h"

#include <string>

namespace hldn::ViewSystem {

void LogMissingReference(const Platform::Engine::Component& where, std::string_view component, std::string_view field)
{
    Platform::Core::LogError(std::string(component) + " on " + where.name() + ": missing " + std::string(field));
}

} // namespace hldn::ViewSystem
