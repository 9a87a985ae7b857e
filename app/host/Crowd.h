#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <boost/asio/any_io_executor.hpp>
#include <boost/beast/core/tcp_stream.hpp>

namespace quillon {

/// The connections held at once, up to a limit, so that a crowd is turned away at the door, and so that a stop can
/// send away those that are still waiting for their request. It counts them on each of the server's event loops, so
/// that a new one goes where the fewest are. May be used from any thread.
class Crowd {
public:
    /// One connection's place, given back when the last of its owners lets go.
    class Place {
    public:
        Place(Crowd& crowd, boost::asio::any_io_executor executor, std::size_t loop)
            : crowd_(crowd), executor_(std::move(executor)), loop_(loop) {}
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;
        ~Place() { crowd_.Leave(this); }

        /// The connection's stream while it waits for its request; only on the connection's loop.
        boost::beast::tcp_stream* waiting = nullptr;

    private:
        friend Crowd;
        Crowd& crowd_;
        boost::asio::any_io_executor executor_;
        std::size_t loop_;
    };

    Crowd(std::size_t most, std::size_t loops) : most_(most), heldByLoop_(loops) {}

    /// None while the crowd is full. `executor` is that of the event loop numbered `loop`.
    std::shared_ptr<Place> Enter(boost::asio::any_io_executor executor, std::size_t loop);

    /// The event loop that holds the fewest connections.
    std::size_t LeastHeldLoop();

    /// Closes the connections that are still waiting for their request; those being answered go on.
    void SendAwayWaiting();

    /// Whether anyone has left since the last call.
    bool TakeDepartures();

private:
    void Leave(Place* place);

    std::size_t most_;
    std::mutex mutex_;
    std::map<Place*, std::weak_ptr<Place>> places_;
    std::vector<std::size_t> heldByLoop_;
    bool departed_ = false;
};

/// Marks a connection as waiting for its request for as long as it lives, or until `End`.
class Waiting {
public:
    Waiting(Crowd::Place& place, boost::beast::tcp_stream& stream) : place_(place) { place_.waiting = &stream; }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
    ~Waiting() { End(); }

    void End() { place_.waiting = nullptr; }

private:
    Crowd::Place& place_;
};

}  // namespace quillon
