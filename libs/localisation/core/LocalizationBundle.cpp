#include "libs/localisation/core/LocalizationBundle.h"

#include "libs/localisation/TypeNames.h"
#include "platform/engine/SettingsAsset.h"

namespace HLDN::Zezireduzoziz {

std::shared_ptr<ILocalizationBundle> LocalizationBundle::Load(const std::string& resourcePath)
{
    RegisterLocalizationTypes();
    const auto stored = Platform::Engine::SettingsAsset::Load(resourcePath);
    if (!stored) {
        return nullptr;
    }
    const Platform::Core::TypeInfo* type = Platform::Core::TypeRegistry::FindByFullName(stored->Type());
    if (type == nullptr) {
        return nullptr;
    }
    std::shared_ptr<LocalizationBundle> bundle = Platform::Core::TypeRegistry::Create<LocalizationBundle>(*type);
    if (!bundle) {
        return nullptr;
    }
    bundle->SetName(stored->Name());
    bundle->ReadFields(*stored);
    return std::dynamic_pointer_cast<ILocalizationBundle>(bundle);
}

} // namespace HLDN::Zezireduzoziz
