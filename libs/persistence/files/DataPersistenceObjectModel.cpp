/*
 * Keeps the working map and the two serialised lists of a file store in step. A read fills the
 * lists and only sets a flag; the first GetData after it moves their content into the map. Before
 * a write the lists are filled again from the map.
 */
#include "libs/persistence/files/DataPersistenceObjectModel.h"

#include "libs/persistence/StorageExceptions.h"

#include <algorithm>

namespace HLDN::Persistence {

using Platform::Io::FieldFlags;

DataPersistenceObjectModel::Map& DataPersistenceObjectModel::GetData()
{
    if (shouldRecreateDictionary) {
        // Drops what an earlier rebuild may have added before it met a duplicate, so that a
        // repeated call fails on the same key again.
        _data.clear();
        // Surplus entries of the longer list are ignored: three keys and one value give one
        // record.
        const std::size_t count = std::min(dataKeys.size(), dataValues.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (!_data.emplace(dataKeys[i], dataValues[i]).second) {
                throw ArgumentException("An item with the same key has already been added. Key: " + dataKeys[i]);
            }
        }
        // Reached only after a full rebuild; the lists and the flag survive an exception.
        dataKeys.clear();
        dataValues.clear();
        shouldRecreateDictionary = false;
    }
    return _data;
}

void DataPersistenceObjectModel::VisitFields(Platform::Io::FieldVisitor& fields)
{
    // The flags split the fields between the two writers: the map is for the JSON library, the
    // lists are for the engine, and the rebuild flag is for neither.
    fields.Field("_data", _data, FieldFlags::Private | FieldFlags::JsonProperty);
    fields.Field("dataKeys", dataKeys, FieldFlags::Private | FieldFlags::SerializeField | FieldFlags::JsonIgnore);
    fields.Field("dataValues", dataValues,
                 FieldFlags::Private | FieldFlags::SerializeReference | FieldFlags::JsonIgnore);
    fields.Field("shouldRecreateDictionary", shouldRecreateDictionary,
                 FieldFlags::Private | FieldFlags::NonSerialized | FieldFlags::JsonIgnore);
}

void DataPersistenceObjectModel::OnBeforeSerialize()
{
    // A model read and written again unopened still holds its records only in
    // the lists: rebuild the map from them before they are refilled.
    const Map& data = GetData();
    dataKeys.clear();
    dataValues.clear();
    dataKeys.reserve(data.size());
    dataValues.reserve(data.size());
    for (const auto& [key, value] : data) {
        dataKeys.push_back(key);
        dataValues.push_back(value);
    }
}

void DataPersistenceObjectModel::OnAfterDeserialize()
{
    shouldRecreateDictionary = true;
}

} // namespace HLDN::Persistence
