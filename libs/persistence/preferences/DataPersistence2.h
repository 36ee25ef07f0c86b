#pragma once
// The preference store without a prefix: keys under their own names, the key list
// under "KEYS_DATA". It starts with an empty key list and never reads the stored one.

#include "libs/persistence/preferences/DataPersistence.h"

namespace HLDN::Persistence {

class DataPersistence2 : public DataPersistence {
public:
    DataPersistence2() : DataPersistence(std::string(), WithoutStoredKeys{}) {}

    void LoadKeys() = delete;

    std::string ToString() const override { return "HLDN.Persistence.DataPersistence2"; }
};

} // namespace HLDN::Persistence
