#pragma once
// The platform's secure credential store: texts under keys, kept apart per data
// folder. Where a session bus runs they go to the Secret Service (through
// libsecret); elsewhere to one file in the data folder that only its owner may
// read and write (0600). Values are credentials: nothing here logs them, and
// failures name the key at most.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Io {

class ISecureStore {
public:
    virtual ~ISecureStore() = default;

    virtual std::optional<std::string> Get(const std::string& key) = 0;
    // Replaces an earlier value; throws IoError when the value could not be kept.
    virtual void Set(const std::string& key, const std::string& value) = 0;
    // An absent key is no error; throws IoError when a value stays behind.
    virtual void Delete(const std::string& key) = 0;
    // Sorted.
    virtual std::vector<std::string> Keys() = 0;
    // "Secret Service" or "owner-only file", for diagnostics.
    virtual std::string BackendName() const = 0;
};

class SecureStore {
public:
    // The store of `folder` on the best back end this machine offers: the Secret
    // Service when a session bus is there and the service answers on it, else the
    // owner-only file.
    static std::shared_ptr<ISecureStore> Open(const std::filesystem::path& folder);
    // True when the environment names a session bus (DBUS_SESSION_BUS_ADDRESS, or
    // the user's bus socket under XDG_RUNTIME_DIR).
    static bool SessionBusRuns();
};

// Items of the Secret Service's default collection, told apart by the folder's
// path and the key.
class SecretServiceStore : public ISecureStore {
public:
    // Throws IoError when the service cannot be reached.
    explicit SecretServiceStore(const std::filesystem::path& folder);

    std::optional<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;
    std::vector<std::string> Keys() override;
    std::string BackendName() const override { return "Secret Service"; }

private:
    std::string m_Folder;
};

// One JSON object of the keys' texts in FileName under the folder, written
// atomically and readable by its owner only.
class OwnerOnlyFileStore : public ISecureStore {
public:
    static constexpr const char* FileName = "secure-store.json";

    explicit OwnerOnlyFileStore(std::filesystem::path folder);

    std::optional<std::string> Get(const std::string& key) override;
    void Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;
    std::vector<std::string> Keys() override;
    std::string BackendName() const override { return "owner-only file"; }

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

} // namespace Platform::Io
