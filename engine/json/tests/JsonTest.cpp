/*
 * Checks the JSON conversion through its three public functions, with records that cover the
 * supported kinds of field. `Level` is read and written as a whole, while `Tuning` can only be
 * overwritten in place. The tests compare exact texts, follow which lists stay shared, and match
 * error messages by the part that tells the place or the cause.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/json/Json.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Has no enumerator for 0, yet a fresh `Level` holds 0 and is written that way.
enum class Order { Strict = 1, Shuffled = 2 };

struct Cell {
    int colour = 0;
    std::string shape;

    bool operator==(const Cell&) const = default;
};
BOOST_DESCRIBE_STRUCT(Cell, (), (colour, shape))

struct Row {
    std::string id;
};
BOOST_DESCRIBE_STRUCT(Row, (), (id))

struct Level : Row {
    std::int64_t time = 0;
    bool done = false;
    float share = 0;
    Order order{};
    std::optional<std::string> note;
    std::vector<Cell> cells;
    SharedList<int> steps;
    std::map<std::string, Vec2> spots;
    std::shared_ptr<Level> next;
    // Left out of the description below, so a key of this name in the text is ignored and the 7
    // stays.
    int unlisted = 7;
};
BOOST_DESCRIBE_STRUCT(Level, (Row), (time, done, share, order, note, cells, steps, spots, next))

/// Like a service: it cannot be copied.
struct Tuning {
    virtual ~Tuning() = default;

    int hints = 3;
    int delay = 0;
    SharedList<int> steps;
    // Makes the class uncopyable, and the declared destructor leaves it without a move, so
    // `FromJson` could not return it. Not being described, it is left alone by the conversion.
    std::unique_ptr<int> state;
};
BOOST_DESCRIBE_STRUCT(Tuning, (), (hints, delay, steps))

TEST(Json, WritesKeysInDeclaredOrderAndReadsEverythingBack) {
    const std::string empty =
        R"({"id":"","time":0,"done":false,"share":0,"order":0,"note":null,"cells":[],"steps":[],"spots":{},"next":null})";
    // The time lies above 2^53, where doubles are 16 apart. A detour through a double would return
    // it ending in 0 instead of 1.
    const std::string full = R"({"id":"é\"\n","time":133537536000000001,"done":true,"share":0.1,"order":2,"note":"",)"
                             R"("cells":[{"colour":-1,"shape":"L"},{"colour":2,"shape":""}],"steps":[1,2],)"
                             R"("spots":{"a":{"x":1.5,"y":-2}},"next":)" +
                             empty + "}";

    EXPECT_EQ(ToJson(Level()), empty);
    const auto level = FromJson<Level>(full);
    EXPECT_EQ(level.time, 133537536000000001);
    EXPECT_EQ(level.order, Order::Shuffled);
    EXPECT_EQ(ToJson(level), full);
}

TEST(Json, IgnoresUnknownKeysAndTakesNullAsEmpty) {
    // The null cell becomes an empty `Cell`, the colour 3.0 counts as the whole number 3, and null
    // for `steps` gives an empty list.
    const auto rows = FromJson<std::vector<Level>>(
        R"([{"id":null,"unlisted":1,"other":[{}],"cells":[null,{"colour":3.0}],"steps":null}])");

    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].unlisted, 7);
    EXPECT_THAT(rows[0].cells, ElementsAre(Cell{}, Cell{3}));
    EXPECT_TRUE(rows[0].steps.empty());
}

TEST(Json, OverwritesKeyByKeyOrNotAtAll) {
    Tuning tuning;
    OverwriteFromJson(R"({"delay":5,"steps":[1,2]})", tuning);
    // Shares the list [1,2]. The next overwrite points `tuning.steps` at a new list, so this copy
    // must not change.
    const auto handedOut = tuning.steps;
    OverwriteFromJson(R"({"steps":[9]})", tuning);
    // `hints` is valid and comes before the faulty `steps`, but must still be 3 afterwards.
    EXPECT_THROW(OverwriteFromJson(R"({"hints":0,"steps":"x"})", tuning), JsonError);

    EXPECT_EQ(ToJson(tuning), R"({"hints":3,"delay":5,"steps":[9]})");
    EXPECT_THAT(handedOut, ElementsAre(1, 2));
}

TEST(Json, CopiesOfARecordShareOnlyItsSharedLists) {
    const Level original;
    Level copy = original;
    // Also grows the list of `original`, const or not, because both hold the same one. `cells` is
    // a plain vector and was copied.
    copy.steps.push_back(4);
    copy.cells.emplace_back();

    EXPECT_THAT(original.steps, ElementsAre(4));
    EXPECT_TRUE(original.cells.empty());
    // Each new record gets a list of its own from the member's initial value.
    EXPECT_TRUE(Level().steps.empty());
}

TEST(Json, ErrorsSayWhere) {
    std::string chain;
    // Valid JSON, nested 50,000 deep. The parser accepts it, and the reader must stop at its depth
    // limit before the recursion exhausts the stack.
    for (int i = 0; i < 50'000; ++i) chain += R"({"next":)";
    chain += "null" + std::string(50'000, '}');

    // Each text is paired with a part of its message. In the second, the object takes ten bytes
    // and a space follows, so the stray x is byte 12. The number 9223372036854775808 is one above
    // the largest `std::int64_t`, so it is refused as a whole number before any range is checked.
    // Errors found while parsing carry no path.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not valid JSON"},
        {R"({"id":"a"} x)", "at byte 12"},
        {"{\"id\":\"\xff\"}", "not valid JSON"},
        {std::string(100'000, '['), "not valid JSON"},
        {chain, "nested less deeply"},
        {"null", "$ must be an object"},
        {R"({"cells":[{},{"colour":"3"}]})", "$.cells[1].colour must be a whole number"},
        {R"({"steps":[2147483648]})", "$.steps[0] must be from"},
        {R"({"steps":[1.5]})", "$.steps[0] must be a whole number"},
        {R"({"steps":{}})", "$.steps must be an array"},
        {R"({"time":9223372036854775808})", "$.time must be a whole number"},
        {R"({"time":1e999})", "too large"},
        {R"({"done":1})", "$.done must be true or false"},
        {R"({"spots":{"a":{"x":1e60}}})", "$.spots.a.x must be a smaller number"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Level>(text); }, ThrowsMessage<JsonError>(HasSubstr(message))) << message;
    }
}

TEST(Json, WhatJsonCannotHoldStillLeavesAReadableText) {
    Level level;
    level.id = "a\xff";
    // Written as null, which reads back as 0.
    level.share = std::numeric_limits<float>::quiet_NaN();

    const auto read = FromJson<Level>(ToJson(level));
    EXPECT_EQ(read.id, "a\uFFFD");
    EXPECT_EQ(read.share, 0);
}

}  // namespace
}  // namespace quillon
