#pragma once
// The game's composition root: one pass, when the first game container is built,
// that migrates earlier versions' saves, sets the frame rate, chooses the host
// layer, binds the app settings store "app" (data/app.json) and the data-storage
// manager, the host layer's adapter, and then the game's own managers.
//
// A host layer that cannot be installed (a value outside the three, the family
// shell without its manager loaded, the school account services without their
// profile sessions bound) is logged as an error and the game runs offline, so
// that a wrong setting never stops the start.

#include "game/scenes/IAppContextServiceLayer.h"

#include "libs/persistence/storage/DataStorageManager.h"
#include "libs/persistence/storage/DataStorageManagerScriptableProxy.h"
#include "libs/persistence/SceneField.h"

#include "platform/di/Installer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mirabon::Zovudedu::App {

class AppContextScriptableInstaller : public Platform::Di::ScriptableObjectInstaller {
public:
    using ServiceLayer = Scenes::ServiceLayer;

    // A per-scene override of the host layer.
    struct ServiceLayerSelection {
        std::vector<HLDN::SceneField> scenes;
        ServiceLayer serviceLayer = ServiceLayer::Default;

        // A listed scene has exactly that name.
        bool IsSelected(const std::string& activeScene) const;
    };

    static constexpr int TargetFrameRate = 30;

    // The asset's fields, in their order.
    ServiceLayer serviceLayer = ServiceLayer::Default;
    std::vector<ServiceLayerSelection> serviceLayerSelections;
    AccountServices::Storage::DataStorageManager::Settings settings;
    std::shared_ptr<AccountServices::Storage::DataStorageManagerScriptableProxy> dataStorageManagerScriptableProxy;

    // The scene the choice of layer looks at; the active scene's name when unset.
    std::optional<std::string> activeSceneName;

    // The first selection listing the active scene decides, else `Quillet` when the
    // family manager is present, else the configured layer.
    static ServiceLayer ChooseServiceLayer(ServiceLayer configured, bool familyManagerPresent,
                                           const std::vector<ServiceLayerSelection>& selections,
                                           const std::string& activeScene);
    // "dev" anywhere in the product id, in any letter case.
    static bool IsDevProductId(const std::string& productId);

    // Hooks the game's settings, title scene and debug tools into the shared
    // toolkit: the text's current language and missing-key switch, the share
    // dialog's URL opener and the zoom's reports. The game's start does it first.
    static void HookFoundation();

    void InstallBindings() override;

private:
    void BindServiceLayer();
};

// Whether the build's development backend is on: bound when the product id says so.
struct BackendDevelopmentSettings {
    bool isDev = false;
};

} // namespace Mirabon::Zovudedu::App
