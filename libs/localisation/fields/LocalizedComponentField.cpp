/*
 * Looks up a named member on the component's run-time type and hands it to LocalizedMember; the
 * constructor only stores its arguments and leaves the lookup to Initialize().
 */
#include "libs/localisation/fields/LocalizedComponentField.h"

#include "platform/engine/Component.h"

namespace HLDN::Zezireduzoziz {

using Platform::Core::kAnyInstance;

LocalizedComponentField::LocalizedComponentField(std::shared_ptr<Platform::Engine::Component> container_,
                                                 std::string name_, std::string key_)
    : container(std::move(container_)), name(std::move(name_)), key(std::move(key_))
{
}

void LocalizedComponentField::Initialize()
{
    // Clearing first means that a repeated call which finds nothing does not keep the old member.
    member.Reset();
    containerRef = container ? Platform::Core::ObjectRef::Of(container) : Platform::Core::ObjectRef{};
    const Platform::Core::TypeInfo* type = containerRef.Type();
    if (type == nullptr) {
        return;
    }
    const auto* field = type->GetField(name, kAnyInstance);
    // A field wins over a property of the same name.
    member.Resolve(field, field ? nullptr : type->GetProperty(name, kAnyInstance));
    if (Initialized()) {
        member.InitializeChildren(containerRef, name, {});
    }
}

} // namespace HLDN::Zezireduzoziz
