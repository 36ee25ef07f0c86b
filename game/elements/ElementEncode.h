#pragma once
// The typed conversion that the graph and the carriers offer as Encode<T>: the
// element as a T, or a failure naming T.

#include "game/foundation/utilities/InvalidOperationException.h"

#include "platform/core/TypeRegistry.h"

#include <memory>
#include <string>

namespace Mirabon::Zovudedu::Core::Elements {

// Fails with "Obj is not : " and T's full type name when the element is not a T.
template <class T, class E>
std::shared_ptr<T> EncodeAs(const std::shared_ptr<E>& element)
{
    if (auto t = std::dynamic_pointer_cast<T>(element)) {
        return t;
    }
    const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::Of<T>();
    throw Utilities::InvalidOperationException("Obj is not : " + (type != nullptr ? type->FullName() : std::string()));
}

} // namespace Mirabon::Zovudedu::Core::Elements
