/*
 * Keeps what a request will send and looks up headers and parameters by name. The setters only
 * fill the two maps; BuildUrl joins the URL and the parameters at the send. The client's own
 * headers serve as defaults, and its credentials can be lent to a single request.
 */
#include "platform/http/HttpClient.h"

#include "base/Text.h"
#include "platform/http/Url.h"

namespace brisklane::platform {
namespace {

constexpr const char* AuthorizationHeader = "Authorization";

std::optional<std::string> Find(const HttpFields& fields, std::string_view key) {
    const std::string* value = fields.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace

std::optional<std::string> HttpResponse::GetHeader(std::string_view name) const {
    // Compares every name itself because the case may differ: "etag" finds "ETag". The first match
    // wins.
    for (const auto& [key, value] : headers)
        if (EqualsIgnoreCase(key, name))
            return value;
    return std::nullopt;
}

std::optional<std::string> HttpRequest::GetHeader(std::string_view key) const {
    return Find(headers, key);
}

HttpRequest& HttpRequest::SetHeader(const std::string& key, std::optional<std::string> value) {
    // None keeps a value set earlier; it does not remove it.
    if (value)
        headers[key] = std::move(*value);
    return *this;
}

std::optional<std::string> HttpRequest::GetParameter(std::string_view key) const {
    return Find(parameters, key);
}

HttpRequest& HttpRequest::SetParameter(const std::string& key, std::optional<std::string> value) {
    if (value)
        parameters[key] = std::move(*value);
    return *this;
}

HttpRequest& HttpRequest::SetParameter(const std::string& key, int value) {
    return SetParameter(key, std::to_string(value));
}

HttpRequest& HttpRequest::UseAuthorizationHeader() {
    const auto authorization = client->GetHeader(AuthorizationHeader);
    // A client without the header gives none, which is not equal to "", and SetHeader then ignores
    // it.
    return authorization == "" ? *this : SetHeader(AuthorizationHeader, authorization);
}

HttpRequest& HttpRequest::IfNonMatch(const std::optional<std::string>& eTag) {
    return SetHeader("If-None-Match", fmt::format("\"{}\"", eTag.value_or("")));
}

std::string HttpRequest::BuildUrl() const {
    // The stored URL stays without the query, so a second send does not add the parameters twice.
    return AppendQuery(url, parameters);
}

std::optional<std::string> IHttpClient::GetHeader(std::string_view key) {
    return Find(Headers(), key);
}

void IHttpClient::SetHeader(const std::string& key, std::string value) {
    Headers()[key] = std::move(value);
}

void IHttpClient::SetBasicAuthorizationToken(std::string_view token) {
    // The token goes in as it is and must already be in Base64.
    SetHeader(AuthorizationHeader, fmt::format("Basic {}", token));
}

} // namespace brisklane::platform
