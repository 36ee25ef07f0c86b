#pragma once
// The profile library's classes in the type registry: its records, so that the
// stores can write them with their type names and create them again by name, and
// the synchroniser base, under which each synchroniser class is registered.

namespace Quillet::Profiles {

// Registers them once; later calls do nothing.
void RegisterTypes();

} // namespace Quillet::Profiles
