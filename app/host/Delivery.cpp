#include "app/host/Delivery.h"

#include <algorithm>
#include <optional>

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

/// How often a reader's progress is looked at, in each send timeout: a reader that stops is cut at most a twentieth of
/// the timeout late.
constexpr int LooksPerTimeout = 20;
/// The first look at what is left of an answer once it has all been written, which a reader close by takes at once;
/// each look after it waits twice as long, up to the period of the looks at progress.
constexpr std::chrono::milliseconds FirstLook{1};
/// After a deadline, how often whatever waits on the socket is cancelled again, so that an operation begun in reply to
/// one that had ended just before it is cancelled too.
constexpr std::chrono::milliseconds Recancel{1};

std::chrono::milliseconds PeriodOf(std::chrono::milliseconds timeout) {
    return std::max(timeout / LooksPerTimeout, std::chrono::milliseconds(1));
}

void SetLinger(net::ip::tcp::socket& socket, bool resetOnClose) {
    Error ignored;
    socket.set_option(net::socket_base::linger(resetOnClose, 0), ignored);
}

/// What a reader has taken, as the looks at its connection see it.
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
            seen_ = now;
        }
        look.stalled = now - seen_ >= timeout_;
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
          period(PeriodOf(timeout)) {}

    /// Looks again after a period, or as the reader falls due if that comes first.
    static void Arm(const std::shared_ptr<State>& state) {
        state->timer.expires_at(std::min(Clock::now() + state->period, state->progress.Due()));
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
    std::chrono::milliseconds period;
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
            Error ignored;
            state->socket.cancel(ignored);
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
    Progress progress(tcp.socket().native_handle(), timeout);
    net::steady_timer timer(tcp.get_executor());
    const auto period = PeriodOf(timeout);
    for (auto wait = FirstLook;; wait = std::min(wait * 2, period)) {
        const auto look = progress.Check(tcp.socket().native_handle());
        // A reader that has gone has nothing left in the system either.
        if (!look.queue || !look.queue->open || Taken(*look.queue)) {
            End(tcp, look.queue && Taken(*look.queue));
            co_return;
        }
        if (look.stalled) {
            Reset(tcp);
            co_return;
        }
        timer.expires_at(std::min(Clock::now() + wait, progress.Due()));
        co_await timer.async_wait(Await);
    }
}

}  // namespace quillon
