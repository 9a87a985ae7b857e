#include "app/host/SocketServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include "app/host/BoundedServer.h"
#include "app/host/ConnectionThreads.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "services/backend/Protocol.h"

namespace quillon {
namespace {

using httplib::Request;
using httplib::Response;
using Routing = httplib::Server::HandlerResponse;

/// Routes are matched by a regular expression, whose stack grows with the path.
constexpr std::size_t LongestPath = 1024;
/// Connections served at once; each waits for its request on a thread of its own.
constexpr std::size_t MostConnections = 256;

/// Takes the port, or throws. The library's default would let a second host share the port unnoticed.
template <class Server>
int Bind(Server& server, const SocketServer::Options& options) {
    server.set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int port = options.port == 0 ? server.bind_to_any_port(options.address) : options.port;
    if (port < 0 || (options.port != 0 && !server.bind_to_port(options.address, port)) || !server.WidenListenQueue()) {
        throw std::runtime_error(fmt::format("Cannot listen on {} at port {}", options.address, options.port));
    }
    return port;
}

std::pair<std::unique_ptr<httplib::Server>, int> MakeServer(const SocketServer::Options& options) {
    if (options.certificate.empty()) {
        auto server = std::make_unique<BoundedServer<httplib::Server>>(options.deadline);
        const int port = Bind(*server, options);
        return {std::unique_ptr<httplib::Server>(std::move(server)), port};
    }
    auto server = std::make_unique<BoundedServer<httplib::SSLServer>>(options.deadline, options.certificate.c_str(),
                                                                      options.key.c_str());
    if (!server->is_valid()) {
        throw std::runtime_error(fmt::format("Cannot use the certificate {} with the key {}",
                                             options.certificate.string(), options.key.string()));
    }
    const int port = Bind(*server, options);
    return {std::unique_ptr<httplib::Server>(std::move(server)), port};
}

void Answer(const HttpHandler& handler, HttpMethod method, const Request& from, std::string body, Response& to) {
    HostRequest request{
        .method = method, .path = PercentDecode(Url{.target = from.target}.Path()), .body = std::move(body)};
    try {
        for (const auto& [name, value] : from.headers) request.headers.Set(name, value);
    } catch (const std::invalid_argument&) {
        to.status = 400;
        return;
    }
    HttpResponse response = handler(request);
    to.status = response.status;
    for (const auto& [name, value] : response.headers) to.set_header(name, value);
    to.body = std::move(response.body);
}

/// Deals with all that can be answered without reading a body.
Routing RouteHead(const HttpHandler& handler, const Request& request, Response& response) {
    // The library would cut any answer up by these, many times over if asked.
    const_cast<Request&>(request).ranges.clear();

    if (request.path.size() > LongestPath) {
        response.status = 414;
    } else if (request.method == "GET" || request.method == "HEAD") {
        Answer(handler, request.method == "GET" ? HttpMethod::Get : HttpMethod::Head, request, {}, response);
    } else if (request.method != "POST") {
        response.status = 405;
    } else if (request.has_header("Content-Encoding") || request.is_multipart_form_data()) {
        response.status = 415;
    } else {
        return Routing::Unhandled;
    }
    return Routing::Handled;
}

void RoutePost(const HttpHandler& handler, const Request& request, Response& response,
               const httplib::ContentReader& read) {
    // The library's own limit holds only for a body that declares its length.
    std::string body;
    bool fits = true;
    const bool whole = read([&](const char* bytes, std::size_t count) {
        fits = count <= LargestBackendRequest - body.size();
        if (fits) body.append(bytes, count);
        return fits;
    });
    if (!fits) response.status = 413;
    if (whole) Answer(handler, HttpMethod::Post, request, std::move(body), response);
}

}  // namespace

SocketServer::SocketServer(const Options& options, const HttpHandler& handler) {
    int port = 0;
    std::tie(server_, port) = MakeServer(options);
    server_->set_pre_routing_handler(std::bind_front(RouteHead, handler));
    server_->Post(".*", httplib::Server::HandlerWithContentReader(std::bind_front(RoutePost, handler)));
    server_->set_exception_handler([](const Request&, Response& response, const std::exception_ptr& error) {
        log::Exception(error);
        response.status = 500;
    });
    server_->set_payload_max_length(LargestBackendRequest);
    server_->new_task_queue = [] { return new ConnectionThreads(MostConnections); };
    server_->set_tcp_nodelay(true);
    const bool ipv6 = options.address.find(':') != std::string::npos;
    origin_ = Url{.secure = !options.certificate.empty(),
                  .host = ipv6 ? fmt::format("[{}]", options.address) : options.address,
                  .port = port}
                  .Origin();
}

SocketServer::~SocketServer() = default;

bool SocketServer::Run() {
    return server_->listen_after_bind();
}

void SocketServer::Stop() {
    server_->stop();
}

}  // namespace quillon
