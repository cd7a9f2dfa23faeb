// Replays the fuzz target's seed corpus as ordinary tests, so every build checks it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/headless.hpp"
#include "play_driver.hpp"

namespace dk {
namespace {

std::vector<std::uint8_t> read_seed(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(FuzzCorpus, EverySeedKeepsTheRules) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DK_FUZZ_CORPUS)) {
        EXPECT_EQ(fuzz::play(read_seed(entry.path())), "") << entry.path();
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

// The seed that takes the book to the final chamber and uses it ends on the victory screen.
TEST(FuzzCorpus, WalkToWinIsWon) {
    const auto victory_screen = [](const platform::GameHarness& h) {
        EXPECT_EQ(h.text(1), "__Congratulations!" + std::string(61, '_'));
        EXPECT_EQ(h.text(23), " Thank you for playing. -Dunmarrow Keep-");
        EXPECT_EQ(h.text(30), "Press any key to continue");
        EXPECT_TRUE(h.ended());
    };
    EXPECT_EQ(fuzz::play(read_seed(std::filesystem::path(DK_FUZZ_CORPUS) / "walk-to-win.txt"), victory_screen), "");
}

}  // namespace
}  // namespace dk
