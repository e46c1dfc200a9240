#include "engine/app/Runtime.h"
#include "tools/check/ContentCheck.h"

#include <fmt/core.h>

int main() {
    using namespace brisklane;
    try {
        // Nothing is stored, so the data folder can be any that no game is using.
        const Runtime runtime({.dataFolder = Runtime::ShareFolder() / "built"});
        const auto faults = tools::CheckContent();
        for (const std::string& fault : faults)
            fmt::print(stderr, "error: {}\n", fault);
        return faults.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
