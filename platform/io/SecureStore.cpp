/*
 * Keeps texts under keys in one of two back ends, chosen when a store is opened. SecureStore::Open
 * tries the Secret Service if a session bus is named and falls back to a JSON file when the
 * constructor throws IoError. The service store reaches libsecret through a table of entry points
 * loaded once, and marks its items with folder and key. The file store keeps no values in memory:
 * each call reads the whole file, and a change writes it whole again. Failures of the service or
 * the file surface as IoError, so that they are not mistaken for an absent key.
 */
#include "platform/io/SecureStore.h"

#include "platform/core/SharedLibrary.h"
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

// libsecret, with GIO and the libraries under it, is opened with the first store on
// the Secret Service: a start that keeps no login maps none of them.
struct SecretLibrary {
    // The types come from libsecret's and GLib's headers through decltype, so calls are checked by
    // the compiler although the functions are found at run time.
    decltype(&secret_service_get_sync) service_get_sync = nullptr;
    decltype(&secret_password_lookup_sync) password_lookup_sync = nullptr;
    decltype(&secret_password_store_sync) password_store_sync = nullptr;
    decltype(&secret_password_clear_sync) password_clear_sync = nullptr;
    decltype(&secret_password_search_sync) password_search_sync = nullptr;
    decltype(&secret_password_free) password_free = nullptr;
    decltype(&secret_retrievable_get_attributes) retrievable_get_attributes = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_error_free) error_free = nullptr;
    decltype(&g_hash_table_lookup) hash_table_lookup = nullptr;
    decltype(&g_hash_table_unref) hash_table_unref = nullptr;
    decltype(&g_list_free_full) list_free_full = nullptr;
    // Why it could not be opened; empty once every entry point is found.
    std::string failure;

    static const SecretLibrary& Get()
    {
        // Loaded once per process, and a failure is kept as well: later calls see the same result
        // without another try.
        static const SecretLibrary library = Load();
        return library;
    }

private:
    static SecretLibrary Load()
    {
        SecretLibrary l;
        // Static, because the entry points copied into the table are used long after this function
        // returns.
        static Core::SharedLibrary library("libsecret-1.so.0");
        bool found = library.IsOpen();
        // Bind stands left of && so that it is called even after an earlier miss; one miss is
        // enough to leave found false.
        const auto bind = [&](auto& entry, const char* name) { found = library.Bind(entry, name) && found; };
        bind(l.service_get_sync, "secret_service_get_sync");
        bind(l.password_lookup_sync, "secret_password_lookup_sync");
        bind(l.password_store_sync, "secret_password_store_sync");
        bind(l.password_clear_sync, "secret_password_clear_sync");
        bind(l.password_search_sync, "secret_password_search_sync");
        bind(l.password_free, "secret_password_free");
        bind(l.retrievable_get_attributes, "secret_retrievable_get_attributes");
        // GLib's and GObject's, found through libsecret's own dependencies.
        bind(l.object_unref, "g_object_unref");
        bind(l.error_free, "g_error_free");
        bind(l.hash_table_lookup, "g_hash_table_lookup");
        bind(l.hash_table_unref, "g_hash_table_unref");
        bind(l.list_free_full, "g_list_free_full");
        if (!found) {
            l.failure = library.error();
        }
        return l;
    }
};

const SecretLibrary& Secret()
{
    return SecretLibrary::Get();
}

// Every item of this application carries the folder it belongs to, so that
// tests and tools that point the data folder elsewhere never share a login.
const SecretSchema* Schema()
{
    // Static, because libsecret is handed a pointer to it. The entry with the null name ends the
    // attribute list. The names here must match those passed to the lookup, store, clear and
    // search calls.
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
    // The service's text is copied into the message before the error is freed, and the error is
    // freed before the throw, since nobody could do so afterwards. A null error is allowed and
    // leaves only the part in `what`.
    std::string message = "Secure store: " + what;
    if (error != nullptr) {
        message += ": ";
        message += error->message;
        Secret().error_free(error);
    }
    throw IoError(message);
}

// Gives different spellings of one folder the same text, since items are matched by it exactly:
// /data/./app/../app becomes /data/app. If the path cannot be resolved, it is only tidied as text.
std::string FolderText(const std::filesystem::path& folder)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, ec);
    return (ec ? folder : absolute).lexically_normal().string();
}

// [SECTION] Owner-only file

using FileValues = std::map<std::string, std::string>;

// Returns the file's keys and texts, or an empty map when there is no file. Anything else that is
// not one object of texts throws, so a caller that goes on to write cannot wipe out contents it
// did not understand.
FileValues ReadValues(const std::filesystem::path& path)
{
    const std::optional<std::string> text = Files::ReadText(path);
    if (!text) {
        // Only a missing file holds nothing: one that cannot be read still holds
        // the other keys, which a write would replace.
        if (Files::Exists(path)) {
            throw IoError("Secure store: cannot read " + path.string());
        }
        return {};
    }
    // With exceptions turned off, malformed text gives a discarded value, which is not an object.
    // Broken JSON, an empty text and a plain array therefore all end in the throw below.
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
    // Starts as an object, not as the default null: deleting the last key then writes {}, which
    // ReadValues accepts, while null would be refused.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        out[key] = value;
    }
    Files::CreateFolder(path.parent_path());
    AtomicFile::Write(path, out.dump(), AtomicFile::NewFileAccess::OwnerOnly);
    // A replaced file keeps its permissions: put back owner-only ones if someone widened them.
    std::error_code ec;
    // Sets the mode outright instead of removing bits, so 0644 becomes 0600 whatever it was
    // before.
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
    // A named address is enough; no connection is tried here. An empty variable counts as unset,
    // and the socket path is looked at next.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address != nullptr && *address != '\0') {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return false;
    }
    std::error_code ec;
    // For XDG_RUNTIME_DIR=/run/user/1000 this tests /run/user/1000/bus. With the error code, a
    // missing or unreadable path gives false instead of an exception.
    return std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", ec);
}

std::shared_ptr<ISecureStore> SecureStore::Open(const std::filesystem::path& folder)
{
    // Without a bus GDBus would try to launch one through X11; asking only when a
    // bus is named keeps a headless machine from waiting on that.
    if (SessionBusRuns()) {
        // The constructor does the probing, by asking for the service. Only IoError leads to the
        // file; other exceptions pass through. The choice holds for the returned store: a later
        // failure throws and does not switch back ends.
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
    // Must come before any call through the table, whose entries may be null when loading failed.
    if (!Secret().failure.empty()) {
        throw IoError("Secure store: " + Secret().failure);
    }
    GError* error = nullptr;
    SecretService* service = Secret().service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (service == nullptr) {
        ThrowService("the Secret Service cannot be reached", error);
    }
    // The service was only needed as proof that it answers. The password calls below take no
    // service object, so this reference is given back.
    Secret().object_unref(service);
}

std::optional<std::string> SecretServiceStore::Get(const std::string& key)
{
    GError* error = nullptr;
    gchar* value = Secret().password_lookup_sync(Schema(), nullptr, &error, "folder", m_Folder.c_str(), "key",
                                                 key.c_str(), nullptr);
    // A null value means either a failure or no such item, so the error is checked first;
    // otherwise an unreachable service would look like a missing key.
    if (error != nullptr) {
        ThrowService("cannot read " + key, error);
    }
    if (value == nullptr) {
        return std::nullopt;
    }
    // Copied first, because the buffer belongs to libsecret and has to go back through its own
    // free function.
    std::string out(value);
    Secret().password_free(value);
    return out;
}

void SecretServiceStore::Set(const std::string& key, const std::string& value)
{
    GError* error = nullptr;
    // The label is for people browsing their keyring. Items are found by folder and key, so a
    // second store under the same pair replaces the first.
    const std::string label = "Zovudedu " + key;
    const gboolean stored =
        Secret().password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), value.c_str(), nullptr, &error,
                                     "folder", m_Folder.c_str(), "key", key.c_str(), nullptr);
    if (!stored || error != nullptr) {
        ThrowService("cannot keep " + key, error);
    }
}

void SecretServiceStore::Delete(const std::string& key)
{
    GError* error = nullptr;
    Secret().password_clear_sync(Schema(), nullptr, &error, "folder", m_Folder.c_str(), "key", key.c_str(), nullptr);
    // The call's result is left aside: false without an error only means that nothing matched,
    // which Delete allows.
    if (error != nullptr) {
        ThrowService("cannot delete " + key, error);
    }
}

std::vector<std::string> SecretServiceStore::Keys()
{
    GError* error = nullptr;
    // Leaving out the key attribute matches every key of this folder. SECRET_SEARCH_ALL is needed
    // to get more than one match, and the secrets themselves are not asked for.
    GList* items = Secret().password_search_sync(Schema(), SECRET_SEARCH_ALL, nullptr, &error, "folder",
                                                 m_Folder.c_str(), nullptr);
    if (error != nullptr) {
        ThrowService("cannot list the keys", error);
    }
    std::vector<std::string> keys;
    for (GList* at = items; at != nullptr; at = at->next) {
        // The search gives retrievable items only.
        GHashTable* found = Secret().retrievable_get_attributes(static_cast<SecretRetrievable*>(at->data));
        // This points into the attribute table, so the text is copied into keys before the table
        // is released.
        const auto* key = static_cast<const gchar*>(Secret().hash_table_lookup(found, "key"));
        if (key != nullptr) {
            keys.emplace_back(key);
        }
        Secret().hash_table_unref(found);
    }
    // Frees the list nodes and drops the reference held on each item.
    Secret().list_free_full(items, Secret().object_unref);
    // Sorting comes first because unique only drops neighbours: b, a, b becomes a, b, b and then
    // a, b.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// [SECTION] Owner-only file store

OwnerOnlyFileStore::OwnerOnlyFileStore(std::filesystem::path folder) : m_Path(std::move(folder) / FileName) {}

// Reads the file anew each time, so a change written through another instance is seen.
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
    // The other keys are read in first because the write replaces the whole file. If this read
    // throws, the file is left as it was.
    FileValues values = ReadValues(m_Path);
    values[key] = value;
    WriteValues(m_Path, values);
}

void OwnerOnlyFileStore::Delete(const std::string& key)
{
    FileValues values = ReadValues(m_Path);
    // Writes only if something was removed, so deleting an absent key neither creates nor touches
    // the file.
    if (values.erase(key) != 0) {
        WriteValues(m_Path, values);
    }
}

std::vector<std::string> OwnerOnlyFileStore::Keys()
{
    std::vector<std::string> keys;
    // The map iterates in key order, which gives the sorted result that ISecureStore promises.
    for (const auto& [key, value] : ReadValues(m_Path)) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace Platform::Io
