#pragma once
// The content of a file store: a map of keys to records. The engine writes it as
// the parallel lists "dataKeys" and "dataValues" (each value by reference, with
// its concrete type), filled just before the write; after a read the map is
// rebuilt from the lists on first use. The JSON library writes the map itself.

#include "platform/io/serialization/Serializable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace HLDN::Persistence {

class DataPersistenceObjectModel : public Platform::Io::Serializable {
public:
    using Object = std::shared_ptr<Platform::Io::Serializable>;
    using Map = std::map<std::string, Object, std::less<>>;

    // The working map; rebuilt first when a read is pending. A rebuild that meets
    // a key twice throws ArgumentException and stays pending.
    Map& GetData();

    void VisitFields(Platform::Io::FieldVisitor& fields) override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

private:
    Map _data;
    std::vector<std::string> dataKeys;
    std::vector<Object> dataValues;
    bool shouldRecreateDictionary = false;
};

} // namespace HLDN::Persistence
