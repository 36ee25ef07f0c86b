/*
 * Compares, serialises and registers a scene reference through its name alone; the scene itself is
 * looked up in the scene manager at each call and not cached.
 */
#include "libs/persistence/SceneField.h"

#include "platform/engine/SceneManager.h"

#include <typeinfo>

namespace HLDN {

using Platform::Io::FieldFlags;

Platform::Engine::Scene* SceneField::Scene() const
{
    return Platform::Engine::SceneManager::GetSceneByName(sceneName);
}

bool SceneField::Equals(const SceneField* other) const
{
    if (other == nullptr) {
        return false;
    }
    return other == this || other->sceneName == sceneName;
}

bool SceneField::Equals(const Platform::Io::Serializable* other) const
{
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    // The null check has to come first, since typeid on a dereferenced null pointer throws. The
    // types must match exactly, so an object of a derived class is unequal, and the cast below is
    // valid.
    if (typeid(*other) != typeid(*this)) {
        return false;
    }
    return static_cast<const SceneField*>(other)->sceneName == sceneName;
}

void SceneField::VisitFields(Platform::Io::FieldVisitor& fields)
{
    fields.Field("sceneName", sceneName, FieldFlags::Private | FieldFlags::SerializeField);
}

const Platform::Core::TypeInfo& SceneField::Type()
{
    // The parent type is registered before SceneField names it as its base; the static makes the
    // second registration run once.
    Platform::Io::Serializable::RootType();
    static const Platform::Core::TypeInfo& type =
        Platform::Core::TypeRegistry::Register<SceneField, Platform::Io::Serializable>("HLDN.SceneField");
    return type;
}

} // namespace HLDN
