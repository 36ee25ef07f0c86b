/*
 * Checks the button manager frame by frame: what waits in its queues, which buttons a step
 * reaches, what a clear destroys, and how hit-test answers and the loader camera are kept. The
 * cases register buttons, advance time with the fixture's Frames and then compare counters, with
 * Probe counting updates and Destroyable counting destructions and fixed steps. Order matters,
 * because a queued change reaches the manager's list only in a step with a new time stamp, unless
 * the cache is cleared at once.
 */
#include "game/foundation/buttons/ButtonManager.h"

#include "game/foundation/buttons/ButtonsTestSupport.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

namespace Mirabon::Zovudedu::Display::Buttons::Testing {
namespace {

// Counts its destruction by the manager.
struct Destroyable : Button {
    using Button::Button;
    // DestroyBt is overridden without calling the base, so it does nothing but count. The same
    // object can therefore be registered again after its removal, and a second destruction would
    // show as 2.
    int destroyed = 0;
    int fixed = 0;
    void DestroyBt() override { ++destroyed; }
    void FixedUpdate() override { ++fixed; }
};

std::shared_ptr<Destroyable> MakeD(const std::string& name, const std::string& layer = "Main")
{
    auto b = std::make_shared<Destroyable>(name, Vector2{0.5f, 0.5f}, Vector2{100, 50});
    b->layer = layer;
    return b;
}

using ButtonManagerTest = ButtonScreen;

TEST_F(ButtonManagerTest, RegistrationsAndRemovalsWaitForTheNextStep)
{
    auto b = MakeD("A");
    Probe p;
    p.Attach(*b);
    ASSERT_TRUE(manager->AddButton(b));
    EXPECT_TRUE(manager->ButtonExists("A")) << "a waiting registration exists";
    EXPECT_EQ(manager->GetButton("A"), b);
    EXPECT_TRUE(manager->buttons.empty());
    // Returns at the time stamp check, before the queues are drained, so the registration goes on
    // waiting.
    manager->Update();
    EXPECT_EQ(p.update, 0) << "the frame's step already ran: nothing before the next one";

    Frames(1);
    EXPECT_EQ(manager->buttons.size(), 1u);
    EXPECT_EQ(p.update, 1);

    ASSERT_TRUE(manager->RemoveButton(b));
    EXPECT_EQ(manager->buttons.size(), 1u) << "a removal waits too";
    EXPECT_EQ(b->destroyed, 0);
    Frames(1);
    EXPECT_TRUE(manager->buttons.empty());
    EXPECT_EQ(b->destroyed, 1);
    EXPECT_EQ(p.update, 1) << "the removal is applied before the buttons are stepped";
    EXPECT_FALSE(manager->RemoveButton(b)) << "nothing left to remove";
    EXPECT_FALSE(manager->RemoveButton("A"));
}

TEST_F(ButtonManagerTest, StepRunsOncePerFrameTimeStampHoweverOftenCalled)
{
    auto b = MakeD("A");
    Probe p;
    p.Attach(*b);
    manager->AddButton(b);
    Frames(1);
    manager->Update();
    manager->Update();
    EXPECT_EQ(p.update, 1);
    // One step for the first frame, none for the two repeated calls, then one for each of three
    // frames: 1 + 3 = 4.
    Frames(3);
    EXPECT_EQ(p.update, 4);

    manager->SetActive(false);
    // While switched off, Update returns before it records the time stamp or drains the queues.
    Frames(2);
    EXPECT_EQ(p.update, 4) << "master switch off";
    manager->SetActive(true);
    Frames(1);
    EXPECT_EQ(p.update, 5);
}

TEST_F(ButtonManagerTest, AddButtonRefusals)
{
    auto registered = MakeD("Reg");
    manager->AddButton(registered);
    Frames(1);
    auto waiting = MakeD("Wait");
    ASSERT_TRUE(manager->AddButton(waiting));

    EXPECT_FALSE(manager->AddButton(nullptr));
    EXPECT_FALSE(manager->AddButton(MakeD("Reg"))) << "name registered";
    EXPECT_FALSE(manager->AddButton(MakeD("Wait"))) << "name waiting";
    EXPECT_FALSE(manager->AddButton(registered)) << "the same button again";
    // The name check already refuses this one, as the button is not queued for removal. The
    // separate check for a waiting button matters when it is in both queues.
    EXPECT_FALSE(manager->AddButton(waiting)) << "never queued twice";
    Frames(1);
    EXPECT_EQ(manager->buttons.size(), 2u);

    // A name queued for removal: another button waits for the removal; the very
    // button comes back, destroyed once on the way.
    ASSERT_TRUE(manager->RemoveButton(registered));
    // The removal queue is matched by pointer, not by name. This new object is not in it, and the
    // old one still holds the name until the next step.
    EXPECT_FALSE(manager->AddButton(MakeD("Reg")));
    EXPECT_TRUE(manager->AddButton(registered));
    // The step erases the button first and appends it afterwards, so it ends up listed once.
    Frames(1);
    EXPECT_EQ(registered->destroyed, 1);
    EXPECT_EQ(manager->GetButton("Reg"), registered);
    EXPECT_EQ(std::count(manager->buttons.begin(), manager->buttons.end(), registered), 1);

    ASSERT_TRUE(manager->RemoveButton("Wait"));
    Frames(1);
    EXPECT_TRUE(manager->AddButton(MakeD("Wait"))) << "the removal applied, the name is free";
}

TEST_F(ButtonManagerTest, AddButtonSetsTheLayerOnlyWhenGiven)
{
    auto a = MakeD("A", "Panel");
    auto b = MakeD("B", "Panel");
    manager->AddButton(a);
    manager->AddButton(b, "Other");
    // The layer is set inside the call, not when the registration is applied, so no frame is
    // needed before reading it.
    EXPECT_EQ(a->Layer(), "Panel");
    EXPECT_EQ(b->Layer(), "Other");
}

TEST_F(ButtonManagerTest, RemovingByNameAButtonStillWaitingLeavesItToBeRegistered)
{
    auto b = MakeD("A");
    manager->AddButton(b);
    // Removal by name also searches the waiting buttons, hence true. The next step applies
    // removals first, finds the button not yet registered, drops the request without destroying it
    // and then registers the button.
    EXPECT_TRUE(manager->RemoveButton("A"));
    Frames(1);
    EXPECT_EQ(manager->GetButton("A"), b);
    EXPECT_EQ(b->destroyed, 0);
    // The pointer overload accepts registered buttons only.
    EXPECT_FALSE(manager->RemoveButton(MakeD("Stranger")));
}

TEST_F(ButtonManagerTest, ClearAllSparesPermanentLayersAndWaitingButtons)
{
    std::vector<std::shared_ptr<Destroyable>> all;
    for (const char* layer : {"Main", "DebugConsole", "HidePanel", "DebugPanel", "Panel"}) {
        all.push_back(MakeD(std::string("B_") + layer, layer));
        manager->AddButton(all.back());
    }
    Frames(1);
    auto waiting = MakeD("Late");
    manager->AddButton(waiting);

    // Being on a disabled layer protects nothing: Panel is not enabled, yet its button goes,
    // because only the permanent layer list is consulted.
    manager->ClearAllBt();
    Frames(1);
    std::vector<std::string> left;
    for (const auto& b : manager->buttons) {
        left.push_back(b->name);
    }
    // Survivors keep their registration order. Late comes last because additions are applied after
    // removals.
    EXPECT_EQ(left, (std::vector<std::string>{"B_DebugConsole", "B_HidePanel", "B_DebugPanel", "Late"}));
    EXPECT_EQ(all[0]->destroyed, 1);
    EXPECT_EQ(all[4]->destroyed, 1);
    EXPECT_EQ(all[1]->destroyed, 0);

    manager->ClearAllBt(false, true);
    EXPECT_EQ(manager->buttons.size(), 4u) << "queued only";
    Frames(1);
    EXPECT_TRUE(manager->buttons.empty());
    EXPECT_EQ(waiting->destroyed, 1);
}

TEST_F(ButtonManagerTest, ClearAllWithCacheClearRemovesAtOnceAndDestroysOnce)
{
    auto a = MakeD("A");
    auto keep = MakeD("K", "DebugPanel");
    auto waiting = MakeD("W");
    manager->AddButton(a);
    manager->AddButton(keep);
    Frames(1);
    manager->AddButton(waiting);
    manager->RemoveButton("W"); // waiting only: not destroyed by the clear
    manager->RemoveButton(a);   // queued twice in all
    // By the time the cache is cleared the removal queue reads W, a, a. W is not registered and is
    // dropped, the first a is erased and destroyed, and the second no longer finds it.
    manager->ClearAllBt(true);
    EXPECT_EQ(manager->buttons, (std::vector<ButtonManager::ButtonPtr>{keep}));
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_EQ(waiting->destroyed, 0);
    EXPECT_TRUE(manager->buttonsToRemove.empty());
    EXPECT_TRUE(manager->IsButtonInPermanentLayer(*keep));
    EXPECT_FALSE(manager->IsButtonInPermanentLayer(*a));
}

TEST_F(ButtonManagerTest, OnlyActiveButtonsOfEnabledLayersAreStepped)
{
    auto main = MakeD("M");
    auto panel = MakeD("P", "Panel");
    auto inactive = MakeD("I");
    inactive->active = false;
    Probe pm, pp, pi;
    pm.Attach(*main);
    pp.Attach(*panel);
    pi.Attach(*inactive);
    for (const auto& b : {main, panel, inactive}) {
        manager->AddButton(b);
    }
    Frames(2);
    EXPECT_EQ(pm.update, 2);
    EXPECT_EQ(pp.update, 0);
    EXPECT_EQ(pi.update, 0);
    EXPECT_EQ(main->fixed, 1) << "the fixed step of the registering frame ran before the registration";
    EXPECT_EQ(panel->fixed, 0);
    EXPECT_EQ(inactive->fixed, 0);

    manager->SetLayerEnabled("Panel", true);
    manager->SetLayerEnabled("Panel", true);
    EXPECT_EQ(std::count(manager->m_LLayers.begin(), manager->m_LLayers.end(), "Panel"), 1);
    manager->SetLayerEnabled("Main", false);
    // With Main off, M stays at 2 while P gets its first step.
    Frames(1);
    EXPECT_EQ(pm.update, 2);
    EXPECT_EQ(pp.update, 1);
}

TEST_F(ButtonManagerTest, CallbacksThatAddAndRemoveTakeEffectAtTheNextStep)
{
    auto first = MakeD("First");
    auto second = MakeD("Second");
    auto added = MakeD("Added");
    Probe p2, pa;
    p2.Attach(*second);
    pa.Attach(*added);
    bool armed = false;
    // First is stepped before Second, so both requests are made while Second still awaits its turn
    // in the same pass. Lowering the flag makes them one-time.
    first->onUpdate.Add([&] {
        if (armed) {
            armed = false;
            manager->AddButton(added);
            manager->RemoveButton(second);
        }
    });
    manager->AddButton(first);
    manager->AddButton(second);
    Frames(1);
    armed = true;
    Frames(1);
    EXPECT_EQ(p2.update, 2) << "the removed button is stepped until the next step";
    EXPECT_EQ(pa.update, 0);
    Frames(1);
    EXPECT_EQ(p2.update, 2);
    EXPECT_EQ(pa.update, 1);
    EXPECT_EQ(second->destroyed, 1);
}

TEST_F(ButtonManagerTest, CallbackThatClearsTheCacheMidStepIsSafe)
{
    // Removing at once, from inside the loop, the button being stepped and the
    // ones after it.
    auto a = MakeD("A");
    auto b = MakeD("B");
    auto c = MakeD("C");
    Probe pc;
    pc.Attach(*c);
    manager->AddButton(a);
    manager->AddButton(b);
    manager->AddButton(c);
    Frames(1);
    // The clear takes all three off the list while B is being stepped. C then fails the membership
    // check when its turn comes.
    b->onUpdate.Add([&] { manager->ClearAllBt(true); });
    std::weak_ptr<Destroyable> weakB = b;
    // Without the local reference the test does not keep B alive, so the weak pointer shows when
    // the manager lets go.
    b.reset();
    Frames(1);
    EXPECT_TRUE(manager->buttons.empty());
    EXPECT_TRUE(weakB.expired()) << "released once its own step returned";
    EXPECT_EQ(pc.update, 1) << "only the first frame's step";
}

TEST_F(ButtonManagerTest, HitTestCoversEnabledVisibleActiveButtonsWithHalfOpenEdges)
{
    // 100 x 50 centred on (300, 200): pixels [250, 350) x [175, 225).
    auto b = Registered("B", {300, 200});
    struct Case {
        Vector2 point;
        bool covered;
        const char* what;
    };
    // The points all differ, so none is answered from the result kept for an earlier one.
    const Case cases[] = {
        {{250, 175}, true, "top left corner is inside"}, {{349.5f, 224.5f}, true, "just inside the far corner"},
        {{350, 200}, false, "right edge is outside"},    {{300, 225}, false, "bottom edge is outside"},
        {{249.9f, 200}, false, "left of the rect"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager->Pok(c.point), c.covered) << c.what;
    }

    // A new time stamp empties the kept answers. Without a frame before each change, the false
    // kept for (300, 200) would also answer the later checks and prove nothing.
    Frames(1);
    b->visible = false;
    EXPECT_FALSE(manager->Pok({300, 200})) << "invisible";
    Frames(1);
    b->visible = true;
    b->active = false;
    EXPECT_FALSE(manager->Pok({300, 200})) << "inactive";
    Frames(1);
    b->active = true;
    manager->SetLayerEnabled("Main", false);
    EXPECT_FALSE(manager->Pok({300, 200})) << "layer off";
}

TEST_F(ButtonManagerTest, HitTestAnswersAreKeptForTheFrame)
{
    auto b = Registered("B", {300, 200});
    EXPECT_TRUE(manager->Pok({300, 200}));
    // The position is a fraction of the screen: 800/1024 across and half way down is pixel (800,
    // 384), the new point tested below.
    b->SetPosition({800.0f / 1024.0f, 0.5f});
    EXPECT_TRUE(manager->Pok({300, 200})) << "same frame: the kept answer";
    EXPECT_TRUE(manager->Pok({800, 384})) << "a new point is tested";
    Frames(1);
    EXPECT_FALSE(manager->Pok({300, 200})) << "next frame: tested again";
}

TEST_F(ButtonManagerTest, LoaderCameraIsTakenFromLoadAnim)
{
    Frames(1);
    EXPECT_TRUE(ButtonManager::m_Loader.expired());
    auto object = Platform::Engine::GameObject::Create("LoadAnim");
    auto cam = object->AddComponent<Platform::Render::Camera>();
    auto loader = object->AddComponent<Scenes::GOLoader>();
    // Set before the frame, because the manager asks for the camera once, when it finds the
    // loader, and not again while that loader lives.
    loader->m_Cam = cam;
    Frames(1);
    EXPECT_EQ(ButtonManager::m_Loader.lock(), loader);
    EXPECT_EQ(ButtonManager::m_LoadCam.lock(), cam);

    Platform::Engine::World::DestroyImmediate(object.get());
    // The manager's references are weak, so they can expire only after these local owners are gone
    // too.
    object.reset();
    loader.reset();
    cam.reset();
    Frames(1);
    EXPECT_TRUE(ButtonManager::m_Loader.expired()) << "a destroyed loader is not kept";
    EXPECT_TRUE(ButtonManager::m_LoadCam.expired());
}

} // namespace
} // namespace Mirabon::Zovudedu::Display::Buttons::Testing
