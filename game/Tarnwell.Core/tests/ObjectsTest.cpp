/*
 * Randomizes and clones described structs, to check that both operations treat each field by its
 * type and go into bases or shared members.
 */
#include <gtest/gtest.h>

#include "game/Tarnwell.Core/src/Infrastructure/Objects/CustomRandomizer.h"
#include "game/Tarnwell.Core/src/Infrastructure/Objects/DeepCopy.h"

namespace quillon {
namespace {

struct Album {
    std::string Title;
    int count = -1;
    float rating = 2;
    SharedList<int> pages{1, 2};
    std::shared_ptr<Album> sequel;
};
// A field left out of this list is invisible to code that walks the description, so a new field
// has to be added here too.
BOOST_DESCRIBE_STRUCT(Album, (), (Title, count, rating, pages, sequel))

struct NumberedAlbum : Album {
    CustomRandomizer::Guid id;
};
BOOST_DESCRIBE_STRUCT(NumberedAlbum, (Album), (id))

TEST(CustomRandomizer, FillsEachFieldByItsType) {
    Random random(1);
    // The starting values differ from the expected ones, so a field that is skipped shows.
    NumberedAlbum album{{.sequel = std::make_shared<Album>()}};
    CustomRandomizer::Randomize(album, random);
    EXPECT_EQ(album.Title, "fake-string-title");
    EXPECT_GT(album.count, 0);
    EXPECT_EQ(album.rating, 0);
    EXPECT_EQ(album.sequel, nullptr);
    EXPECT_EQ(album.id.text.size(), 36);
}

TEST(DeepCopy, SharesNothingWithTheOriginal) {
    const Album original{.rating = 0.1F, .sequel = std::make_shared<Album>(Album{.Title = "Two"})};
    const Album copy = DeepCopy::DeepClone(original);
    // Possible on a const album because the list is held by reference; a plain copy would share it
    // and see the 3.
    original.pages.push_back(3);
    original.sequel->Title = "Changed";
    EXPECT_EQ(copy.rating, 0.1F);
    EXPECT_EQ(*copy.pages, std::vector({1, 2}));
    EXPECT_EQ(copy.sequel->Title, "Two");
}

}  // namespace
}  // namespace quillon
