#pragma once
// Every record type that the game's typed stores hold, in the type registry. A
// store reads a record by its type name, so this runs before the storage manager
// loads the first store; a type first registered by an object made later would
// make that store's file unreadable at every start.

namespace Demo {

// Later calls do nothing.
void RegisterStoredRecordTypes();

} // namespace Demo
