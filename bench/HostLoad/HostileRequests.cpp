#include <iostream>

#include "bench/HostLoad/KernelFigures.h"
#include "bench/HostLoad/RawConnection.h"
#include "bench/HostLoad/Scenarios.h"

namespace quillon::load {
namespace {

constexpr std::size_t MiB = std::size_t{1} << 20U;

/// How long a request waits for its answer: time for a host that waits out its deadline, and a little more.
Clock::time_point AnswerDue(const Target& target) {
    return Clock::now() + target.deadline + std::chrono::seconds(5);
}

struct Answer {
    std::optional<int> status;
    double seconds = 0;

    std::string Text() const { return fmt::format("status {} after {:.3f} s", StatusText(status), seconds); }
};

Answer Ask(const Target& target, std::string_view request) {
    RawConnection connection(target);
    const auto start = Clock::now();
    const auto due = AnswerDue(target);
    connection.SendUnlessAnswered(request, due);
    const auto status = StatusOf(connection.ReceiveHead(due));
    return {.status = status, .seconds = MillisecondsSince(start) / 1000};
}

constexpr int LinesInBlock = 64;

/// Header lines of 1 KiB each, numbered from `first`.
std::string HeaderLines(int first) {
    constexpr std::size_t Line = 1024;
    std::string lines;
    for (int i = first; i < first + LinesInBlock; ++i) {
        std::string line = fmt::format("X-Filler-{:06}: ", i);
        line.resize(Line - 2, 'f');
        lines += line + "\r\n";
    }
    return lines;
}

void HugeHead(const Target& target) {
    constexpr int Lines = 64 * 1024;
    const Memory before = Memory::Of(target.process);
    RawConnection connection(target);
    const auto start = Clock::now();
    const auto due = AnswerDue(target);
    bool whole = connection.SendUnlessAnswered(fmt::format("GET /ping HTTP/1.1\r\nHost: {}\r\n", target.host), due);
    for (int line = 0; whole && line < Lines; line += LinesInBlock) {
        whole = connection.SendUnlessAnswered(HeaderLines(line), due);
    }
    whole = whole && connection.SendUnlessAnswered("\r\n", due);
    const Answer answer{.status = StatusOf(connection.ReceiveHead(due)), .seconds = MillisecondsSince(start) / 1000};
    const Memory after = Memory::Of(target.process);
    std::cout << fmt::format(
        "a head of 64 MiB in lines of 1 KiB: {}; {:.2f} MiB sent before the host answered or hung up{}\n"
        "    host before: {}; after: {}; up {:.1f} MiB, at the peak {:.1f} MiB\n",
        answer.Text(), static_cast<double>(connection.Sent()) / MiB, whole ? " (all of it)" : "", before.Text(),
        after.Text(), after.resident - before.resident, after.peak - before.peak);
}

/// A sign-in's head, with a Content-Length header for each of `lengths`.
std::string LoginHead(const Target& target, std::initializer_list<std::string_view> lengths) {
    std::string head =
        fmt::format("POST /api/Login HTTP/1.1\r\nHost: {}\r\nContent-Type: application/json\r\n", target.host);
    for (const auto length : lengths) head += fmt::format("Content-Length: {}\r\n", length);
    return head + "\r\n";
}

/// Requests whose head or a line of whose body says where the body ends in a way that a proxy in front could read
/// otherwise, or that a careful host would wait on.
void BadFraming(const Target& target) {
    const std::string host = fmt::format("Host: {}\r\n", target.host);
    const std::string chunked = "POST /api/GetTime HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n";
    const std::pair<std::string_view, std::string> cases[] = {
        {"GET with Transfer-Encoding: gzip", "GET /ping HTTP/1.1\r\n" + host + "Transfer-Encoding: gzip\r\n\r\n"},
        {"HEAD with Transfer-Encoding: gzip beside a length",
         "HEAD /ping HTTP/1.1\r\n" + host + "Transfer-Encoding: gzip\r\nContent-Length: 2\r\n\r\n{}"},
        {"GET with a body of 100,000 bytes, 1,000 of them sent",
         "GET /ping HTTP/1.1\r\n" + host + "Content-Length: 100000\r\n\r\n" + std::string(1000, 'b')},
        {"POST with Transfer-Encoding: gzip, chunked",
         "POST /api/GetTime HTTP/1.1\r\n" + host + "Transfer-Encoding: gzip, chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"},
        {"a chunk's lines ending in a bare LF", chunked + "2\n{}\n0\n\n"},
        {"a trailer line ending in a bare LF", chunked + "2\r\n{}\r\n0\r\nX-Sum: 1\n\n"},
    };
    for (const auto& [name, request] : cases) std::cout << fmt::format("{}: {}\n", name, Ask(target, request).Text());
}

/// A sign-in that a chunked body's trailer carries, whose head has no ticket or a forged one, beside the same ticket in
/// the head: a host that took the trailer's fields for the head's would answer all three alike.
void Trailers(const Target& target) {
    const Player player = SignIn(*Connect(target), "load-trailer");
    const std::string bearer = fmt::format("Authorization: Bearer {}\r\n", player.ticket);
    const auto call = [&](std::string_view head, std::string_view trailer) {
        return fmt::format(
            "POST /api/GetTime HTTP/1.1\r\nHost: {}\r\nContent-Type: application/json\r\n"
            "Transfer-Encoding: chunked\r\n{}\r\n2\r\n{{}}\r\n0\r\n{}\r\n",
            target.host, head, trailer);
    };
    const std::pair<std::string_view, std::string> cases[] = {
        {"a call signed in by its head", call(bearer, "")},
        {"a call whose sign-in comes only in its trailer", call("", bearer)},
        {"a call with a forged ticket in its head and a good one in its trailer",
         call("Authorization: Bearer forged\r\n", bearer)},
    };
    for (const auto& [name, request] : cases) std::cout << fmt::format("{}: {}\n", name, Ask(target, request).Text());
}

}  // namespace

void HostileRequests(const Target& target) {
    HugeHead(target);

    const std::string body = R"({"titleId": "A11CE", "customId": "load-hostile", "createAccount": true})";
    const std::string length = std::to_string(body.size());
    const std::string longer = std::to_string(body.size() + 10);
    std::cout << fmt::format("two lengths, {} and {}, and a body of the first: {}\n", length, longer,
                             Ask(target, LoginHead(target, {length, longer}) + body).Text());
    std::cout << fmt::format(
        "a header line with no colon: {}\n",
        Ask(target, fmt::format("GET /ping HTTP/1.1\r\nHost: {}\r\nX-No-Colon\r\n\r\n", target.host)).Text());
    for (const std::string_view declared : {"9437184", "-1", "100000000000000000000000"}) {
        std::cout << fmt::format("a body of {} bytes declared and never sent: {}\n", declared,
                                 Ask(target, LoginHead(target, {declared})).Text());
    }
    BadFraming(target);
    Trailers(target);
}

}  // namespace quillon::load
