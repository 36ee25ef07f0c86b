/*
 * Holds the records of one file in memory and moves them to and from the file through the object
 * file storer. Changes go into the model and also into a map of unsaved values, which a successful
 * Save or Load empties. A typed read that meets the wrong type goes through Reload, which merges
 * the file into the model but lets the unsaved values win. Load builds a complete new model before
 * it replaces the current one, so a failed load leaves the records as they were.
 */
#include "libs/persistence/files/FileBaseDataStorage.h"

#include "libs/persistence/PersistenceTypes.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/io/IoError.h"

#include <filesystem>
#include <system_error>

namespace HLDN::Persistence {

namespace {

std::string TypeName(const Platform::Io::Serializable& value)
{
    const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::OfObject(value);
    return type != nullptr ? type->FullName() : std::string("an unregistered type");
}

// An object whose type is not registered matches no type, so GetAs treats it as mistyped.
bool IsA(const Platform::Io::Serializable& value, const Platform::Core::TypeInfo& type)
{
    const Platform::Core::TypeInfo* exact = Platform::Core::TypeRegistry::OfObject(value);
    return exact != nullptr && exact->IsOrExtends(type);
}

// Builds the exception without throwing it, since the callers also log it.
InvalidCastException CastError(const Platform::Io::Serializable& value, const Platform::Core::TypeInfo& type)
{
    return InvalidCastException("Unable to cast object of type '" + TypeName(value) + "' to type '" + type.FullName() +
                                "'.");
}

} // namespace

FileBaseDataStorage::FileBaseDataStorage(std::shared_ptr<IObjectFileStorer> ofs_)
    : model(std::make_shared<DataPersistenceObjectModel>()), ofs(std::move(ofs_))
{
    RegisterPersistenceTypes();
}

void FileBaseDataStorage::Set(const std::string& key, Object value)
{
    // Both maps share the one record, so a change made to it after Set is seen through either and
    // reaches the file with the next save.
    model->GetData()[key] = value;
    nonPersistedModelSets[key] = std::move(value);
    m_OnDataChanged.Invoke(*this);
}

void FileBaseDataStorage::SetString(const std::string& key, const std::string& value)
{
    Set(key, std::make_shared<StringWrapper>(value));
}

FileBaseDataStorage::Object FileBaseDataStorage::Get(const std::string& key)
{
    auto& data = model->GetData();
    const auto it = data.find(key);
    if (it == data.end()) {
        throw KeyNotFoundException(key);
    }
    return it->second;
}

FileBaseDataStorage::Object FileBaseDataStorage::GetAs(const std::string& key, const Platform::Core::TypeInfo& type)
{
    if (!model) {
        throw NullReferenceException("BugFix: null model");
    }
    const Object value = Get(key);
    // A null record passes for any type: a file may hold a null reference under a key.
    if (!value || IsA(*value, type)) {
        return value;
    }
    const InvalidCastException castError = CastError(*value, type);
    Platform::Core::LogException(InvalidCastException(Platform::Core::Format(
                                     "Failed casting data fetching: key:{0} TargetType:{1} FoundType:{2}", key,
                                     type.FullName(), TypeName(*value))),
                                 castError.what());
    Platform::Core::LogError("Force reload attempting to recover...");
    // One retry means at most two reads of the file: the first call has 1 left, the second has 0
    // and throws.
    return Reload(key, type, 1);
}

FileBaseDataStorage::Object FileBaseDataStorage::Reload(const std::string& key, const Platform::Core::TypeInfo& type,
                                                        int remainingRetries)
{
    // Each attempt reads the file into a separate model, so the current one is unchanged if the
    // read or the type check fails.
    const std::shared_ptr<DataPersistenceObjectModel> fresh = ofs->LoadObject<DataPersistenceObjectModel>();
    if (!fresh) {
        throw NullReferenceException("BugFix: null model");
    }
    auto& freshData = fresh->GetData();
    const auto found = freshData.find(key);
    if (found == freshData.end()) {
        throw KeyNotFoundException(key);
    }
    const Object fileValue = found->second;
    if (fileValue && !IsA(*fileValue, type)) {
        const InvalidCastException castError = CastError(*fileValue, type);
        if (remainingRetries == 0) {
            throw castError;
        }
        Platform::Core::LogError(Platform::Core::Format("RemainingRetries: {0}", remainingRetries));
        Platform::Core::LogException(castError);
        return Reload(key, type, remainingRetries - 1);
    }
    // Refreshes only the keys the model already has. With "a" and "b" here and "b" and "c" in the
    // file, "b" is refreshed, "a" stays and "c" is not added, so a key deleted since the last save
    // does not come back.
    auto& data = model->GetData();
    for (const auto& [k, value] : freshData) {
        const auto own = data.find(k);
        if (own == data.end()) {
            continue;
        }
        const auto unsaved = nonPersistedModelSets.find(k);
        own->second = unsaved != nonPersistedModelSets.end() ? unsaved->second : value;
    }
    // The values set since the last save are still not in the file: they stay
    // unsaved, so that they win every later reload until a save writes them.
    return fileValue;
}

std::string FileBaseDataStorage::GetString(const std::string& key, const std::string& defaultValue)
{
    // An absent key or a null record gives the default; a record of another type goes through the
    // reload and may end in the cast error.
    if (HasKey(key)) {
        if (const std::shared_ptr<StringWrapper> text = Get<StringWrapper>(key)) {
            return text->wrapped;
        }
    }
    return defaultValue;
}

bool FileBaseDataStorage::HasKey(const std::string& key)
{
    return model->GetData().count(key) != 0;
}

void FileBaseDataStorage::DeleteKey(const std::string& key)
{
    model->GetData().erase(key);
    // The unsaved value goes with the record. The event is raised even when the key was absent.
    nonPersistedModelSets.erase(key);
    m_OnDataChanged.Invoke(*this);
}

void FileBaseDataStorage::DeleteAll()
{
    model->GetData().clear();
    nonPersistedModelSets.clear();
    m_OnDataChanged.Invoke(*this);
}

std::vector<std::string> FileBaseDataStorage::GetAllKeys()
{
    // The keys come out in the order of the map, which sorts them.
    std::vector<std::string> keys;
    for (const auto& entry : model->GetData()) {
        keys.push_back(entry.first);
    }
    return keys;
}

void FileBaseDataStorage::Save()
{
    if (OnCheckConsistency) {
        OnCheckConsistency(*model, "Pre Save");
    }
    // The damaged file must be out of the way before the write. If moving it throws, the flag
    // stays set and nothing is written, so the next Save tries the move again.
    if (m_DamagedFileInPlace) {
        ofs->SetFileAside();
        m_DamagedFileInPlace = false;
    }
    IObjectFileStorer::ContentCallback callback;
    // Without listeners the storer gets an empty callback.
    if (!m_OnDataSaved.Empty()) {
        callback = [this](const std::string& content) { m_OnDataSaved.Invoke(*this, content); };
    }
    ofs->SaveObject(*model, callback);
    // Only reached when the write succeeded; after a failed one the values still count as unsaved.
    nonPersistedModelSets.clear();
}

void FileBaseDataStorage::Load()
{
    std::shared_ptr<DataPersistenceObjectModel> fresh;
    try {
        fresh = ofs->LoadObject<DataPersistenceObjectModel>();
        if (!fresh) {
            throw NullReferenceException("BugFix: null model");
        }
        // Rebuilds the map inside the try block, so that a duplicate key counts as damaged content
        // and is found now instead of at the first access.
        fresh->GetData();
    } catch (const Platform::Io::IoError&) {
        // The handlers for input/output errors must stand before the general one, which would move
        // the file aside.
        throw;
    } catch (const std::filesystem::filesystem_error& e) {
        // The system failed to read, which says nothing of the file's content: an
        // input/output error, retried by the caller, and the file stays in place.
        throw Platform::Io::IoError(e.what());
    } catch (const std::exception& e) {
        SetDamagedFileAside(e.what());
        throw;
    } catch (...) {
        SetDamagedFileAside();
        throw;
    }
    // Nothing after the read can reject the content any more. Records that callers got earlier
    // stay alive through their own pointers but no longer belong to the store.
    model = std::move(fresh);
    // The file's content replaced the values set since the last save; no later
    // reload may bring them back.
    nonPersistedModelSets.clear();
    m_DamagedFileInPlace = false;
    if (OnCheckConsistency) {
        OnCheckConsistency(*model, "Post Load");
    }
}

void FileBaseDataStorage::SetDamagedFileAside(const std::string& reason)
{
    // A standard exception from the move is caught here, so that Load goes on to rethrow the error
    // that made the content unreadable.
    try {
        if (const auto aside = ofs->SetFileAside()) {
            std::error_code ec;
            // The overload with an error code does not throw; when the size cannot be read, the
            // log line leaves it out.
            const std::uintmax_t size = std::filesystem::file_size(*aside, ec);
            Platform::Core::LogWarning("The unreadable file of " + ToString() + " was kept as " + aside->string() +
                                       (ec ? std::string() : " (" + std::to_string(size) + " bytes)") +
                                       (reason.empty() ? std::string() : ": " + reason));
        }
    } catch (const std::exception& e) {
        // Tells Save to try the move again before it writes.
        m_DamagedFileInPlace = true;
        Platform::Core::LogError("The unreadable file of " + ToString() +
                                 " stays as it is and is not saved over: " + e.what());
    }
}

} // namespace HLDN::Persistence
