#pragma once
// The persistence library's records in the type registry, so that the file stores
// can write them with their type and create them again by name.

namespace HLDN::Persistence {

// Registers every record class of the library once; later calls do nothing.
void RegisterPersistenceTypes();

} // namespace HLDN::Persistence
