#include "app/host/Delivery.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "app/host/SendQueue.h"

namespace quillon {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
using Clock = std::chrono::steady_clock;
using Error = boost::system::error_code;

constexpr auto Await = net::as_tuple(net::use_awaitable);

/// The looks at what is left of an answer once it has all been written, as often as this in each send timeout at
/// most: a reader that takes the last of it is let go a twentieth of the timeout later at most.
constexpr int LooksPerTimeout = 20;
/// The first of those looks, for a reader close by, which takes the rest at once; each after it waits twice as long.
constexpr std::chrono::milliseconds FirstLook{1};
/// The looks at a reader that goes on taking fall due once a timeout each, on a grid of this many steps in a timeout,
/// so that those of many connections that fall together wake their loop once: a reader that stops is cut a hundredth
/// of the timeout late at most.
constexpr int StepsPerTimeout = 100;
/// After a deadline, how often whatever waits on the socket is cancelled again, so that an operation begun in reply to
/// one that had ended just before it is cancelled too.
constexpr std::chrono::milliseconds Recancel{1};

std::chrono::milliseconds PeriodOf(std::chrono::milliseconds timeout) {
    return std::max(timeout / LooksPerTimeout, std::chrono::milliseconds(1));
}

std::chrono::milliseconds StepOf(std::chrono::milliseconds timeout) {
    return std::max(timeout / StepsPerTimeout, std::chrono::milliseconds(1));
}

/// `time`, or the next multiple of `step` after it: the looks of many connections that fall together wake their loop
/// once.
Clock::time_point OnGrid(Clock::time_point time, std::chrono::milliseconds step) {
    const auto grid = std::chrono::duration_cast<Clock::duration>(step);
    const auto since = time.time_since_epoch();
    return Clock::time_point((since + grid - Clock::duration(1)) / grid * grid);
}

void SetLinger(net::ip::tcp::socket& socket, bool resetOnClose) {
    // It fails only on a socket that is closed already.
    Error error;
    std::ignore = socket.set_option(net::socket_base::linger(resetOnClose, 0), error);
}

/// What a reader has taken, as the looks at its connection see it. A look after the reader has taken more dates that
/// by the system's last sending, so that a reader looked at once a timeout is cut at the timeout all the same.
class Progress {
public:
    Progress(int socket, std::chrono::milliseconds timeout) : timeout_(timeout) {
        if (const auto queue = SendQueueOf(socket)) acknowledged_ = queue->acknowledged;
    }

    struct Look {
        /// Nothing once the socket is closed.
        std::optional<SendQueue> queue;
        /// The reader has taken nothing for the timeout.
        bool stalled = false;
    };

    Look Check(int socket) {
        const auto now = Clock::now();
        Look look{.queue = SendQueueOf(socket)};
        if (!look.queue) return look;
        if (look.queue->acknowledged != acknowledged_) {
            acknowledged_ = look.queue->acknowledged;
            seen_ = std::max(seen_, now - look.queue->sinceSent);
        }
        look.stalled = now >= Due();
        return look;
    }

    /// When the reader will have taken nothing for the timeout, unless it takes more first.
    Clock::time_point Due() const { return seen_ + timeout_; }

private:
    std::chrono::milliseconds timeout_;
    std::uint64_t acknowledged_ = 0;
    Clock::time_point seen_ = Clock::now();
};

bool Taken(const SendQueue& queue) {
    return queue.unacknowledged == 0;
}

/// Once the reader has taken everything, a close sends the end in order, after which nothing is left to reset.
void End(beast::tcp_stream& tcp, bool taken) {
    if (taken) SetLinger(tcp.socket(), false);
    tcp.close();
}

}  // namespace

void ResetOnClose(beast::tcp_stream& tcp) {
    SetLinger(tcp.socket(), true);
}

void Reset(beast::tcp_stream& tcp) {
    ResetOnClose(tcp);
    tcp.close();
}

void Close(beast::tcp_stream& tcp) {
    if (!tcp.socket().is_open()) return;
    const auto queue = SendQueueOf(tcp.socket().native_handle());
    End(tcp, queue && Taken(*queue));
}

struct ReaderWatch::State {
    State(beast::tcp_stream& watched, std::chrono::milliseconds timeout)
        : tcp(watched),
          timer(watched.get_executor()),
          progress(watched.socket().native_handle(), timeout),
          step(StepOf(timeout)) {}

    /// Looks again as the reader falls due: once a timeout for one that goes on taking.
    static void Arm(const std::shared_ptr<State>& state) {
        state->timer.expires_at(OnGrid(state->progress.Due(), state->step));
        state->timer.async_wait([state](const Error& error) {
            // The watch may have ended while its last look was on the way.
            if (error || state->over) return;
            const auto look = state->progress.Check(state->tcp.socket().native_handle());
            // A connection that has gone fails its writes by itself.
            if (!look.queue || !look.queue->open) return;
            if (look.stalled) {
                Reset(state->tcp);
                return;
            }
            Arm(state);
        });
    }

    beast::tcp_stream& tcp;
    net::steady_timer timer;
    Progress progress;
    std::chrono::milliseconds step;
    bool over = false;
};

ReaderWatch::ReaderWatch(beast::tcp_stream& tcp, std::chrono::milliseconds timeout)
    : state_(std::make_shared<State>(tcp, timeout)) {
    tcp.expires_never();
    State::Arm(state_);
}

ReaderWatch::~ReaderWatch() {
    state_->over = true;
    state_->timer.cancel();
}

struct Deadline::State {
    State(net::ip::tcp::socket& watched, std::chrono::milliseconds time)
        : socket(watched), timer(watched.get_executor(), time) {}

    static void Wait(const std::shared_ptr<State>& state) {
        state->timer.async_wait([state](const Error& error) {
            if (error || state->over) return;
            // A socket that is closed has nothing left to cancel.
            Error failure;
            if (state->socket.cancel(failure)) return;
            state->timer.expires_after(Recancel);
            Wait(state);
        });
    }

    net::ip::tcp::socket& socket;
    net::steady_timer timer;
    bool over = false;
};

Deadline::Deadline(net::ip::tcp::socket& socket, std::chrono::milliseconds time)
    : state_(std::make_shared<State>(socket, time)) {
    State::Wait(state_);
}

Deadline::~Deadline() {
    state_->over = true;
    state_->timer.cancel();
}

net::awaitable<void> Release(beast::tcp_stream& tcp, std::chrono::milliseconds timeout) {
    if (!tcp.socket().is_open()) co_return;
    tcp.expires_never();
    // The end goes out behind the answer at once, as a close would send it: a reader that waits for it has it as soon
    // as the answer, and the host's end, not the reader's, waits out the connection's end.
    Error error;
    std::ignore = tcp.socket().shutdown(net::socket_base::shutdown_send, error);
    Progress progress(tcp.socket().native_handle(), timeout);
    net::steady_timer timer(tcp.get_executor());
    const auto period = PeriodOf(timeout);
    const auto step = StepOf(timeout);
    for (auto wait = FirstLook;; wait = std::min(wait * 2, period)) {
        const auto look = progress.Check(tcp.socket().native_handle());
        // A reader that has gone left nothing in the system either.
        if (!look.queue || !look.queue->open || Taken(*look.queue)) {
            End(tcp, true);
            co_return;
        }
        if (look.stalled) {
            Reset(tcp);
            co_return;
        }
        const auto next = Clock::now() + wait;
        timer.expires_at(next < progress.Due() ? OnGrid(next, wait) : OnGrid(progress.Due(), step));
        co_await timer.async_wait(Await);
    }
}

}  // namespace quillon
