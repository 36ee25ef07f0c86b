#pragma once
// The typed records of one store in one file. The store never writes by itself:
// Save writes the whole model, Load replaces it by the file's and forgets what
// was set since the last save. A read that finds a record of another type than
// asked reloads the file, keeping the values set since the last save (they stay
// unsaved until a save), before it gives up with the cast error.
//
// A file whose content cannot be read (empty, malformed, nested too deep, past
// the storer's size limit, a field of the wrong kind, a record type nobody
// registered, not a model) is moved aside when Load meets it, keeping the
// records in memory, so that the next Save cannot replace the user's data;
// while it cannot be moved, Save fails.

#include "libs/persistence/IFullDataStorage.h"
#include "libs/persistence/files/DataPersistenceObjectModel.h"
#include "libs/persistence/files/IObjectFileStorer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace HLDN::Persistence {

class FileBaseDataStorage : public IFullDataStorage {
public:
    using IFullDataStorage::Get;

    template <class T>
    class Wrapper : public Platform::Io::Serializable {
    public:
        T wrapped{};

        void VisitFields(Platform::Io::FieldVisitor& fields) override { fields.Field("wrapped", wrapped); }

    protected:
        Wrapper() = default;
        explicit Wrapper(T value) : wrapped(std::move(value)) {}
    };

    // How a text is kept in a typed store.
    class StringWrapper : public Wrapper<std::string> {
    public:
        StringWrapper() = default;
        explicit StringWrapper(std::string value) : Wrapper(std::move(value)) {}
    };

    explicit FileBaseDataStorage(std::shared_ptr<IObjectFileStorer> ofs);

    FullDataStorageEvent& OnDataChanged() override { return m_OnDataChanged; }
    FullDataStorageContentEvent& OnDataSaved() { return m_OnDataSaved; }
    ConsistencyCheckCallback OnCheckConsistency;

    void Set(const std::string& key, Object value) override;
    void SetString(const std::string& key, const std::string& value) override;
    Object Get(const std::string& key) override;
    Object GetAs(const std::string& key, const Platform::Core::TypeInfo& type) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool HasKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    std::vector<std::string> GetAllKeys() override;

    void Save() override;
    void Load() override;
    MissingSave WhatLoadMisses() const override { return ofs->WhatIsMissing(); }

    std::string ToString() const override { return "FileBaseDataStorage: " + ofs->ToString(); }

    // Moves the file aside under a new name, so that no later save replaces a
    // file whose content could not be read (also a record of the wrong type); the
    // records in memory are kept and written by the next save. While the file
    // cannot be moved, Save fails. The log names the file, its size and the
    // reason when one is given, never its content.
    void SetDamagedFileAside(const std::string& reason = {});

private:
    Object Reload(const std::string& key, const Platform::Core::TypeInfo& type, int remainingRetries);

    std::shared_ptr<DataPersistenceObjectModel> model;
    std::map<std::string, Object, std::less<>> nonPersistedModelSets;
    const std::shared_ptr<IObjectFileStorer> ofs;
    FullDataStorageEvent m_OnDataChanged;
    FullDataStorageContentEvent m_OnDataSaved;
    // A damaged file that could not be moved aside yet: Save must not replace it.
    bool m_DamagedFileInPlace = false;
};

} // namespace HLDN::Persistence
