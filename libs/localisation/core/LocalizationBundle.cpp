/*
 * Turns a JSON text resource into a live bundle object. The class named by the text's "type" is
 * created empty, given the resource's name, then filled from the same JSON. A missing resource, an
 * unsuitable type or a serialization error ends in null.
 */
#include "libs/localisation/core/LocalizationBundle.h"

#include "libs/localisation/TypeNames.h"
#include "platform/core/Log.h"
#include "platform/engine/Resources.h"
#include "platform/io/serialization/ObjectJson.h"
#include "platform/io/serialization/SerialText.h"
#include "platform/io/serialization/SerializationError.h"

namespace HLDN::Zezireduzoziz {

std::shared_ptr<ILocalizationBundle> LocalizationBundle::Load(const std::string& resourcePath)
{
    RegisterLocalizationTypes();
    const auto text = Platform::Engine::Resources::LoadText(resourcePath);
    if (!text) {
        return nullptr;
    }
    try {
        const Platform::Io::SerialValue value = Platform::Io::SerialText::FromJson(text->text);
        // A missing or non-string "type" leaves info null, just as an unknown name does, so these
        // cases share the error line below.
        const Platform::Io::SerialValue* type = value.Find("type");
        const Platform::Core::TypeInfo* info = type && type->kind() == Platform::Io::SerialValue::Kind::String
                                                   ? Platform::Core::TypeRegistry::FindByFullName(type->AsString())
                                                   : nullptr;
        const std::shared_ptr<LocalizationBundle> bundle =
            info ? Platform::Core::TypeRegistry::Create<LocalizationBundle>(*info) : nullptr;
        if (!bundle) {
            Platform::Core::LogError("Resource " + resourcePath + " is not a localization bundle asset");
            return nullptr;
        }
        bundle->SetName(text->name);
        Platform::Io::ObjectJson::FromValueOverwrite(value, *bundle);
        // LocalizationBundle does not itself derive from ILocalizationBundle, so a dynamic cast is
        // needed to reach the interface through the concrete class.
        return std::dynamic_pointer_cast<ILocalizationBundle>(bundle);
    } catch (const Platform::Io::SerializationError& e) {
        Platform::Core::LogError("Resource " + resourcePath + " is not a localization bundle asset: " + e.what());
        return nullptr;
    }
}

} // namespace HLDN::Zezireduzoziz
