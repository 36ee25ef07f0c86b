// libFuzzer target for the typed stores' reader on the game's two stores, the
// settings store app.json and the profile's Profile.json: the engine's
// plain-object JSON read strictly into a store's model with the game's record
// types, its map rebuilt, and the analytics queue turned back into events.
// Whatever the input, nothing may crash, and a text that reads must write, read
// back and write again to the very same text.

#include "game/levels/progress/PlayerStatus.h"

#include "libs/analytics/amplitudeweb/AmplitudeWebUnsentEventStorer.h"
#include "libs/persistence/PersistenceTypes.h"
#include "libs/persistence/files/DataPersistenceObjectModel.h"
#include "libs/persistence/serializers/JsonUtilitySerializor.h"

#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using HLDN::Persistence::DataPersistenceObjectModel;
using Mirabon::Analytics::AmplitudeWeb::AmplitudeWebUnsentEventStorer;

[[noreturn]] void Fail(const std::string& first, const std::string& second)
{
    std::fprintf(stderr, "TypedStores_fuzz: the round trip changed the text\n--- first:\n%s\n--- second:\n%s\n",
                 first.c_str(), second.c_str());
    std::abort();
}

// The model of the text, with its map rebuilt; throws what the store's Load meets.
std::shared_ptr<DataPersistenceObjectModel> Read(HLDN::Persistence::JsonUtilitySerializor& serializer,
                                                 const std::string& text)
{
    auto model = std::dynamic_pointer_cast<DataPersistenceObjectModel>(
        serializer.Deserialize(text, *Platform::Core::TypeRegistry::Of<DataPersistenceObjectModel>()));
    if (!model) {
        std::abort();
    }
    for (const auto& [key, value] : model->GetData()) {
        if (const auto queue = std::dynamic_pointer_cast<AmplitudeWebUnsentEventStorer::State>(value)) {
            for (const auto& stored : queue->unsentEvents) {
                (void)stored.ToEvent();
            }
        }
    }
    return model;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        Platform::Core::LogHub::SetConsoleEcho(false);
        HLDN::Persistence::RegisterPersistenceTypes();
        AmplitudeWebUnsentEventStorer::RegisterTypes();
        Mirabon::Zovudedu::Core::Progression::RegisterProgressionTypes();
        return true;
    }();
    (void)ready;

    HLDN::Persistence::JsonUtilitySerializor serializer;
    std::shared_ptr<DataPersistenceObjectModel> model;
    try {
        model = Read(serializer, std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0; // a damaged file: the store keeps it aside
    }
    const std::string first = serializer.Serialize(*model);
    const std::string second = serializer.Serialize(*Read(serializer, first));
    if (first != second) {
        Fail(first, second);
    }
    return 0;
}
