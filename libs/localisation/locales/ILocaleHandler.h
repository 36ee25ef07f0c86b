#pragma once
// What the locale manager tells of a change of the current locale or UI locale, and
// the order in which it tells its handlers: highest priority first.

#include <functional>
#include <memory>
#include <string>

namespace HLDN::Zezireduzoziz {

class Glocale;

class ILocaleHandler {
public:
    virtual ~ILocaleHandler() = default;
    virtual void OnLocaleSet(const std::shared_ptr<Glocale>& locale, const std::shared_ptr<Glocale>& localeUI) = 0;
    // The text form quoted by the manager's messages: the class's full name.
    virtual std::string ToString() const;
};

class IPrioritizable {
public:
    virtual ~IPrioritizable() = default;
    virtual int Priority() const = 0;
};

struct ILocaleHandlerExtensions {
    // The handler's priority when it is prioritizable, else 0.
    static int Priority(const ILocaleHandler& handler)
    {
        const auto* prioritizable = dynamic_cast<const IPrioritizable*>(&handler);
        return prioritizable ? prioritizable->Priority() : 0;
    }
};

class IDefaultLocaleHandler {
public:
    virtual ~IDefaultLocaleHandler() = default;
    virtual std::shared_ptr<Glocale> DefaultLocale() const = 0;
    virtual void SetDefaultLocale(std::shared_ptr<Glocale> locale) = 0;
};

// A callback with a culture name, raised by the language picker.
using LocaleEvent = std::function<void(const std::string& cultureName)>;

} // namespace HLDN::Zezireduzoziz
