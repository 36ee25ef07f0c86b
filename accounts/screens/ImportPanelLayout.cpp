/*
 * Assembles the import panel as a tree of objects: a block with tabs above a scrolling list, and
 * below it the import button, the link and the waiting view. Each block is created first, then its
 * components are added and handed to the view that uses them, from the list up to the panel. The
 * panel object stays inactive until the end, so its activation finds these references set. The
 * pointer returned is the view component, not the object that carries it.
 */
#include "accounts/screens/ImportPanelLayout.h"

#include "accounts/composition/BackendSettings.h"
#include "accounts/views/ProfileViewTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ToggleGroup.h"

namespace Mirabon::AccountServices::Profiles::Templates {

std::shared_ptr<ProfileImportView> ImportPanel(Platform::Engine::Transform& parent, ProfileImportMode mode,
                                               const std::string& host)
{
    auto go = Panel("Import", parent, 0, 0, 640, 480);
    go->SetActive(false);
    auto panel = go->AddComponent<ProfileImportView>();
    panel->settings = Platform::Engine::ScriptableObject::Create<ProfileImportSettings>(
        "Import", [mode](ProfileImportSettings& s) { s.importMode = mode; });
    panel->backendSettings = Platform::Engine::ScriptableObject::Create<BackendSettings>(
        "Backend", [&host](BackendSettings& b) { b.host = host; });
    panel->viewSettings.importSingleItemPrefab = ListItem({"import"}, false);
    panel->viewSettings.importMultipleItemPrefab = ListItem({}, true);

    auto multiObject = Panel("Multi", go->transform(), 0, 0, 640, 400);
    auto bar = Panel("Tabs", multiObject->transform(), 0, 0, 640, 32);
    bar->AddComponent<Platform::Ui::GridLayoutGroup>()->SetCellSize({96, 32});
    // The numbers are x, y, width and height within the parent. The tabs end at 32, the list
    // starts 8 further on at 40, and its 360 end at 400, the height of the whole block.
    auto listObject = Panel("List", multiObject->transform(), 0, 40, 640, 360);
    auto list = listObject->AddComponent<ProfileListView>();
    auto viewport = Panel("Viewport", listObject->transform(), 0, 0, 640, 300);
    auto body = Panel("Content", viewport->transform(), 0, 0, 640, 0);
    // One row per line, a thin gap between rows.
    auto rows = body->AddComponent<Platform::Ui::GridLayoutGroup>();
    // A cell of 600 in a body of 640 leaves 40, too little for a second cell, and this is what
    // keeps one profile per line.
    rows->SetCellSize({600, kRowHeight});
    rows->SetSpacing({0, 4});
    list->scrollRect = viewport->AddComponent<Platform::Ui::ScrollRect>();
    list->scrollRect->SetViewport(viewport->GetComponent<Platform::Ui::RectTransform>());
    list->scrollRect->SetContent(body->GetComponent<Platform::Ui::RectTransform>());
    // The viewport's 300 and this message's 60 add up to the list's 360, so the message has its
    // own strip and does not cover the rows.
    list->fadeEmptyMessage =
        Panel("Empty", listObject->transform(), 0, 300, 640, 60)->AddComponent<Platform::Ui::CanvasGroup>();
    auto multi = multiObject->AddComponent<ProfileMultiList>();
    multi->profileList = list;
    multi->toggleGroup = bar->AddComponent<Platform::Ui::ToggleGroup>();
    ProfileMultiList::Settings settings;
    settings.tabPrefab = Tab();
    multi->SetSetting(settings);
    panel->profileList = multi;

    auto button = Panel("ImportAll", go->transform(), 20, 420, 100, 40);
    button->AddComponent<Platform::Ui::Image>();
    panel->importMultiple = button->AddComponent<Platform::Ui::Button>();
    auto linkObject = Panel("Link", go->transform(), 200, 420, 300, 40);
    // The label and the button share one object, so the text shown is itself what gets clicked.
    panel->linkDisplay = linkObject->AddComponent<Platform::Ui::Label>();
    panel->link = linkObject->AddComponent<Platform::Ui::Button>();
    panel->waiting = Panel("Waiting", go->transform(), 0, 0, 10, 10)->AddComponent<hldn::ViewSystem::View>();
    go->SetActive(true);
    return panel;
}

} // namespace Mirabon::AccountServices::Profiles::Templates
