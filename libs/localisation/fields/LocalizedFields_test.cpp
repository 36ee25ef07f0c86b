/*
 * Checks how bindings turn a name into a field or property, sort it into plain value, localizable
 * or list, and read and write through it. Small caption and panel types are registered once, and
 * the cases then build objects of these types and bind to them by name. Members are found through
 * the type registry and not through the C++ declarations, so registration has to come before any
 * lookup. Component bindings, object bindings and the typed binding are tried in turn, with the
 * messages of failed lookups in between.
 */
#include "libs/localisation/LocalizationExceptions.h"
#include "libs/localisation/TypeNames.h"
#include "libs/localisation/fields/ILocalizable.h"
#include "libs/localisation/fields/LocalizedComponentField.h"
#include "libs/localisation/fields/LocalizedField.h"
#include "libs/localisation/fields/LocalizedFieldBase.h"
#include "platform/core/TypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/testing/TestLoop.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace HLDN::Zezireduzoziz {
namespace {

using Platform::Core::TypeRegistry;
using Platform::Core::Visibility;
using Platform::Engine::Component;
using Platform::Engine::GameObject;

// Localizable objects: a private field on the base, one more level below.
class CaptionBase : public ILocalizable {
public:
    // The vector is copied but its shared pointers are not deep copies, so a binding resolved
    // through the result is also resolved in fields.
    std::vector<std::shared_ptr<LocalizedField>> LocalizedFields() const override { return fields; }
    std::vector<std::shared_ptr<LocalizedField>> fields;
    static void RegisterMembers()
    {
        // Private on the base, so whether a derived object's binding reaches it depends on how far
        // up the lookup goes.
        TypeRegistry::RegisterField<CaptionBase>("baseSecret", &CaptionBase::baseSecret, Visibility::Private);
    }

private:
    std::string baseSecret = "base";
};
class Caption : public CaptionBase {
public:
    std::string text;
    // Its class implements ILocalizable through CaptionBase, so a binding on it is Custom and
    // initialisation goes on into the bindings of the caption it holds.
    std::shared_ptr<Caption> inner;
    static void RegisterMembers()
    {
        TypeRegistry::RegisterField<Caption>("text", &Caption::text);
        TypeRegistry::RegisterField<Caption>("inner", &Caption::inner);
    }
};
// Adds no members; it only puts CaptionBase two levels above the object.
class SubCaption : public Caption {};

class PanelBase : public Component {
public:
    static void RegisterMembers()
    {
        // The two members differ in visibility, because a component binding finds a base's
        // protected field but not its private one.
        TypeRegistry::RegisterField<PanelBase>("hidden", &PanelBase::hidden, Visibility::Private);
        TypeRegistry::RegisterField<PanelBase>("shared", &PanelBase::shared, Visibility::Protected);
    }

protected:
    std::string shared = "shared";

private:
    std::string hidden = "hidden";
};
class Panel : public PanelBase {
public:
    std::vector<std::shared_ptr<Caption>> captions;
    std::shared_ptr<ILocalizable> anyLocalizable;
    std::shared_ptr<Caption> caption;
    static void RegisterMembers()
    {
        TypeRegistry::RegisterField<Panel>("captions", &Panel::captions);
        TypeRegistry::RegisterField<Panel>("anyLocalizable", &Panel::anyLocalizable);
        TypeRegistry::RegisterField<Panel>("caption", &Panel::caption);
    }
};

struct LocalizedFields : ::testing::Test {
    Platform::Testing::TestLoop loop;
    std::shared_ptr<GameObject> object = GameObject::Create("Panel");

    // The registry lives as long as the process and refuses a second field of a
    // name: a repeated run of the suite registers nothing again.
    static void SetUpTestSuite()
    {
        static const bool registered = [] {
            RegisterLocalizationTypes();
            // Each type is registered after its base, and the members follow once all these types
            // are known.
            TypeRegistry::RegisterAbstract<CaptionBase, void, ILocalizable>("Test.Fields.CaptionBase");
            TypeRegistry::Register<Caption, CaptionBase>("Test.Fields.Caption");
            TypeRegistry::Register<SubCaption, Caption>("Test.Fields.SubCaption");
            TypeRegistry::Register<PanelBase, Component>("Test.Fields.PanelBase");
            TypeRegistry::Register<Panel, PanelBase>("Test.Fields.Panel");
            CaptionBase::RegisterMembers();
            Caption::RegisterMembers();
            PanelBase::RegisterMembers();
            Panel::RegisterMembers();
            return true;
        }();
        (void)registered;
    }

    // Gives a caption with one binding that is still unresolved, as the constructor used here only
    // stores the name and key. A name that does not exist is therefore accepted and fails later,
    // when a parent initialises the binding.
    static std::shared_ptr<Caption> MakeCaption(const std::string& fieldName)
    {
        auto c = std::make_shared<Caption>();
        c->fields.push_back(std::make_shared<LocalizedField>(fieldName, "Key"));
        return c;
    }
};

TEST_F(LocalizedFields, ALabelsTextIsABuiltInPropertyReadAndWritten)
{
    auto label = object->AddComponent<Platform::Ui::Label>();
    LocalizedComponentField binding(label, "text", "Hello");
    // Construction does not resolve the member, so reading throws until Initialize has run.
    EXPECT_FALSE(binding.Initialized());
    EXPECT_THROW(binding.GetValue(), InvalidOperationException);
    binding.Initialize();
    EXPECT_EQ(binding.MemberType(), LocalizedFieldMemberType::Property);
    EXPECT_EQ(binding.LocalizableMode(), LocalizableType::BuiltIn);
    EXPECT_FALSE(binding.IsEnumerable());
    EXPECT_EQ(binding.FieldType()->FullName(), "System.String");
    binding.SetValue(std::string("Bonjour"));
    EXPECT_EQ(label->text(), "Bonjour");
    EXPECT_EQ(std::any_cast<std::string>(binding.GetValue()), "Bonjour");
}

TEST_F(LocalizedFields, ComponentMembersFollowVisibilityAndListKinds)
{
    auto panel = object->AddComponent<Panel>();
    // The null in the middle checks that initialisation skips an empty slot and carries on: the
    // caption at index 2 must still get its binding resolved.
    panel->captions = {MakeCaption("text"), nullptr, MakeCaption("text")};
    // Returns the binding even when its name was not found, so that callers can check the
    // unresolved state too.
    const auto resolved = [&](const std::string& name) {
        auto binding = std::make_shared<LocalizedComponentField>(panel, name);
        binding->Initialize();
        return binding;
    };
    // A base's private field stays unresolved; a protected one is found.
    EXPECT_FALSE(resolved("hidden")->Initialized());
    EXPECT_EQ(resolved("shared")->MemberType(), LocalizedFieldMemberType::Field);
    EXPECT_FALSE(resolved("nothing")->Initialized());

    const auto captions = resolved("captions");
    // A list is not itself an ILocalizable, so the mode stays BuiltIn and IsEnumerable alone marks
    // it. That flag is what sends initialisation into the elements.
    EXPECT_EQ(captions->LocalizableMode(), LocalizableType::BuiltIn);
    EXPECT_TRUE(captions->IsEnumerable());
    // Each element's bindings were resolved against that element.
    for (const auto& element : {panel->captions[0], panel->captions[2]}) {
        EXPECT_TRUE(element->fields[0]->IsInitialized());
        EXPECT_EQ(element->fields[0]->Container(), element.get());
    }

    const auto any = resolved("anyLocalizable");
    // A member declared as the interface itself counts as BuiltIn, while one declared as a class
    // that implements it, like caption below, counts as Custom.
    EXPECT_EQ(any->LocalizableMode(), LocalizableType::BuiltIn);
    EXPECT_FALSE(any->IsEnumerable());

    // The value has to be in place before the binding is initialised, since initialisation goes
    // into the object held at that moment.
    panel->caption = MakeCaption("text");
    const auto custom = resolved("caption");
    EXPECT_EQ(custom->LocalizableMode(), LocalizableType::Custom);
    EXPECT_FALSE(custom->IsEnumerable());
    EXPECT_EQ(custom->LocalizableValue(), panel->caption.get());
    EXPECT_TRUE(panel->caption->fields[0]->IsInitialized());

    // Without a component there is no type to search; Initialize then returns with the binding
    // unresolved and does not throw.
    LocalizedComponentField noContainer(nullptr, "text");
    noContainer.Initialize();
    EXPECT_FALSE(noContainer.Initialized());
}

TEST_F(LocalizedFields, AnObjectsBindingLooksOneBaseUpOnly)
{
    Caption caption;
    // CaptionBase is the direct base of Caption, one step up, so even its private field is found
    // and can be written.
    LocalizedField direct(caption, "baseSecret", "K");
    EXPECT_TRUE(direct.IsInitialized());
    EXPECT_EQ(std::any_cast<std::string>(direct.GetValue()), "base");
    direct.SetValue(std::string("changed"));
    EXPECT_EQ(std::any_cast<std::string>(direct.GetValue()), "changed");

    SubCaption sub;
    // From SubCaption the search covers SubCaption and its direct base Caption, then stops.
    // baseSecret sits one step further up and is missed, while text, declared in Caption, is
    // found.
    LocalizedField twoUp(sub, "baseSecret", "K");
    EXPECT_FALSE(twoUp.IsInitialized());
    LocalizedField own(sub, "text", "K");
    EXPECT_TRUE(own.IsInitialized());
    EXPECT_EQ(own.ToString(), "text HLDN.Zezireduzoziz.LocalizedField");
}

TEST_F(LocalizedFields, UnresolvedBindingsFailWithTheirMessages)
{
    Caption caption;
    LocalizedField stored("missing", "K");
    try {
        stored.SetValue(std::string("x"));
        // Reached only when nothing was thrown; without it the case would pass silently.
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Impossible to set a value: the field was not properly initialized");
    }
    try {
        // With no path given, the message falls back to the member's name and the container's full
        // type name.
        stored.InitializeHierarchy(caption);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The field with name missing cannot be found in Localizable object Test.Fields.Caption");
    }
    // Paths name the nested binding that cannot be found.
    caption.inner = MakeCaption("nope");
    LocalizedField inner("inner", "K");
    try {
        // The member inner resolves on caption; the failure comes from the binding inside the
        // caption it holds. The parent joins "root.", "inner", "." and "nope" before calling that
        // binding, which puts the result in its message.
        inner.InitializeHierarchy(caption, "root.");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The field path is invalid: root.inner.nope");
    }
}

TEST_F(LocalizedFields, TheTypedBindingResolvesOnEachNewContainer)
{
    LocalizedFieldBase<Caption> binding("text", "K");
    EXPECT_FALSE(binding.IsInitialized());
    auto first = std::make_shared<Caption>();
    binding.SetContainer(first);
    EXPECT_TRUE(binding.IsInitialized());
    binding.SetValue(std::string("one"));
    EXPECT_EQ(first->text, "one");
    LocalizedFieldBase<Caption> missing("nope");
    // An unknown name leaves the typed binding unresolved without an exception, unlike
    // InitializeHierarchy.
    missing.SetContainer(first);
    EXPECT_FALSE(missing.IsInitialized());
}

} // namespace
} // namespace HLDN::Zezireduzoziz
