#pragma once
// A file store that carries the id the data-storage manager registers it under;
// its text form is that id ("app", a profile id).

#include "libs/persistence/files/FileBaseDataStorage.h"

#include <string>

namespace Mirabon::AccountServices::Storage {

class FileBaseStorageWithId : public HLDN::Persistence::FileBaseDataStorage {
public:
    FileBaseStorageWithId(std::string id_, std::shared_ptr<HLDN::Persistence::IObjectFileStorer> ofs)
        : FileBaseDataStorage(std::move(ofs)), id(std::move(id_))
    {
    }

    std::string ToString() const override { return id; }

private:
    const std::string id;
};

} // namespace Mirabon::AccountServices::Storage
