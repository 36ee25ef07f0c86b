/*
 * Keeps one shared container in a function-local static, built on first request.
 */
#include "platform/di/ProjectContext.h"

#include "platform/di/DiContainer.h"

namespace Platform::Di {

namespace {
std::shared_ptr<DiContainer>& Slot()
{
    static std::shared_ptr<DiContainer> container;
    return container;
}
} // namespace

const std::shared_ptr<DiContainer>& ProjectContext::Container()
{
    if (!Slot()) {
        Slot() = std::make_shared<DiContainer>();
    }
    return Slot();
}

void ProjectContext::Reset()
{
    // Emptied before Dispose, so a Container() call during disposal makes a new one, dropped
    // below.
    if (auto container = std::move(Slot())) {
        container->Dispose();
    }
    Slot().reset();
}

} // namespace Platform::Di
