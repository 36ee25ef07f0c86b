/*
 * Drives the proxy client from a demo panel and writes what happens to the log. Start must run
 * before any action, as it creates the client they all use. Each action works out its path and
 * input at once, then launches a task that awaits the client and logs the outcome. The picture's
 * name gives the resource path and its pixels give the content, so Upload, Download, Delete and
 * Peek meet at the same resource while the picture is unchanged.
 */
#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyServiceDemo.h"

#include "platform/core/Log.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/os/Browser.h"
#include "profiles/cloudstorage/CloudStorageUtility.h"
#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyWithAuthTokenService.h"

#include <charconv>
#include <exception>

namespace Quillet::CloudStorage::FrontEndProxy::Demo {

namespace {

using Platform::Async::Task;
using Platform::Core::Log;
using Platform::Io::SerialValue;
using Panel = CloudStorageFrontEndProxyServiceDemo;

// Keys without a value are shown as null, unlike in LogMetadata, which prints nothing after the
// colon.
SerialValue MetadataValueOf(const MetadataMap& metadata)
{
    SerialValue object = SerialValue::MakeObject();
    for (const auto& [key, value] : metadata) {
        object.Add(key, value ? SerialValue::String(*value) : SerialValue());
    }
    return object;
}

// Each action runs as its own task that keeps the panel alive, and ends by
// logging its failure as an error.
template <class Body>
void Launch(std::shared_ptr<Panel> panel, Body body)
{
    // The panel and the body are passed as parameters and not captured: parameters are copied or
    // moved into the coroutine's frame and live until it ends, while captures would vanish with
    // this temporary lambda at the end of the statement.
    [](std::shared_ptr<Panel> self, Body run) -> Task<void> {
        try {
            co_await run(*self);
        } catch (const std::exception& e) {
            // Nobody awaits the task, so a failure that is not logged here would go unnoticed by
            // the user of the panel.
            Platform::Core::LogError(e.what());
        }
    }(std::move(panel), std::move(body))
                                                     .Forget();
}

} // namespace

// Four bytes for each pixel in the order red, green, blue, alpha, with no header or size: a
// picture of 2 by 2 gives 16 bytes. Without a picture the content is empty.
std::vector<std::uint8_t> Panel::RawBytes(const std::shared_ptr<Platform::Render::Texture>& picture)
{
    if (!picture) {
        return {};
    }
    std::vector<std::uint8_t> bytes;
    const auto& pixels = picture->GetPixels32();
    bytes.reserve(pixels.size() * 4);
    for (const auto& pixel : pixels) {
        bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
    return bytes;
}

std::string Panel::ResourcePath() const
{
    // BuildRequest escapes nothing, so the name is escaped here; a "/" or "?" in it would
    // otherwise change the address. Without a picture the path is just "profile1/".
    return "profile1/" + Platform::Os::Browser::EscapeDataString(imageToUpload ? imageToUpload->name() : "");
}

void Panel::LogMetadata(const MetadataMap& metadata)
{
    for (const auto& [key, value] : metadata) {
        Log(key + " : " + value.value_or(""));
    }
}

std::string Panel::CompactJson(const MetadataMap& metadata)
{
    return Platform::Io::SerialText::ToJson(MetadataValueOf(metadata));
}

// A list with one resource reads {"Inventory":{"profile1/a":{"k":"v"}}}; a resource without
// metadata is shown as null.
std::string Panel::CompactJson(const Models::MetadataListResult& list)
{
    SerialValue inventory = SerialValue::MakeObject();
    for (const auto& [path, entry] : list.Inventory) {
        inventory.Add(path, entry && entry->metadata ? MetadataValueOf(*entry->metadata) : SerialValue());
    }
    SerialValue root = SerialValue::MakeObject();
    root.Add("Inventory", std::move(inventory));
    return Platform::Io::SerialText::ToJson(root);
}

std::shared_ptr<Platform::Async::IProgress<float>> Panel::Sink()
{
    // Shares ownership with the panel but points at its IProgress part, so whoever holds the sink
    // keeps the panel alive. The panel must itself be owned by a shared_ptr, or shared_from_this
    // throws.
    return {shared_from_this(), static_cast<Platform::Async::IProgress<float>*>(this)};
}

void Panel::Start()
{
    // The phase is read only here, so choosing another one takes effect at the next Start. Without
    // a configuration the address is empty.
    const std::string uri = scriptableConfig ? scriptableConfig->GetUri(stagingPhase) : std::string();
    cloudStorage = std::make_shared<CloudStorageFrontEndProxyWithAuthTokenService>(token, uri);
}

void Panel::Report(float value)
{
    // Whatever the machine's locale: "50.00", never "50,00".
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, static_cast<double>(value) * 100.0, std::chars_format::fixed, 2);
    // to_chars writes no terminating zero, so the text is bounded by the end pointer it returns. A
    // value of 0.125 is logged as "12.50".
    Log("Progress: " + std::string(text, written.ptr) + " %");
}

void Panel::Upload()
{
    // Taken before the launch, so the logged path and the requested one agree even if another
    // picture is chosen meanwhile.
    const std::string path = ResourcePath();
    Log("Uploading to: " + path);
    auto update = std::make_shared<Models::UpdateRequest>();
    update->File = RawBytes(imageToUpload);
    update->Identifier = Utilities::MD5Utility::CalculateHexEncodedMD5Hash(update->File);
    // Lower case: the client refuses any key with an upper-case letter.
    update->Metadata = std::make_shared<MetadataMap>(
        MetadataMap{{"additionalprop1", "string"}, {"additionalprop2", "string"}, {"additionalprop3", "string"}});
    // The captures are by value because the task may outlast this call. They stay valid across the
    // co_await since Launch keeps the lambda in its own coroutine frame, next to the pointer that
    // keeps the panel reference alive.
    Launch(std::static_pointer_cast<Panel>(shared_from_this()), [update, path](Panel& panel) -> Task<void> {
        const auto result = co_await panel.cloudStorage->Update(update, path, panel.Sink(), {});
        Log("File successfully uploaded to: " + result->PathToResource);
    });
}

void Panel::Download()
{
    const std::string path = ResourcePath();
    Log("Downloading file from " + path);
    Launch(std::static_pointer_cast<Panel>(shared_from_this()), [path](Panel& panel) -> Task<void> {
        const auto result = co_await panel.cloudStorage->Read(path, panel.Sink(), {});
        // The content itself stays out of the log.
        Log("File: " + std::to_string(result->File.size()) + " bytes");
        // Runs only after a successful read, as a failed one leaves by exception and is logged by
        // Launch.
        LogMetadata(*result->metadata);
    });
}

void Panel::Delete()
{
    const std::string path = ResourcePath();
    Log("Deleting file at " + path);
    // The identifier is computed again from the current picture, not remembered from the upload,
    // so it matches only while the pixels are the ones uploaded.
    const std::string identifier = Utilities::MD5Utility::CalculateHexEncodedMD5Hash(RawBytes(imageToUpload));
    Launch(std::static_pointer_cast<Panel>(shared_from_this()), [path, identifier](Panel& panel) -> Task<void> {
        // No sink is given, because the client's Delete reports no progress.
        co_await panel.cloudStorage->Delete(path, identifier, nullptr, {});
    });
}

void Panel::Peek()
{
    const std::string path = ResourcePath();
    Log("Peek at: " + path);
    Launch(std::static_pointer_cast<Panel>(shared_from_this()), [path](Panel& panel) -> Task<void> {
        // Fetches the metadata alone; the file's content is not downloaded.
        const auto result = co_await panel.cloudStorage->GetMetadata(path, nullptr, {});
        Log(CompactJson(*result->metadata));
    });
}

void Panel::List()
{
    Log("Listing files in cloud storage");
    Launch(std::static_pointer_cast<Panel>(shared_from_this()), [](Panel& panel) -> Task<void> {
        const auto result = co_await panel.cloudStorage->GetMetadataList(nullptr, {});
        Log(CompactJson(*result));
    });
}

} // namespace Quillet::CloudStorage::FrontEndProxy::Demo
