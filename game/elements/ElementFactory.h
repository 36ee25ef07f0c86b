#pragma once
// Turns an element object of the JSON form back into an element of the class that
// its "m_Name" names. Only classes derived from ElementBase that can be created
// are made; any other name is refused.

#include "game/elements/ElementBase.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Mirabon::Zovudedu::Core::Elements {

// An argument that names nothing known; what() is the caller-visible message.
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class NotImplementedException : public std::logic_error {
public:
    NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
};

class ElementFactory : public Json::IJsonSerializable<std::shared_ptr<ElementBase>> {
public:
    static ElementFactory& Instance();

    // A new element of the named class, with its defaults and a fresh creation
    // time. Throws ArgumentException "Element " + name + " not found" for a name
    // that is not an element class, or one that cannot be created.
    static std::shared_ptr<ElementBase> Create(std::string_view name);

    // Creates the element named by "m_Name" (default the empty name) and lets it
    // read the object.
    std::shared_ptr<ElementBase> Deserialize(const Json::JsonObject* data) override;
    // Elements write themselves; the factory does not.
    std::optional<std::string> Serialize() override;
    Json::JsonObject GetData() override;

    // The classes the factory knows, by simple name.
    static const std::map<std::string, const Platform::Core::TypeInfo*, std::less<>>& GetTypeMap();

private:
    ElementFactory() = default;
};

} // namespace Mirabon::Zovudedu::Core::Elements
