/*
 * Separates the question whether an app is in the current platform's store from the calls that
 * open its page.
 */
#pragma once

#include "libs/appservices/store/IApp.h"

namespace com::mirabon::store {

class IStoreService {
public:
    virtual ~IStoreService() = default;
    virtual bool IsOnStore(const IApp& app) const = 0;
    virtual void OpenRateDialog(const IApp& app) = 0;
    virtual void OpenBuyAppDialog(const IApp& app) = 0;
};

} // namespace com::mirabon::store
