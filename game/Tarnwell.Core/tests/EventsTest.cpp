/*
 * Checks when a reactive property tells its listeners, and how a request fired on the event bus
 * gets its answer. Both tests keep what the callbacks receive in local variables and compare it
 * afterwards.
 */
#include "game/Tarnwell.Core/src/Feature/SignalEventBus.h"
#include "game/Tarnwell.Core/src/Infrastructure/Events/ReactiveProperty.h"
#include "tests/support/LoopTest.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using Events = LoopTest;

TEST_F(Events, APropertyTellsOfChangesAndOfEveryNull) {
    ReactiveProperty<std::optional<int>> property(1);
    std::vector<int> heard;
    const auto listener = property.AddListener([&](std::optional<int> value) { heard.push_back(value.value_or(-1)); });
    // The second 0 changes nothing and is not heard, while both nulls are, each noted as -1.
    for (const auto value : std::initializer_list<std::optional<int>>{1, 0, 0, {}, {}}) property.SetValue(value);
    EXPECT_THAT(heard, ElementsAre(1, 0, -1, -1));

    property.Dispose();
    // Disposal brings back the starting 1, though null was set last, and silences the listener
    // even for the later 2.
    EXPECT_EQ(property.Value(), 1);
    property.SetValue(2);
    EXPECT_EQ(heard.size(), 4U);
}

TEST_F(Events, ARequestEndsWithItsFirstAnswerHoweverLate) {
    using Request = std::shared_ptr<EventBusRequest<int>>;
    const auto signals = std::make_shared<SignalBus>();
    signals->Declare<Request>();
    SignalEventBus bus(signals);
    Request kept;
    // Keeps the request without answering, so the task stays pending until the callback is raised
    // by hand.
    const auto subscriber = bus.Subscribe<Request>([&](const Request& request) { kept = request; });

    const auto answer = bus.FireLoopAsync(std::make_shared<EventBusRequest<int>>());
    EXPECT_FALSE(answer.IsDone());
    kept->Callback.Raise(1);
    // The first answer already took the listener away, so this one cannot change the result.
    kept->Callback.Raise(2);
    EXPECT_EQ(answer.Result(), 1);
    EXPECT_EQ(kept->Callback.ListenerCount(), 0U);
}

}  // namespace
}  // namespace quillon
