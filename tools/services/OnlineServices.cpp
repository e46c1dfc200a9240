/*
 * Answers the requests of the game's online services from a folder of fixture files, without
 * touching a socket. Answer picks the service by stripping path prefixes and checks the account
 * where one is needed; most replies then come from a file, with an entity tag. The privacy service
 * is the exception: it creates users in memory on upload, and later requests look them up by the
 * id it gave out.
 */
#include "tools/services/OnlineServices.h"

#include "base/Files.h"
#include "base/Guid.h"
#include "base/Text.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

namespace brisklane::tools {
namespace {

using Json = nlohmann::ordered_json;

const ServedReply BadRequest{.status = 400};
// HTTP has a 401 reply name the scheme that it expects.
const ServedReply Unauthorized{.status = 401, .headers = {{"WWW-Authenticate", "Basic"}}};
const ServedReply NotFound{.status = 404};

/// Removes `prefix` from `path` if it starts so.
bool Consume(std::string_view& path, std::string_view prefix) {
    const bool matches = path.starts_with(prefix);
    path.remove_prefix(matches ? prefix.size() : 0);
    return matches;
}

// The name has to be in lower case, as the keys are. A missing header reads as empty.
std::string Header(const ServedRequest& request, std::string_view name) {
    const std::string* value = request.headers.Find(name);
    return value ? *value : "";
}

std::string ContentTypeOf(const std::filesystem::path& name) {
    if (name.extension() == ".json")
        return "application/json";
    return name.extension() == ".html" ? "text/html; charset=utf-8" : "application/octet-stream";
}

/// Every message is a flat object; anything nested is dropped unread.
Json ParseMessage(const std::string& body) {
    // The last argument turns exceptions off. Malformed text gives a discarded value in which no
    // field is found, so HasTexts fails and the upload ends in a 400.
    return Json::parse(
        body, [](int depth, Json::parse_event_t, Json&) { return depth <= 1; }, false);
}

bool HasTexts(const Json& message, std::initializer_list<const char*> names) {
    // `contains` has to come first: indexing a constant object by a missing key is undefined. It
    // is also false for anything that is not an object.
    return std::ranges::all_of(names, [&](auto name) { return message.contains(name) && message[name].is_string(); });
}

ServedReply AnswerWithFileIn(const std::filesystem::path& folder, const ServedRequest& request,
                             const std::filesystem::path& name) {
    // An absolute name would replace the folder when the two are joined, ".." would climb out of
    // it, and a null character would cut the name short when the file is opened. Only whole
    // components count, so "a..b.json" passes.
    const bool leavesFolder =
        name.is_absolute() || std::ranges::count(name, "..") > 0 || name.native().find('\0') != std::string::npos;
    std::error_code ignored;
    // A name that is empty or leads to a directory ends here too, and the error code keeps a
    // failed lookup from throwing.
    if (leavesFolder || !std::filesystem::is_regular_file(folder / name, ignored))
        return NotFound;

    std::string body = ReadFile(folder / name).value_or("");
    // The tag is made from the contents, so an edited fixture gets a new one and is sent in full,
    // while an unchanged one costs a bare 304.
    const std::string eTag = fmt::format("\"{:016x}\"", std::hash<std::string>()(body));
    if (Header(request, "if-none-match") == eTag)
        return {.status = 304, .headers = {{"ETag", eTag}}};
    return {.body = std::move(body), .headers = {{"ETag", eTag}}, .contentType = ContentTypeOf(name)};
}

} // namespace

OnlineServices::OnlineServices(const std::filesystem::path& fixtures, std::filesystem::path builtMedia)
    : fixtures(fixtures), builtMedia(std::move(builtMedia)) {
    if (!std::filesystem::is_directory(fixtures))
        throw IoError(fmt::format("There is no fixture folder {}.", fixtures.string()));
}

// The privacy service goes first because it also takes POST and DELETE; beyond it, anything but
// GET is a 404.
ServedReply OnlineServices::Answer(const ServedRequest& request) {
    std::string_view path = request.path;
    if (Consume(path, "/privacy/api"))
        return IsAuthorized(request, "privacy") ? AnswerPrivacy(request, path) : Unauthorized;
    if (request.method != "GET")
        return NotFound;

    if (Consume(path, "/ab/v2/"))
        return AnswerWithFile(request, "ab/" + std::string(path));
    if (path == "/geo/api/geo")
        return IsAuthorized(request, "geo") ? AnswerWithFile(request, "geo.json") : Unauthorized;
    if (path == "/promo/api/promotions/v2/grouped") {
        if (!IsAuthorized(request, "promotions"))
            return Unauthorized;
        ServedReply reply = AnswerWithFile(request, "promo/promotions.json");
        // Links in the fixture lead back to whatever host and port the client used, so the file
        // need not know where the server listens.
        reply.body = ReplaceAll(reply.body, "{server}", "http://" + Header(request, "host"));
        return reply;
    }
    if (Consume(path, "/promo/media/")) {
        const ServedReply fixture = AnswerWithFile(request, "promo/media/" + std::string(path));
        // A 304 counts as found, so the built media are tried only when the fixtures have no such
        // file.
        return fixture.status == NotFound.status ? AnswerWithFileIn(builtMedia, request, path) : fixture;
    }
    // Tracking calls are acknowledged with an empty 200 and leave no trace here.
    if (path.starts_with("/impression/") || path.starts_with("/click/"))
        return {};
    if (path == "/terms_and_policy")
        return AnswerWithFile(request, "terms_and_policy.html");
    return NotFound;
}

// The accounts file maps each service to an array of objects with "user" and "password". Without
// the file, or without an entry for the service, nobody is let in; a malformed file throws.
bool OnlineServices::IsAuthorized(const ServedRequest& request, const std::string& service) const {
    const Json accounts = Json::parse(ReadFile(fixtures / "accounts.json").value_or("{}"));
    return std::ranges::any_of(accounts.value(service, Json::array()), [&](const Json& account) {
        return Header(request, "authorization") ==
               httplib::make_basic_authentication_header(account.at("user"), account.at("password")).second;
    });
}

ServedReply OnlineServices::AnswerWithFile(const ServedRequest& request, const std::filesystem::path& name) const {
    return AnswerWithFileIn(fixtures, request, name);
}

ServedReply OnlineServices::AnswerPrivacy(const ServedRequest& request, std::string_view path) {
    if (request.method == "POST")
        return AnswerPrivacyUpload(path, request.body);

    // The longer prefix is tried first, since "/user/" matches it as well and would leave "token/"
    // in front of the id.
    const bool wantsToken = Consume(path, "/user/token/");
    const auto found = wantsToken || Consume(path, "/user/") ? users.find(path) : users.end();
    if (found == users.end())
        return NotFound;

    User& user = found->second;
    if (wantsToken)
        return {.body = Guid::New().ToString(), .contentType = "text/plain"};
    // A deleted user is only marked, so that later requests still find it and report "DELETED".
    user.isDeleted |= request.method == "DELETE";
    return {.body = Json{{"targeting", user.targeting}, {"userStatus", user.isDeleted ? "DELETED" : "ACTIVE"}}.dump()};
}

ServedReply OnlineServices::AnswerPrivacyUpload(std::string_view path, const std::string& body) {
    const Json message = ParseMessage(body);
    if (path == "/user") {
        // The order matters: `value` throws on anything but an object, which HasTexts has ruled
        // out by then. A missing "targeting" reads as null and is refused.
        if (!HasTexts(message, {"appId", "idfa", "idfv", "osType"}) || !message.value("targeting", Json()).is_boolean())
            return BadRequest;
        const std::string id = Guid::New().ToString();
        users[id].targeting = message["targeting"];
        return {.body = Json{{"appId", message["appId"]},
                             {"id", id},
                             {"idfv", message["idfv"]},
                             {"status", "ACTIVE"},
                             {"targeting", message["targeting"]}}
                            .dump()};
    }
    if (path != "/user/idfa" && path != "/user/firebase")
        return NotFound;
    if (!HasTexts(message, {"userId", path == "/user/idfa" ? "idfa" : "firebaseId"}))
        return BadRequest;
    // The identifier is checked but not stored; the reply depends only on whether the user was
    // ever created.
    return users.contains(message["userId"].get<std::string>()) ? ServedReply{.body = "{}"} : NotFound;
}

} // namespace brisklane::tools
