#include "platform/io/SecureStore.h"

#include "platform/io/AtomicFile.h"
#include "platform/io/Files.h"
#include "platform/io/IoError.h"

#include <libsecret/secret.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <system_error>

namespace Platform::Io {

namespace {

// [SECTION] Secret Service

// Every item of this application carries the folder it belongs to, so that
// tests and tools that point the data folder elsewhere never share a login.
const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        "org.zovudedu.SecureStore",
        SECRET_SCHEMA_NONE,
        {
            {"folder", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
        },
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
    };
    return &schema;
}

// The service's message, never the value.
[[noreturn]] void ThrowService(const std::string& what, GError* error)
{
    std::string message = "Secure store: " + what;
    if (error != nullptr) {
        message += ": ";
        message += error->message;
        g_error_free(error);
    }
    throw IoError(message);
}

std::string FolderText(const std::filesystem::path& folder)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, ec);
    return (ec ? folder : absolute).lexically_normal().string();
}

// [SECTION] Owner-only file

using FileValues = std::map<std::string, std::string>;

FileValues ReadValues(const std::filesystem::path& path)
{
    const std::optional<std::string> text = Files::ReadText(path);
    if (!text) {
        return {};
    }
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        // The contents are not repeated: they may hold credentials.
        throw IoError("Secure store: " + path.string() + " is not a JSON object");
    }
    FileValues values;
    for (auto& [key, value] : parsed.items()) {
        if (!value.is_string()) {
            throw IoError("Secure store: " + path.string() + " holds a value that is not a text under " + key);
        }
        values.emplace(key, value.get<std::string>());
    }
    return values;
}

void WriteValues(const std::filesystem::path& path, const FileValues& values)
{
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        out[key] = value;
    }
    Files::CreateFolder(path.parent_path());
    AtomicFile::Write(path, out.dump(), AtomicFile::NewFileAccess::OwnerOnly);
    // A replaced file keeps its permissions: put back owner-only ones if someone widened them.
    std::error_code ec;
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::replace, ec);
    if (ec) {
        throw IoError("Secure store: cannot make " + path.string() + " owner-only: " + ec.message());
    }
}

} // namespace

// [SECTION] Choice of back end

bool SecureStore::SessionBusRuns()
{
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return false;
    }
    std::error_code ec;
    return std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec);
}

std::shared_ptr<ISecureStore> SecureStore::Open(const std::filesystem::path& folder)
{
    // Without a bus GDBus would try to launch one through X11; asking only when a
    // bus is named keeps a headless machine from waiting on that.
    if (SessionBusRuns()) {
        try {
            return std::make_shared<SecretServiceStore>(folder);
        } catch (const IoError&) {
            // No service on the bus: the file below.
        }
    }
    return std::make_shared<OwnerOnlyFileStore>(folder);
}

// [SECTION] Secret Service store

SecretServiceStore::SecretServiceStore(const std::filesystem::path& folder) : m_Folder(FolderText(folder))
{
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (service == nullptr) {
        ThrowService("the Secret Service cannot be reached", error);
    }
    g_object_unref(service);
}

std::optional<std::string> SecretServiceStore::Get(const std::string& key)
{
    GError* error = nullptr;
    gchar* value =
        secret_password_lookup_sync(Schema(), nullptr, &error, "folder", m_Folder.c_str(), "key", key.c_str(), nullptr);
    if (error != nullptr) {
        ThrowService("cannot read " + key, error);
    }
    if (value == nullptr) {
        return std::nullopt;
    }
    std::string out(value);
    secret_password_free(value);
    return out;
}

void SecretServiceStore::Set(const std::string& key, const std::string& value)
{
    GError* error = nullptr;
    const std::string label = "Zovudedu " + key;
    const gboolean stored =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error,
                                   "folder", m_Folder.c_str(), "key", key.c_str(), nullptr);
    if (!stored || error != nullptr) {
        ThrowService("cannot keep " + key, error);
    }
}

void SecretServiceStore::Delete(const std::string& key)
{
    GError* error = nullptr;
    secret_password_clear_sync(Schema(), nullptr, &error, "folder", m_Folder.c_str(), "key", key.c_str(), nullptr);
    if (error != nullptr) {
        ThrowService("cannot delete " + key, error);
    }
}

std::vector<std::string> SecretServiceStore::Keys()
{
    GError* error = nullptr;
    GList* items =
        secret_password_search_sync(Schema(), SECRET_SEARCH_ALL, nullptr, &error, "folder", m_Folder.c_str(), nullptr);
    if (error != nullptr) {
        ThrowService("cannot list the keys", error);
    }
    std::vector<std::string> keys;
    for (GList* at = items; at != nullptr; at = at->next) {
        GHashTable* found = secret_retrievable_get_attributes(SECRET_RETRIEVABLE(at->data));
        const auto* key = static_cast<const gchar*>(g_hash_table_lookup(found, "key"));
        if (key != nullptr) {
            keys.emplace_back(key);
        }
        g_hash_table_unref(found);
    }
    g_list_free_full(items, g_object_unref);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// [SECTION] Owner-only file store

OwnerOnlyFileStore::OwnerOnlyFileStore(std::filesystem::path folder) : m_Path(std::move(folder) / FileName) {}

std::optional<std::string> OwnerOnlyFileStore::Get(const std::string& key)
{
    FileValues values = ReadValues(m_Path);
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::nullopt;
    }
    return found->second;
}

void OwnerOnlyFileStore::Set(const std::string& key, const std::string& value)
{
    FileValues values = ReadValues(m_Path);
    values[key] = value;
    WriteValues(m_Path, values);
}

void OwnerOnlyFileStore::Delete(const std::string& key)
{
    FileValues values = ReadValues(m_Path);
    if (values.erase(key) != 0) {
        WriteValues(m_Path, values);
    }
}

std::vector<std::string> OwnerOnlyFileStore::Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : ReadValues(m_Path)) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace Platform::Io
