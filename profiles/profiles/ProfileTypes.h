#pragma once
// The profile library's records in the type registry, so that the stores can
// write them with their type names and create them again by name.

namespace Quillet::Profiles {

// Registers every record class of the library once; later calls do nothing.
void RegisterTypes();

} // namespace Quillet::Profiles
