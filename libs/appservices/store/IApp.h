#pragma once
// An application's identities in the app stores.

#include <string>

namespace com::mirabon::store {

class IApp {
public:
    virtual ~IApp() = default;
    virtual std::string GetAppName() const = 0;
    virtual std::string GetAppIdIOS() const = 0;
    virtual std::string GetAppIdAndroid() const = 0;
    virtual std::string GetAppIdOSX() const = 0;
    virtual std::string GetAppIdWinRT() const = 0;
};

} // namespace com::mirabon::store
