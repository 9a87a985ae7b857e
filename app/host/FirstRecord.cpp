#include "app/host/FirstRecord.h"

#include <algorithm>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/use_awaitable.hpp>

namespace quillon {
namespace {

namespace net = boost::asio;

constexpr auto Await = net::as_tuple(net::use_awaitable);

/// Content type, version and length.
constexpr std::size_t HeaderSize = 5;
/// The content type of a handshake record, which a client's hello is.
constexpr unsigned char Handshake = 22;
/// The type of the first handshake message, which begins the record's body.
constexpr unsigned char ClientHello = 1;
/// A record holds at most 2^14 bytes of plaintext, which a hello is.
constexpr std::size_t LargestRecord = std::size_t{1} << 14U;
/// What one read may add, so that a record that comes slowly is held as it grows, not at the size that it claims.
constexpr std::size_t ReadPiece = 1024;

/// The size of the whole record, its header included, once the header has come; 0 for one that is refused. An empty
/// record is no hello, though it would be whole at once.
std::size_t WholeSize(const std::vector<unsigned char>& record) {
    if (!record.empty() && record.front() != Handshake) return 0;
    if (record.size() < HeaderSize) return HeaderSize;
    const std::size_t length = std::size_t{record[3]} << 8U | record[4];
    if (length == 0 || length > LargestRecord) return 0;
    if (record.size() > HeaderSize && record[HeaderSize] != ClientHello) return 0;
    return HeaderSize + length;
}

}  // namespace

net::awaitable<std::optional<std::vector<unsigned char>>> ReadFirstRecord(boost::beast::tcp_stream& tcp) {
    std::vector<unsigned char> record;
    for (std::size_t whole = HeaderSize; record.size() < whole; whole = WholeSize(record)) {
        const std::size_t had = record.size();
        const std::size_t piece = std::min(whole - had, ReadPiece);
        // Exactly what this read may bring, and no more: a vector left to grow would double.
        record.reserve(had + piece);
        record.resize(had + piece);
        const auto [error, count] = co_await tcp.async_read_some(net::buffer(record.data() + had, piece), Await);
        if (error) co_return std::nullopt;
        record.resize(had + count);
    }
    if (WholeSize(record) == 0) co_return std::nullopt;
    co_return record;
}

}  // namespace quillon
