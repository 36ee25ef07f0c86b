#include "libs/persistence/PersistenceTypes.h"

#include "libs/persistence/files/DataPersistenceObjectModel.h"
#include "libs/persistence/files/FileBaseDataStorage.h"

#include "platform/core/TypeRegistry.h"

namespace HLDN::Persistence {

namespace {

bool RegisterAll()
{
    using Platform::Core::TypeRegistry;
    using Platform::Io::Serializable;
    Serializable::RootType();
    Platform::Io::SerialDocument::Type();
    // One line per class, each after its base.
    TypeRegistry::Register<DataPersistenceObjectModel, Serializable>("HLDN.Persistence.DataPersistenceObjectModel");
    TypeRegistry::RegisterAbstract<FileBaseDataStorage::Wrapper<std::string>, Serializable>(
        "HLDN.Persistence.FileBaseDataStorage.Wrapper`1");
    TypeRegistry::Register<FileBaseDataStorage::StringWrapper, FileBaseDataStorage::Wrapper<std::string>>(
        "HLDN.Persistence.FileBaseDataStorage.StringWrapper");
    return true;
}

} // namespace

void RegisterPersistenceTypes()
{
    static const bool registered = RegisterAll();
    (void)registered;
}

} // namespace HLDN::Persistence
