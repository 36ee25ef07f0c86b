#include "game/foundation/buttons/ButtonManager.h"

#include "platform/core/StateReset.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Mirabon::Zovudedu::Display::Buttons {

namespace {

template <typename T>
bool Contains(const std::vector<T>& list, const T& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool Holds(const std::vector<ButtonManager::ButtonPtr>& list, const std::string& name)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& b) { return b && b->name == name; });
}

} // namespace

void ButtonManager::SetLayerEnabled(const std::string& layer, bool enabled)
{
    if (enabled) {
        if (!IsLayerEnabled(layer)) {
            m_LLayers.push_back(layer);
        }
    } else {
        std::erase(m_LLayers, layer);
    }
}

bool ButtonManager::IsLayerEnabled(const std::string& layer) const
{
    return Contains(m_LLayers, layer);
}

bool ButtonManager::IsShown(const Button& button) const
{
    return button.active && button.visible && IsLayerEnabled(button.Layer());
}

bool ButtonManager::AddButton(const ButtonPtr& button, const std::string& layer)
{
    if (!button) {
        return false;
    }
    // The very button queued for removal may come back; another one of its name
    // waits until the removal is applied. A button already waiting is not queued twice.
    if (ButtonExists(button->name) && !Contains(buttonsToRemove, button)) {
        return false;
    }
    if (Contains(buttonsToAdd, button)) {
        return false;
    }
    if (!layer.empty()) {
        button->SetLayer(layer);
    }
    buttonsToAdd.push_back(button);
    return true;
}

bool ButtonManager::ButtonExists(const std::string& name) const
{
    return Holds(buttons, name) || Holds(buttonsToAdd, name);
}

ButtonManager::ButtonPtr ButtonManager::GetButton(const std::string& name) const
{
    for (const auto* list : {&buttons, &buttonsToAdd}) {
        for (const ButtonPtr& b : *list) {
            if (b && b->name == name) {
                return b;
            }
        }
    }
    return nullptr;
}

bool ButtonManager::RemoveButton(const std::string& name)
{
    ButtonPtr found = GetButton(name);
    if (!found) {
        return false;
    }
    buttonsToRemove.push_back(std::move(found));
    return true;
}

bool ButtonManager::RemoveButton(const ButtonPtr& button)
{
    if (!button || !Contains(buttons, button)) {
        return false;
    }
    buttonsToRemove.push_back(button);
    return true;
}

void ButtonManager::ClearAllBt(bool forceClearCache, bool forceAllLayers)
{
    for (const ButtonPtr& b : buttons) {
        if (b && (forceAllLayers || !IsButtonInPermanentLayer(*b))) {
            buttonsToRemove.push_back(b);
        }
    }
    if (forceClearCache) {
        ClearCache();
    }
}

void ButtonManager::ClearCache()
{
    // Taken first: DestroyBt may queue further removals, left for the next step.
    std::vector<ButtonPtr> queued;
    queued.swap(buttonsToRemove);
    for (const ButtonPtr& b : queued) {
        // Only registered buttons are destroyed, and each once.
        if (b && Contains(buttons, b)) {
            std::erase(buttons, b);
            b->DestroyBt();
        }
    }
}

bool ButtonManager::IsButtonInPermanentLayer(const Button& button) const
{
    return Contains(m_LPermanentLayers, button.Layer());
}

bool ButtonManager::Pok(Vector2 point)
{
    const float now = Platform::Core::Time::time();
    if (now != m_PokTimeStamp) {
        m_PokHist.clear();
        m_PokTimeStamp = now;
    }
    // A NaN cannot key an ordered map; such a point is answered without the cache.
    const bool cacheable = !std::isnan(point.x) && !std::isnan(point.y);
    if (cacheable) {
        if (const auto it = m_PokHist.find(point); it != m_PokHist.end()) {
            return it->second;
        }
    }
    bool covered = false;
    for (size_t i = 0; i < buttons.size() && !covered; ++i) {
        const ButtonPtr b = buttons[i];
        covered = b && IsLayerEnabled(b->Layer()) && b->Pok(point);
    }
    if (cacheable) {
        m_PokHist[point] = covered;
    }
    return covered;
}

void ButtonManager::FindLoader()
{
    if (!m_Loader.expired()) {
        return;
    }
    const auto object = Platform::Engine::World::Find("LoadAnim");
    if (!object) {
        return;
    }
    if (const auto loader = object->GetComponent<LoadingShield>()) {
        m_Loader = loader;
        m_LoadCam = loader->ShieldCamera();
    }
}

void ButtonManager::Update()
{
    FindLoader();
    if (!m_IsActive) {
        return;
    }
    const float now = Platform::Core::Time::time();
    if (m_TimeStamp == now) {
        return;
    }
    m_TimeStamp = now;

    // Taken first: a DestroyBt that queues a removal or a registration leaves it
    // for the next step.
    std::vector<ButtonPtr> removals;
    removals.swap(buttonsToRemove);
    for (const ButtonPtr& b : removals) {
        if (b && Contains(buttons, b)) {
            b->DestroyBt();
            std::erase(buttons, b);
        }
    }
    std::vector<ButtonPtr> additions;
    additions.swap(buttonsToAdd);
    buttons.insert(buttons.end(), additions.begin(), additions.end());

    ForEachListed([this](const ButtonPtr& b) {
        if (b->active && IsLayerEnabled(b->Layer())) {
            b->Update();
        }
    });
}

void ButtonManager::ForEachListed(const std::function<void(const ButtonPtr&)>& step)
{
    // A pass walks the list as it was when the pass began, so that a callback that takes
    // a button out (a menu adopting it, a removal) moves no other button out of its turn;
    // a button taken out before its turn is skipped. The pass holds the buttons weakly and
    // each one strongly through its own step only.
    std::vector<std::weak_ptr<Button>> pass(buttons.begin(), buttons.end());
    for (size_t i = 0; i < pass.size(); ++i) {
        const ButtonPtr b = pass[i].lock();
        if (b && ((i < buttons.size() && buttons[i] == b) || Contains(buttons, b))) {
            step(b);
        }
    }
}

void ButtonManager::FixedUpdate()
{
    ForEachListed([this](const ButtonPtr& b) {
        if (b->active && IsLayerEnabled(b->Layer())) {
            b->FixedUpdate();
        }
    });
}

void ButtonManager::OnGUI()
{
    ForEachListed([this](const ButtonPtr& b) {
        if (b->selfDrawn && IsShown(*b)) {
            b->Draw();
        }
    });
    // The loading animation goes above every button.
    if (const auto cam = m_LoadCam.lock()) {
        cam->Render();
    }
}

void ButtonManager::ResetStatics()
{
    m_Loader.reset();
    m_LoadCam.reset();
    ResetInstance();
}

} // namespace Mirabon::Zovudedu::Display::Buttons

namespace {
// Tests put this class-wide state back to its start between cases.
[[maybe_unused]] const bool kStateResetSignedUp = Platform::Core::StateReset::SignUp(
    "Mirabon::Zovudedu::Display::Buttons::ButtonManager", Platform::Core::StateReset::Stage::Game, [] {
        Mirabon::Zovudedu::Display::Buttons::ButtonManager::ResetStatics();
        Mirabon::Zovudedu::Display::Buttons::ButtonManager::ResetInstance();
    });
} // namespace
