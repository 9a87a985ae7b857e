/*
 * Packs and unpacks gzip in memory with zlib. Each direction sets up a stream over the caller's
 * bytes, then one shared loop runs its zlib step and gathers the output by chunks until the stream
 * ends.
 */
#include "engine/net/Gzip.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

namespace quillon {
namespace {

// Adding 16 asks zlib for the gzip wrapper alone.
constexpr int GzipWindow = MAX_WBITS + 16;
constexpr int DefaultMemoryLevel = 8;
constexpr std::size_t ChunkBytes = std::size_t{64} * 1024;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// The stream points into the input, which must outlive it. zlib counts in uInt, so a larger size
// would be cut by the cast.
z_stream StreamOver(std::string_view input) {
    if (input.size() > std::numeric_limits<uInt>::max()) throw std::runtime_error("The data is too large for gzip");
    return {.next_in = reinterpret_cast<const Bytef*>(input.data()), .avail_in = static_cast<uInt>(input.size())};
}

/// Collects what `step` writes until it reports the end of the stream.
template <class Step>
std::string Drain(z_stream& stream, std::size_t maxBytes, Step step) {
    std::string output;
    std::vector<char> chunk(ChunkBytes);
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = ChunkBytes;
        status = step();
        // When cut-short input runs out, inflate returns Z_BUF_ERROR and sets no message.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw std::runtime_error(fmt::format("Bad gzip data: {}", stream.msg ? stream.msg : "it is cut short"));
        }
        const std::size_t written = ChunkBytes - stream.avail_out;
        // Earlier checks kept the output within maxBytes, so this cannot wrap: a limit of 100000
        // leaves 34464 after a chunk of 65536.
        if (written > maxBytes - output.size()) {
            throw std::runtime_error(fmt::format("The gzip data unpacks to more than {} bytes", maxBytes));
        }
        output.append(chunk.data(), written);
    }
    return output;
}

}  // namespace

std::string GzipPack(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindow, DefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const StreamEnd end(&stream, deflateEnd);
    return Drain(stream, std::numeric_limits<std::size_t>::max(), [&] { return deflate(&stream, Z_FINISH); });
}

std::string GzipUnpack(std::string_view packed, std::size_t maxBytes) {
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, GzipWindow) != Z_OK) throw std::bad_alloc();
    const StreamEnd end(&stream, inflateEnd);
    // The reset keeps the unread input and returns Z_OK, so the loop goes on, and maxBytes bounds
    // all members together.
    return Drain(stream, maxBytes, [&] {
        const int status = inflate(&stream, Z_NO_FLUSH);
        // A gzip file may be several, one after another.
        return status == Z_STREAM_END && stream.avail_in > 0 ? inflateReset(&stream) : status;
    });
}

}  // namespace quillon
