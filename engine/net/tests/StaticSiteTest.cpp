#include <fstream>

#include <gtest/gtest.h>

#include "engine/net/StaticSite.h"
#include "tests/support/TempDir.h"

namespace quillon {
namespace {

void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Changes the last byte, and the time of the change as the system's coarse clock might not.
void ChangeInPlace(const std::filesystem::path& file, char last) {
    std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(-1, std::ios::end) << last;
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
}

TEST(StaticSite, HoldsAFileOnceForAllItsReadersAndReadsItAnewOnceChanged) {
    const TempDir root;
    const std::filesystem::path file = root / "picture.png";
    const std::string first(std::size_t{1} << 20U, 'a');
    Write(file, first);
    const HttpHandler site = StaticSite(root.Path());

    const HttpResponse reader = site({.path = "/picture.png"});
    const HttpResponse other = site({.path = "/picture.png"});
    EXPECT_EQ(reader.body, first);
    EXPECT_EQ(other.body.View().data(), reader.body.View().data());

    // Replaced by a file of its own, and then changed in place: each reader gets what it asked for.
    const std::string second(first.size(), 'b');
    Write(root / "next", second);
    std::filesystem::rename(root / "next", file);
    const HttpResponse replaced = site({.path = "/picture.png"});
    ChangeInPlace(file, 'c');
    const HttpResponse changed = site({.path = "/picture.png"});
    EXPECT_EQ(reader.body, first);
    EXPECT_EQ(replaced.body, second);
    EXPECT_EQ(changed.body, second.substr(0, second.size() - 1) + "c");
}

}  // namespace
}  // namespace quillon
