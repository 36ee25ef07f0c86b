#pragma once
// The element classes in the type registry, so that they can be created by name
// and asked for their exact kind.

namespace Mirabon::Zovudedu::Core::Elements {

// Registers every element class once; later calls do nothing.
void RegisterElementTypes();

} // namespace Mirabon::Zovudedu::Core::Elements
