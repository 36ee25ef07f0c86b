#pragma once
// The game's side of a profile's cloud progress: the profile's save file as a
// commit, the restore of a pulled commit into that file, and a new commit after
// every write of the profile's store while the profile plays.
//
// An empty first-generation save (no file, a fresh store: generation 0 and no
// level won) is no local state: GetState gives none, so a new device pulls the
// cloud's progress instead of pushing its emptiness over it. A reset (a later
// generation) is local state and wins by its generation.

#include "profiles/profiles/session/ProfileSessionManager.h"
#include "profiles/profiles/synchronization/state/IProfileStateManager.h"
#include "profiles/sync/Commit.h"

#include "libs/persistence/ISerializor.h"
#include "libs/persistence/storage/IDataStorageManager.h"
#include "platform/core/Event.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace HLDN::Persistence {
class DataPersistenceObjectModel;
}

namespace Mirabon::Zovudedu::Scenes {

using Quillet::Profiles::Synchronization::State::CommitPtr;

class ProfileStateManager final : public Quillet::Profiles::Synchronization::State::IProfileStateManager {
public:
    // Where a profile's save file lives, by profile id.
    using SavePath = std::function<std::filesystem::path(const std::string& profileId)>;
    using Observer = Platform::Rx::IObserver<CommitPtr>;

    // The completed levels a commit carries in its "progression" entry.
    class Progression : public Platform::Io::Serializable {
    public:
        int totalCompletedLevels = 0;
        void VisitFields(Platform::Io::FieldVisitor& fields) override;
    };

    // A commit ordered by the progress it holds: the higher "data_generation"
    // first, then the more completed levels; it never reports an outdated client.
    class Commit final : public Quillet::Synchronization::ICommit {
    public:
        static constexpr const char* progressionKey = "progression";

        explicit Commit(std::shared_ptr<Quillet::Synchronization::ICommit> commit);
        // The commit of a store's model, stamped now.
        static std::shared_ptr<Commit> FromModel(HLDN::Persistence::DataPersistenceObjectModel& model,
                                                 HLDN::Persistence::ISerializor<std::string>& serializer);

        const Quillet::Synchronization::CommitData& Data() const override { return commit->Data(); }
        std::shared_ptr<Quillet::CloudStorage::MetadataMap> Metadata() const override { return commit->Metadata(); }
        bool Equals(const Quillet::Synchronization::ICommit* other) const override { return commit->Equals(other); }
        // -1 when this commit is newer, 1 when the other is, 0 when equal.
        int CompareTo(const Quillet::Synchronization::ICommit& other) const override;

        // "data_generation"; -1 without one; a value that is no decimal integer throws.
        int Version() const { return VersionOf(*this); }
        // The completed levels of "progression"; 0 unless it begins with "{".
        int Progression() const { return ProgressionOf(*this); }

        static int VersionOf(const Quillet::Synchronization::ICommit& commit);
        static int ProgressionOf(const Quillet::Synchronization::ICommit& commit);

    private:
        std::shared_ptr<Quillet::Synchronization::ICommit> commit;
    };

    // Makes the state manager of a profile over its session (made when missing).
    class Factory final : public Quillet::Synchronization::IFactory<
                              std::shared_ptr<Quillet::Profiles::IProfile>,
                              std::shared_ptr<Quillet::Profiles::Synchronization::State::IProfileStateManager>> {
    public:
        Factory(std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> profileSessionManager,
                std::shared_ptr<AccountServices::Storage::IDataStorageManager> dataStorageManager,
                std::shared_ptr<HLDN::Persistence::ISerializor<std::string>> serializer, SavePath savePath);

        std::shared_ptr<Quillet::Profiles::Synchronization::State::IProfileStateManager>
        Create(const std::shared_ptr<Quillet::Profiles::IProfile>& profile) override;

    private:
        std::shared_ptr<Quillet::Profiles::Session::IProfileSessionManager> profileSessionManager;
        std::shared_ptr<AccountServices::Storage::IDataStorageManager> dataStorageManager;
        std::shared_ptr<HLDN::Persistence::ISerializor<std::string>> serializer;
        SavePath savePath;
    };

    // Follows the data-storage manager's writes until Dispose.
    ProfileStateManager(std::shared_ptr<Quillet::Profiles::Session::IProfileSession> profileSession,
                        std::shared_ptr<AccountServices::Storage::IDataStorageManager> dataStorageManager,
                        std::shared_ptr<HLDN::Persistence::ISerializor<std::string>> serializer, SavePath savePath);
    ~ProfileStateManager() override;
    ProfileStateManager(const ProfileStateManager&) = delete;
    ProfileStateManager& operator=(const ProfileStateManager&) = delete;

    // The cached commit, else one built from the save file (an empty store when
    // the file is missing or unreadable); none when it holds no local state.
    CommitPtr GetState() override;
    // With a commit: refused while the profile plays; a body that is no readable
    // store throws and replaces nothing; otherwise the save file is replaced
    // atomically and the profile's registered store reloads it, so that a stale
    // store never writes over it. With none: the save file is deleted.
    void SetState(const CommitPtr& state) override;
    // Caches the commit and sends it to every observer in order.
    void UpdateState(const CommitPtr& commit);
    // Adds an observer once; disposing the handle removes it.
    std::shared_ptr<Platform::Rx::IDisposable> Subscribe(const std::shared_ptr<Observer>& observer) override;
    // Stops following the writes; the observers stay.
    void Dispose() override;

    const std::filesystem::path& Path() const { return path; }

private:
    const Quillet::Profiles::IProfile& Profile() const { return *profileSession->Profile(); }
    void OnPersisted(const std::string& id, const std::shared_ptr<HLDN::Persistence::IFullDataStorage>& store);

    const std::shared_ptr<Quillet::Profiles::Session::IProfileSession> profileSession;
    const std::shared_ptr<AccountServices::Storage::IDataStorageManager> dataStorageManager;
    const std::shared_ptr<HLDN::Persistence::ISerializor<std::string>> serializer;
    const std::filesystem::path path;
    std::shared_ptr<Commit> commit;
    std::shared_ptr<std::vector<std::shared_ptr<Observer>>> observers =
        std::make_shared<std::vector<std::shared_ptr<Observer>>>();
    Platform::Core::EventToken m_PersistedToken = 0;
    bool m_Following = false;
};

// The types the state manager reads and writes.
void RegisterProfileStateTypes();

} // namespace Mirabon::Zovudedu::Scenes
