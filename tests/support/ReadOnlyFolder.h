#pragma once

#include "base/Namespace.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <vector>

namespace brisklane::tests {

/// Takes the right to write from a folder and all that it holds while it lives. It holds for root too: this thread, and
/// those that it starts, give up the right to override permissions.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& folder)
        : paths(std::filesystem::recursive_directory_iterator(folder), {}) {
        paths.push_back(folder);
        ChangeWritePermission(std::filesystem::perm_options::remove);
        syscall(SYS_capget, &header, rights.data());
        auto lesser = rights;
        lesser[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, lesser.data());
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        syscall(SYS_capset, &header, rights.data());
        ChangeWritePermission(std::filesystem::perm_options::add);
    }

private:
    void ChangeWritePermission(std::filesystem::perm_options change) const {
        for (const std::filesystem::path& path : paths)
            permissions(path, std::filesystem::perms::owner_write, change);
    }

    std::vector<std::filesystem::path> paths;
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> rights{};
};

} // namespace brisklane::tests
