/*
 * Builds the scene from the environment and the configuration asset: the trusted certificates come
 * first, then the configuration, then the two panel components, and last a canvas whose buttons
 * call methods of the proxy panel. Both panels get the same token and picture, but no button is
 * bound to the signed-URL panel. The buttons refer to the proxy panel weakly, so the canvas does
 * not keep it alive.
 */
#include "CloudDemoScene.h"

#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "profiles/cloudstorage/config/CloudStorageConfig.h"
#include "profiles/cloudstorage/frontendproxy/CloudStorageFrontEndProxyServiceDemo.h"
#include "profiles/cloudstorage/sasprovider/CloudStorageSasServiceDemo.h"

#include <cstdlib>
#include <string>

namespace Demo {

namespace {

using Platform::Core::Color;
using Platform::Core::Vector2;
using Platform::Engine::GameObject;
using ProxyPanel = Quillet::CloudStorage::FrontEndProxy::Demo::CloudStorageFrontEndProxyServiceDemo;
using SasPanel = Quillet::CloudStorage::SasProvider::Demo::CloudStorageSasServiceDemo;
using Quillet::CloudStorage::Config::CloudStorageScriptableConfig;

constexpr const char* kPicture = "Localisation/Flags/en";

// An unset variable comes back as an empty string, since a std::string must not be built from a
// null pointer. Callers therefore treat unset and empty alike.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A labelled button at a rect given from the canvas's top left corner.
void AddButton(GameObject& canvas, const std::string& name, float top, void (ProxyPanel::*action)(),
               const std::shared_ptr<ProxyPanel>& panel)
{
    auto object = GameObject::Create(name, &canvas.transform());
    // The anchor is the top left corner and y grows upwards, so a distance down from the top is
    // passed negated.
    object->AddComponent<Platform::Ui::RectTransform>()->Set({0, 1}, {0, 1}, {24.0f, -top}, {200.0f, 48.0f}, {0, 1});
    object->AddComponent<Platform::Ui::Image>()->SetColor(Color(0.95f, 0.95f, 0.9f, 1.0f));
    auto button = object->AddComponent<Platform::Ui::Button>();
    // A shared pointer in the callback would let the button keep the panel alive. With the weak
    // one, a click after the panel is gone does nothing.
    std::weak_ptr<ProxyPanel> target = panel;
    button->onClick().Add([target, action] {
        if (const auto locked = target.lock()) {
            (locked.get()->*action)();
        }
    });
    auto labelObject = GameObject::Create("Label", &object->transform());
    labelObject->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {-12.0f, -12.0f});
    auto label = labelObject->AddComponent<Platform::Ui::Label>();
    label->SetText(name);
    label->SetColor(Color::black());
    // The label lies over the button, so it is taken out of hit testing to let clicks reach the
    // button beneath.
    label->SetRaycastTarget(false);
}

} // namespace

void BuildCloudDemoScene(Platform::Engine::Scene&)
{
    // Set before either panel exists, so that none of their requests can start without the bundle.
    // An empty variable leaves the client's certificates untouched.
    if (const std::string ca = Environment("ZOV_CLOUD_DEMO_CA"); !ca.empty()) {
        Platform::Net::HttpClient::SetTrustedCertificates(ca);
    }
    auto config = CloudStorageScriptableConfig::Load();
    if (!config) {
        config = Platform::Engine::ScriptableObject::Create<CloudStorageScriptableConfig>("CloudStorageConfig");
    }
    if (config->config.localUri.empty()) {
        config->config.localUri = Environment("ZOV_CLOUD_DEMO_PROXY_URI");
    }
    const auto picture = Platform::Render::Texture::Load(kPicture);

    auto proxyObject = GameObject::Create("Proxy panel");
    auto proxy = proxyObject->AddComponent<ProxyPanel>();
    proxy->token = config->AuthToken();
    proxy->imageToUpload = picture;
    proxy->scriptableConfig = config;

    auto sasObject = GameObject::Create("Signed-URL panel");
    auto sas = sasObject->AddComponent<SasPanel>();
    sas->token = config->AuthToken();
    sas->cloudStorageUri = Environment("ZOV_CLOUD_DEMO_SAS_URI");
    sas->imageToUpload = picture;

    auto canvas = GameObject::Create("Cloud demo");
    canvas->AddComponent<Platform::Ui::Canvas>();
    canvas->AddComponent<Platform::Ui::RectTransform>()->Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    const std::pair<const char*, void (ProxyPanel::*)()> actions[] = {
        {"Upload", &ProxyPanel::Upload}, {"Download", &ProxyPanel::Download}, {"Delete", &ProxyPanel::Delete},
        {"Peek", &ProxyPanel::Peek},     {"List", &ProxyPanel::List},
    };
    // Buttons are 48 high and 64 apart, which leaves gaps of 16: their tops lie at 24, 88, 152,
    // 216 and 280.
    float top = 24.0f;
    for (const auto& [name, action] : actions) {
        AddButton(*canvas, name, top, action, proxy);
        top += 64.0f;
    }
}

} // namespace Demo
