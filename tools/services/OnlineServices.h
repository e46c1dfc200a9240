#pragma once

#include "tools/services/ServedRequest.h"

#include <filesystem>
#include <map>
#include <string_view>

namespace brisklane::tools {

/// What the services answer, apart from the transport. Fixture files are read at each request, so they can be edited
/// while the server runs; the privacy service keeps its users in memory. One thread at a time.
class OnlineServices {
public:
    /// A promotion's media that the fixtures lack are looked for in `builtMedia`.
    OnlineServices(const std::filesystem::path& fixtures, std::filesystem::path builtMedia);

    [[nodiscard]] ServedReply Answer(const ServedRequest& request);

private:
    struct User {
        bool targeting = false;
        bool isDeleted = false;
    };

    [[nodiscard]] bool IsAuthorized(const ServedRequest& request, const std::string& service) const;
    [[nodiscard]] ServedReply AnswerWithFile(const ServedRequest& request, const std::filesystem::path& name) const;
    [[nodiscard]] ServedReply AnswerPrivacy(const ServedRequest& request, std::string_view path);
    [[nodiscard]] ServedReply AnswerPrivacyUpload(std::string_view path, const std::string& body);

    std::filesystem::path fixtures;
    std::filesystem::path builtMedia;
    std::map<std::string, User, std::less<>> users;
};

} // namespace brisklane::tools
