/*
 * Gives the text form of an HTTP status code: the enumerator's name where the switch has a case
 * for it, the decimal number otherwise. It keeps no state and has no failure value, so a caller
 * gets printable text even for a code a server made up.
 */
#include "libs/net/HttpStatusCode.h"

namespace Mirabon::Net::Http {

// The names carry no spaces and are not the reason phrases of the protocol: NotFound gives
// "NotFound", not "Not Found". Anything that compares or stores the result depends on this exact
// spelling.
std::string ToString(HttpStatusCode statusCode)
{
    // Each case returns at once, so none runs into the next. There is no default: a value without
    // a case leaves the switch and reaches the numeric return at the end. An enumerator added
    // without a case here would therefore show up as its number.
    switch (statusCode) {
    case HttpStatusCode::Continue:
        return "Continue";
    case HttpStatusCode::SwitchingProtocols:
        return "SwitchingProtocols";
    case HttpStatusCode::OK:
        return "OK";
    case HttpStatusCode::Created:
        return "Created";
    case HttpStatusCode::Accepted:
        return "Accepted";
    case HttpStatusCode::NonAuthoritativeInformation:
        return "NonAuthoritativeInformation";
    case HttpStatusCode::NoContent:
        return "NoContent";
    case HttpStatusCode::ResetContent:
        return "ResetContent";
    case HttpStatusCode::PartialContent:
        return "PartialContent";
    // Case labels must differ in value. If the enumeration has two names for one code, only one of
    // them can stand here, and both then print as that one.
    case HttpStatusCode::MultipleChoices:
        return "MultipleChoices";
    case HttpStatusCode::MovedPermanently:
        return "MovedPermanently";
    case HttpStatusCode::Found:
        return "Found";
    case HttpStatusCode::SeeOther:
        return "SeeOther";
    case HttpStatusCode::NotModified:
        return "NotModified";
    case HttpStatusCode::UseProxy:
        return "UseProxy";
    // Treated like any other named code, so it prints as a word and not as a number.
    case HttpStatusCode::Unused:
        return "Unused";
    case HttpStatusCode::TemporaryRedirect:
        return "TemporaryRedirect";
    case HttpStatusCode::BadRequest:
        return "BadRequest";
    case HttpStatusCode::Unauthorized:
        return "Unauthorized";
    case HttpStatusCode::PaymentRequired:
        return "PaymentRequired";
    case HttpStatusCode::Forbidden:
        return "Forbidden";
    case HttpStatusCode::NotFound:
        return "NotFound";
    case HttpStatusCode::MethodNotAllowed:
        return "MethodNotAllowed";
    case HttpStatusCode::NotAcceptable:
        return "NotAcceptable";
    case HttpStatusCode::ProxyAuthenticationRequired:
        return "ProxyAuthenticationRequired";
    case HttpStatusCode::RequestTimeout:
        return "RequestTimeout";
    case HttpStatusCode::Conflict:
        return "Conflict";
    case HttpStatusCode::Gone:
        return "Gone";
    case HttpStatusCode::LengthRequired:
        return "LengthRequired";
    case HttpStatusCode::PreconditionFailed:
        return "PreconditionFailed";
    // This and RequestUriTooLong follow the enumerator names; newer HTTP standards word these two
    // codes differently.
    case HttpStatusCode::RequestEntityTooLarge:
        return "RequestEntityTooLarge";
    case HttpStatusCode::RequestUriTooLong:
        return "RequestUriTooLong";
    case HttpStatusCode::UnsupportedMediaType:
        return "UnsupportedMediaType";
    case HttpStatusCode::RequestedRangeNotSatisfiable:
        return "RequestedRangeNotSatisfiable";
    case HttpStatusCode::ExpectationFailed:
        return "ExpectationFailed";
    case HttpStatusCode::UnprocessableEntity:
        return "UnprocessableEntity";
    case HttpStatusCode::TooManyRequests:
        return "TooManyRequests";
    case HttpStatusCode::InternalServerError:
        return "InternalServerError";
    case HttpStatusCode::NotImplemented:
        return "NotImplemented";
    case HttpStatusCode::BadGateway:
        return "BadGateway";
    case HttpStatusCode::ServiceUnavailable:
        return "ServiceUnavailable";
    case HttpStatusCode::GatewayTimeout:
        return "GatewayTimeout";
    case HttpStatusCode::HttpVersionNotSupported:
        return "HttpVersionNotSupported";
    case HttpStatusCode::InsufficientStorage:
        return "InsufficientStorage";
    }
    // Reached for values that match no case; 599, for example, comes out as "599". The cast
    // supplies the plain integer that std::to_string prints, without padding or prefix.
    return std::to_string(static_cast<std::int32_t>(statusCode));
}

} // namespace Mirabon::Net::Http
