#pragma once
// The library's own table of HTTP status codes; several names share a number.

#include <cstdint>
#include <string>

namespace Mirabon::Net::Http {

enum class HttpStatusCode : std::int32_t {
    Continue = 100,
    SwitchingProtocols = 101,
    OK = 200,
    Created = 201,
    Accepted = 202,
    NonAuthoritativeInformation = 203,
    NoContent = 204,
    ResetContent = 205,
    PartialContent = 206,
    MultipleChoices = 300,
    Ambiguous = 300,
    MovedPermanently = 301,
    Moved = 301,
    Found = 302,
    Redirect = 302,
    SeeOther = 303,
    RedirectMethod = 303,
    NotModified = 304,
    UseProxy = 305,
    Unused = 306,
    TemporaryRedirect = 307,
    RedirectKeepVerb = 307,
    BadRequest = 400,
    Unauthorized = 401,
    PaymentRequired = 402,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    NotAcceptable = 406,
    ProxyAuthenticationRequired = 407,
    RequestTimeout = 408,
    Conflict = 409,
    Gone = 410,
    LengthRequired = 411,
    PreconditionFailed = 412,
    RequestEntityTooLarge = 413,
    RequestUriTooLong = 414,
    UnsupportedMediaType = 415,
    RequestedRangeNotSatisfiable = 416,
    ExpectationFailed = 417,
    UnprocessableEntity = 422,
    TooManyRequests = 429,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
    GatewayTimeout = 504,
    HttpVersionNotSupported = 505,
    InsufficientStorage = 507,
};

// The member's name, or the decimal number for a value that no member names. Where
// several names share a number, the first one above, the standard name, is given.
std::string ToString(HttpStatusCode statusCode);

class HttpStatusCodeExtensions {
public:
    // 200 to 299 inclusive, tested by value: a number that names no member counts too.
    static constexpr bool IsSuccessStatusCode(HttpStatusCode statusCode)
    {
        const auto value = static_cast<std::int32_t>(statusCode);
        return value >= 200 && value <= 299;
    }
};

} // namespace Mirabon::Net::Http
