#pragma once
// The network conditions the cloud-storage stub emulates; they may be changed
// between operations.

#include "libs/net/HttpStatusCode.h"

namespace Quillet::CloudStorage::Stubs {

class INetworkStub {
public:
    virtual ~INetworkStub() = default;
    // Seconds of frame time each operation waits.
    virtual float Delay() const = 0;
    virtual void SetDelay(float value) = 0;
    // Every operation fails as a dropped connection.
    virtual bool NetworkError() const = 0;
    virtual void SetNetworkError(bool value) = 0;
    // A status other than 200 to 299 fails every operation with it.
    virtual Mirabon::Net::Http::HttpStatusCode HttpStatusCode() const = 0;
    virtual void SetHttpStatusCode(Mirabon::Net::Http::HttpStatusCode value) = 0;
    // The next emulated failure happens once, then the conditions return to normal.
    virtual bool SingleError() const = 0;
    virtual void SetSingleError(bool value) = 0;
};

class NetworkStub : public INetworkStub {
public:
    explicit NetworkStub(float delay = 0.5f) : delay(delay) {}

    float Delay() const override { return delay; }
    void SetDelay(float value) override { delay = value; }
    bool NetworkError() const override { return networkError; }
    void SetNetworkError(bool value) override { networkError = value; }
    Mirabon::Net::Http::HttpStatusCode HttpStatusCode() const override { return httpStatusCode; }
    void SetHttpStatusCode(Mirabon::Net::Http::HttpStatusCode value) override { httpStatusCode = value; }
    bool SingleError() const override { return singleError; }
    void SetSingleError(bool value) override { singleError = value; }

    float delay;
    bool networkError = false;
    Mirabon::Net::Http::HttpStatusCode httpStatusCode = Mirabon::Net::Http::HttpStatusCode::OK;
    bool singleError = false;
};

} // namespace Quillet::CloudStorage::Stubs
