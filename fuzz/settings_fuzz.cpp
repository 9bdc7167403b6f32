// Any bytes as settings.txt. Reading them gives every list one of its own items, and the file
// written for that choice reads back as the same choice; anything else stops the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "windows/settings_file.h"

namespace {

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace karvelon;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SettingsChoice choice = read_settings(text);
    for (std::size_t i = 0; i < kSettingsLists.size(); ++i) {
        if (choice[i] < 0 ||
            static_cast<std::size_t>(choice[i]) >= kSettingsLists[i].items.size()) {
            finding("a list was given no item of its own");
        }
    }
    const std::string written = write_settings(choice);
    if (std::count(written.begin(), written.end(), '\n') != 5 || !written.ends_with("\r\n")) {
        finding("the file written is not five lines");
    }
    if (read_settings(written) != choice) {
        finding("the file written reads back as another choice");
    }
    return 0;
}
