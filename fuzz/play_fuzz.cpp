// libFuzzer entry: any byte string is a game; a broken rule is a crash.
#include <cstdio>
#include <cstdlib>

#include "play_driver.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = dk::fuzz::play({data, size});
    if (!broken.empty()) {
        std::fprintf(stderr, "broken rule: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
