#include <atomic>
#include <cstdlib>
#include <future>
#include <new>
#include <thread>

#include "app/host/Ending.h"
#include "app/host/SocketServer.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "services/hosts/tests/RawConnection.h"

namespace {

/// The thread whose next allocation fails, as one may when memory runs out; none by default.
std::atomic<std::thread::id> starvedThread;

}  // namespace

void* operator new(std::size_t size) {
    auto starved = std::this_thread::get_id();
    if (starvedThread.load(std::memory_order_relaxed) == starved &&
        starvedThread.compare_exchange_strong(starved, std::thread::id())) {
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(std::max<std::size_t>(size, 1))) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace quillon {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view Ping = "GET /ping HTTP/1.1\r\n\r\n";

/// Answers every request with its headers alone, but "/long" with a header that no answer can carry.
HttpResponse Answer(const HostRequest& request) {
    HttpResponse response;
    if (request.path == "/long") response.headers.Set("X-Long", std::string(70'000, 'a'));
    return response;
}

/// Runs a server on a thread of its own until it ends, or is cut when the test ends.
class Running {
public:
    explicit Running(SocketServer& server)
        : server_(server), outcome(std::async(std::launch::async, [this] {
              door_.set_value(std::this_thread::get_id());
              server_.Run();
          })) {}
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() { server_.Cut(); }

    /// The thread that runs the loop which takes the connections.
    std::thread::id Door() { return door_.get_future().get(); }

    bool EndsWithin(std::chrono::milliseconds time) const {
        return outcome.wait_for(time) == std::future_status::ready;
    }

private:
    SocketServer& server_;
    std::promise<std::thread::id> door_;

public:
    /// Throws what `Run` threw.
    std::future<void> outcome;
};

int PortOf(const SocketServer& server) {
    return *Url::Parse(server.Origin())->port;
}

TEST(SocketServer, EndsWhenAnAllocationFailsAsAConnectionComes) {
    // A connection goes to the loop that held the fewest when the door began to wait for it. After one answer, that
    // loop has never held a socket, and making room for one fails within the loop's own work; after two, it has
    // room, and what fails is the door's own step.
    for (const int answered : {1, 2}) {
        SCOPED_TRACE(answered);
        SocketServer server({.port = 0}, Answer);
        Running running(server);
        for (int i = 0; i < answered; ++i) {
            EXPECT_EQ(RawConnection(PortOf(server), Ping).StatusLine(5s), "HTTP/1.1 200 OK");
        }
        // The door waits for the next connection now, and allocates nothing till it comes.
        starvedThread = running.Door();
        const RawConnection refused(PortOf(server));
        ASSERT_TRUE(running.EndsWithin(5s));
        EXPECT_THROW(running.outcome.get(), std::bad_alloc);
    }
}

/// Allocates where nothing may throw, as a destructor may that gives back what it held.
void AllocateWhereNothingMayThrow() noexcept {
    const auto block = std::make_unique<int>();
}

TEST(SocketServerDeathTest, EndsInOneLineWhenWhatMayNotThrowRunsOutOfMemory) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            EndTerminationsInOneLine();
            // A site's read is answered on the loop that serves the connection.
            SocketServer server({.port = 0}, [](const HostRequest&) {
                starvedThread = std::this_thread::get_id();
                AllocateWhereNothingMayThrow();
                return HttpResponse();
            });
            const Running running(server);
            RawConnection(PortOf(server), Ping).Read(5s);
        },
        testing::ExitedWithCode(1), "^quillon-host: std::bad_alloc\n$");
}

TEST(SocketServer, LogsWhatEscapesOneConnectionAndServesTheOthers) {
    log::Capture errors;
    SocketServer server({.port = 0}, Answer);
    const Running running(server);
    EXPECT_TRUE(RawConnection(PortOf(server), "GET /long HTTP/1.1\r\n\r\n").Read(5s).closed);
    EXPECT_EQ(RawConnection(PortOf(server), Ping).StatusLine(5s), "HTTP/1.1 200 OK");
    std::vector<std::string> lines;
    for (const auto end = std::chrono::steady_clock::now() + 5s;
         lines.empty() && std::chrono::steady_clock::now() < end;) {
        lines = errors.Take();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("field value too large")));
    EXPECT_FALSE(running.EndsWithin(0ms));
}

}  // namespace
}  // namespace quillon
