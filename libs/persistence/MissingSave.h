#pragma once
// What a store's load would find missing before it reads anything: asked first,
// so that a store never saved yet (every first start) costs no exception.

namespace HLDN::Persistence {

enum class MissingSave {
    Nothing, // a load may read (and may still fail)
    Folder,  // the folder the store's file would be in
    File,    // the store's file
};

} // namespace HLDN::Persistence
