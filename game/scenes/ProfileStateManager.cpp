/*
 * Turns a profile's save into a commit for cloud synchronization and writes a pulled commit back
 * into the save file. One commit is cached: GetState() fills it from disk, SetState() replaces it
 * once the file is written, and a persisted write of the profile's store makes a new one, which
 * goes to the observers while the profile plays. A commit has the serialized store as its body and
 * the generation and completed levels as metadata, so two commits are ordered without parsing
 * their bodies.
 */
#include "game/scenes/ProfileStateManager.h"

#include "game/levels/progress/PlayerStatus.h"

#include "libs/appservices/buildenv/BuildEnv.h"
#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/files/DataPersistenceObjectModel.h"
#include "libs/persistence/files/ObjectFileStorer.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/FormatException.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/IoError.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

namespace Mirabon::Zovudedu::Scenes {

namespace CS = Quillet::CloudStorage;
namespace QS = Quillet::Synchronization;
using HLDN::Persistence::DataPersistenceObjectModel;
using Quillet::Profiles::Synchronization::State::ProfileStateSynchronizationException;
using Zovudedu::Core::Progression::PlayerStatus;

namespace {

// Read back here for log lines only; the order of commits does not depend on it.
constexpr const char* kLastModified = "last-modified";

// Gives an empty string for three cases alike: no metadata at all, no such key, and a key without
// a value.
std::string Entry(const QS::ICommit& commit, const char* key)
{
    const auto metadata = commit.Metadata();
    const CS::MetadataValue* value = metadata ? metadata->Find(key) : nullptr;
    return value && *value ? **value : std::string();
}

// Tells a missing entry from one that holds empty text, which Entry() cannot. VersionOf() needs
// the difference: the first gives -1, the second throws.
bool Has(const QS::ICommit& commit, const char* key)
{
    const auto metadata = commit.Metadata();
    const CS::MetadataValue* value = metadata ? metadata->Find(key) : nullptr;
    return value && *value;
}

std::string AppVersion()
{
    const auto& env = HLDN::Core::BuildEnv::instance();
    return env.ContainsPref("BUILD_VERSION") ? env.GetBuildVersion().value_or("") : std::string();
}

// Never gives null: a missing record, or one of another type under the key, counts as a fresh
// PlayerStatus, which is not added to the model. The same key names this record in the store and
// the metadata entry of a commit.
std::shared_ptr<PlayerStatus> ProgressionRecord(DataPersistenceObjectModel& model)
{
    auto& data = model.GetData();
    const auto it = data.find(ProfileStateManager::Commit::progressionKey);
    auto status = it == data.end() ? nullptr : std::dynamic_pointer_cast<PlayerStatus>(it->second);
    return status ? status : std::make_shared<PlayerStatus>();
}

// No file and a fresh store: nothing of the player's to keep.
bool IsNoLocalState(const ProfileStateManager::Commit& commit)
{
    return commit.Version() == PlayerStatus().version && commit.Progression() == 0;
}

// Throws when the text gives no store. SetState() calls it for this check alone and drops the
// model.
std::shared_ptr<DataPersistenceObjectModel> ReadModel(HLDN::Persistence::ISerializor<std::string>& serializer,
                                                      const std::string& text)
{
    auto model = serializer.Deserialize<DataPersistenceObjectModel>(text);
    if (!model) {
        throw HLDN::Persistence::ArgumentException("The commit holds no profile store");
    }
    model->GetData(); // keys given twice fail here, not at the game's next read
    return model;
}

} // namespace

void ProfileStateManager::Progression::VisitFields(Platform::Io::FieldVisitor& fields)
{
    // The name is part of the stored commits: under a changed one, the count in commits made
    // earlier would not be found.
    fields.Field("totalCompletedLevels", totalCompletedLevels);
}

void RegisterProfileStateTypes()
{
    // A function-local static, so the registration runs once however often this is called, and a
    // concurrent first call waits for it to finish.
    static const bool registered = [] {
        using Platform::Core::TypeRegistry;
        Platform::Io::Serializable::RootType();
        HLDN::Persistence::RegisterPersistenceTypes();
        Zovudedu::Core::Progression::RegisterProgressionTypes();
        TypeRegistry::Register<ProfileStateManager::Progression, Platform::Io::Serializable>(
            "Mirabon.Zovudedu.Scenes.Progression");
        return true;
    }();
    (void)registered;
}

// [Commit]

ProfileStateManager::Commit::Commit(std::shared_ptr<QS::ICommit> commit_) : commit(std::move(commit_)) {}

std::shared_ptr<ProfileStateManager::Commit>
ProfileStateManager::Commit::FromModel(DataPersistenceObjectModel& model,
                                       HLDN::Persistence::ISerializor<std::string>& serializer)
{
    // The map first: a model just read writes empty lists until it is rebuilt.
    const auto status = ProgressionRecord(model);
    const std::string text = serializer.Serialize(model);
    ProfileStateManager::Progression progression;
    progression.totalCompletedLevels = status->TotalCompletedLevels();
    HLDN::Persistence::JsonUtilitySerializor json;
    // A store of generation 2 with 14 completed levels gets "2" as its generation and a JSON
    // object with the count 14 as its progression. VersionOf() and ProgressionOf() read these two
    // back, so the first must stay plain decimal text and the second must begin with "{".
    CS::MetadataMap metadata{
        {"app_version", AppVersion()},
        {"data_generation", std::to_string(status->version)},
        {"data_format_int", std::string("1")},
        {progressionKey, json.Serialize(progression)},
    };
    auto plain = std::make_shared<QS::Commit>(std::vector<std::uint8_t>(text.begin(), text.end()), metadata);
    // Local time, so the text depends on the time zone of the device that made the commit.
    plain->Metadata()->Set(kLastModified, Platform::Core::DateTime::UtcNow().ToLocalTime().ToGeneralString());
    return std::make_shared<Commit>(std::move(plain));
}

int ProfileStateManager::Commit::VersionOf(const QS::ICommit& commit)
{
    if (!Has(commit, "data_generation")) {
        // Ranks a commit without the entry below one of generation 0.
        return -1;
    }
    const std::string text = Entry(commit, "data_generation");
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end has to be compared too:
    // "12a" yields 12 but stops before the "a", and throws. A number too large for an int sets the
    // error and throws as well, while "-3" is accepted.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        throw Platform::Core::FormatException("The input string '" + text + "' was not in a correct format.");
    }
    return value;
}

int ProfileStateManager::Commit::ProgressionOf(const QS::ICommit& commit)
{
    const std::string text = Entry(commit, progressionKey);
    // Text that is no JSON object never reaches the parser: a bare "14" counts as 0 instead of
    // failing.
    if (text.empty() || text.front() != '{') {
        return 0;
    }
    // This function is static and may run before any state manager has registered the types.
    RegisterProfileStateTypes();
    HLDN::Persistence::JsonUtilitySerializor json;
    const auto progression = json.Deserialize<ProfileStateManager::Progression>(text);
    return progression ? progression->totalCompletedLevels : 0;
}

int ProfileStateManager::Commit::CompareTo(const QS::ICommit& other) const
{
    // All four values are read up front because the log line shows them. A malformed generation on
    // either side therefore throws before anything is compared.
    const int version = Version();
    const int otherVersion = VersionOf(other);
    const int progression = Progression();
    const int otherProgression = ProgressionOf(other);
    // The generation decides, and the levels count only on a tie; the sign is then turned so that
    // the commit further on comes first. Generation 1 with 3 levels against generation 0 with 40
    // gives a = 1 and the result -1, so this commit leads despite fewer levels. At equal
    // generations, 3 levels against 5 give a = -1 and the result 1.
    int a = version < otherVersion ? -1 : version > otherVersion ? 1 : 0;
    if (a == 0) {
        a = progression < otherProgression ? -1 : progression > otherProgression ? 1 : 0;
    }
    const int result = -a;
    Platform::Core::Log(Platform::Core::Format(
        "Compare This=(v:{0}, p:{1}, d:{2}) to Other=(v:{3}, p:{4}, d:{5}) -> {6}", version, progression,
        Entry(*this, kLastModified), otherVersion, otherProgression, Entry(other, kLastModified), result));
    return result;
}

// [Factory]

ProfileStateManager::Factory::Factory(
    std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> profileSessionManager_,
    std::shared_ptr<AccountServices::Storage::IDataStorageManager> dataStorageManager_,
    std::shared_ptr<HLDN::Persistence::ISerializor<std::string>> serializer_, SavePath savePath_)
    : profileSessionManager(std::move(profileSessionManager_)), dataStorageManager(std::move(dataStorageManager_)),
      serializer(std::move(serializer_)), savePath(std::move(savePath_))
{
}

std::shared_ptr<Quillet::Profiles::Synchronization::State::IProfileStateManager>
ProfileStateManager::Factory::Create(const std::shared_ptr<Quillet::Profiles::IProfile>& profile)
{
    // The managers made here share one data-storage manager, so each has to pick out the writes of
    // its own profile, as OnPersisted() does by id.
    return std::make_shared<ProfileStateManager>(
        Quillet::Profiles::Session::GetOrCreate(*profileSessionManager, profile), dataStorageManager, serializer,
        savePath);
}

// [State manager]

ProfileStateManager::ProfileStateManager(
    std::shared_ptr<Quillet::Profiles::Session::IProfileSession> profileSession_,
    std::shared_ptr<AccountServices::Storage::IDataStorageManager> dataStorageManager_,
    std::shared_ptr<HLDN::Persistence::ISerializor<std::string>> serializer_, SavePath savePath)
    : profileSession(std::move(profileSession_)), dataStorageManager(std::move(dataStorageManager_)),
      serializer(std::move(serializer_)), path(savePath(profileSession->Profile()->Id()))
{
    // The path was built from the member profileSession, since the parameter had been moved from
    // by then. That member must therefore stay declared before path.
    RegisterProfileStateTypes();
    // The handler holds a bare pointer to this object, so it has to be removed before the object
    // dies; the destructor does that through Dispose().
    m_PersistedToken = dataStorageManager->onDataModelPersisted().Add(
        [this](const std::string& id, const std::shared_ptr<HLDN::Persistence::IFullDataStorage>& store) {
            OnPersisted(id, store);
        });
    m_Following = true;
}

ProfileStateManager::~ProfileStateManager()
{
    Dispose();
}

void ProfileStateManager::Dispose()
{
    // The flag allows a Dispose() by the owner and another by the destructor without removing the
    // token twice.
    if (m_Following) {
        dataStorageManager->onDataModelPersisted().Remove(m_PersistedToken);
        m_Following = false;
    }
}

CommitPtr ProfileStateManager::GetState()
{
    if (!commit) {
        std::shared_ptr<DataPersistenceObjectModel> model;
        // This form of exists() throws when the system cannot tell, so a file that cannot be
        // reached is not taken for a missing one.
        if (std::filesystem::exists(path)) {
            HLDN::Persistence::ObjectFileStorer storer(serializer, path);
            try {
                // An object of another type becomes null in the cast and is then treated like a
                // save that cannot be parsed.
                model = std::dynamic_pointer_cast<DataPersistenceObjectModel>(
                    storer.LoadObject(*Platform::Core::TypeRegistry::Of<DataPersistenceObjectModel>()));
            } catch (const Platform::Io::IoError&) {
                // A save the system failed to read may be whole: this sync fails
                // and the file stays, rather than the cloud's state replacing it.
                throw;
            } catch (const std::filesystem::filesystem_error&) {
                // filesystem_error derives from std::exception, so this handler must stand before
                // the general one, which would set the file aside as unreadable.
                throw;
            } catch (const std::exception& e) {
                Platform::Core::LogWarning("===> Profile " + Profile().Id() + " save unreadable: " + e.what());
            }
            if (!model) {
                // Read as no local state, the save would be replaced by the cloud's:
                // its bytes go aside first, as the store's own load does. A save
                // that cannot be moved fails the read, and nothing replaces it.
                if (const auto aside = storer.SetFileAside()) {
                    Platform::Core::LogWarning("===> Profile " + Profile().Id() + " save set aside as " +
                                               aside->filename().string());
                }
            }
        }
        if (!model) {
            model = std::make_shared<DataPersistenceObjectModel>();
        }
        commit = Commit::FromModel(*model, *serializer);
    }
    // The commit stays cached even when the caller gets none, so later calls do not read the file
    // again; the check is repeated on each call.
    return IsNoLocalState(*commit) ? nullptr : commit;
}

void ProfileStateManager::SetState(const CommitPtr& state)
{
    // A reset is handled before the check for a running play session, so it is not refused during
    // play. The cache goes along with the file, or GetState() would keep returning the deleted
    // state.
    if (!state) {
        Platform::Core::Log(Platform::Core::Format("===> Profile {0} State reset", Profile().Id()));
        commit = nullptr;
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return;
    }
    if (Quillet::Profiles::Session::IsPlaying(*profileSession)) {
        throw ProfileStateSynchronizationException(profileSession->Profile(),
                                                   "unable to restore commit during profile play session");
    }
    const std::string text = state->Data() ? std::string(state->Data()->begin(), state->Data()->end()) : std::string();
    // Checked before the disk is touched. After that come the file, the cache and the registered
    // store, in this order: if the write throws, the cache has not yet moved on to the new commit.
    ReadModel(*serializer, text);
    auto wrapped = std::make_shared<Commit>(state);
    std::filesystem::create_directories(path.parent_path());
    // Writes the commit's own text and not the parsed model, so that file and commit body hold the
    // same bytes.
    Platform::Io::AtomicFile::Write(path, text);
    commit = std::move(wrapped);
    // The registered store must not write its stale records over the new file.
    if (const auto store = dataStorageManager->Get(Profile().Id())) {
        store->Load();
        // The store now holds what the file holds, so a mark left from before the restore no
        // longer stands for anything to write.
        dataStorageManager->SetDirty(Profile().Id(), false);
    }
    Platform::Core::Log(Platform::Core::Format("===> Profile {0} State set from cloud | {1}", Profile().Id(),
                                               Entry(*state, kLastModified)));
}

void ProfileStateManager::UpdateState(const CommitPtr& state)
{
    // A commit already of this class is kept as it is. Any other is wrapped, so that the cached
    // one compares by progress.
    commit = std::dynamic_pointer_cast<Commit>(state);
    if (!commit) {
        commit = std::make_shared<Commit>(state);
    }
    // Runs over a copy, because an observer may subscribe or dispose a handle inside OnNext(),
    // which would invalidate a loop over the list itself. One removed meanwhile still gets this
    // commit.
    const auto current = *observers;
    for (const auto& observer : current) {
        observer->OnNext(commit);
    }
}

namespace {

// The handle that Subscribe() gives out. It holds the list weakly and so may outlive the manager:
// the lock then fails, and disposing just lets go of the observer.
class Unsubscriber final : public Platform::Rx::IDisposable {
public:
    using Observer = ProfileStateManager::Observer;
    Unsubscriber(std::weak_ptr<std::vector<std::shared_ptr<Observer>>> observers, std::shared_ptr<Observer> observer)
        : observers(std::move(observers)), observer(std::move(observer))
    {
    }
    void Dispose() override
    {
        if (const auto list = observers.lock()) {
            list->erase(std::remove(list->begin(), list->end(), observer), list->end());
        }
        // A second Dispose() then no longer looks for the observer, which may have been subscribed
        // anew in the meantime.
        observer = nullptr;
    }

private:
    std::weak_ptr<std::vector<std::shared_ptr<Observer>>> observers;
    std::shared_ptr<Observer> observer;
};

} // namespace

std::shared_ptr<Platform::Rx::IDisposable> ProfileStateManager::Subscribe(const std::shared_ptr<Observer>& observer)
{
    // A repeated subscription adds no second entry but still gets a handle of its own. Disposing
    // any one of these handles ends the deliveries for all of them.
    if (std::find(observers->begin(), observers->end(), observer) == observers->end()) {
        observers->push_back(observer);
    }
    return std::make_shared<Unsubscriber>(observers, observer);
}

void ProfileStateManager::OnPersisted(const std::string& id,
                                      const std::shared_ptr<HLDN::Persistence::IFullDataStorage>& store)
{
    if (id != Profile().Id()) {
        return;
    }
    DataPersistenceObjectModel model;
    auto& data = model.GetData();
    // The commit is built from the records in the store, without reading the file back, and goes
    // through the same FromModel() as in GetState(), so both kinds carry the same metadata
    // entries.
    for (const std::string& key : store->GetAllKeys()) {
        data[key] = store->Get(key);
    }
    auto made = Commit::FromModel(model, *serializer);
    if (!Quillet::Profiles::Session::IsPlaying(*profileSession)) {
        // The quit's own save starts no sync, but the next comparison must see
        // it: compared as the older cached commit, a pull would replace it.
        commit = std::move(made);
        return;
    }
    Platform::Core::Log(
        Platform::Core::Format("===> Profile {0} State changed | {1}", Profile().Id(), Entry(*made, kLastModified)));
    UpdateState(made);
}

} // namespace Mirabon::Zovudedu::Scenes
