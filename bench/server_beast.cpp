// The services API behind Boost.Beast instead of the server's HTTP library, for the load
// benchmark's comparison of the two (bench/server_load --server this). Not a product: the same
// Api, a thread per connection, keep-alive, the same body limit. Takes --listen, --db, --config.
#include <signal.h>

// Boost 1.74's asio uses std::exchange without including <utility> under C++20.
#include <utility>
// clang-format off
#include <boost/asio/ip/tcp.hpp>
// clang-format on
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cstdio>
#include <string>
#include <thread>

#include "api.h"

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using tcp = boost::asio::ip::tcp;

// Splits the target at the first '?' and the query at each '&': "/a?x=1&y" gives the path "/a", x
// as "1" and y as an empty string. A repeated key keeps its last value.
pfs::Request toRequest(const http::request<http::string_body>& in, const std::string& peer) {
  pfs::Request r;
  r.method = std::string(in.method_string());
  const std::string target(in.target());
  const auto q = target.find('?');
  r.path = target.substr(0, q);
  if (q != std::string::npos) {
    std::string query = target.substr(q + 1);
    std::size_t at = 0;
    // The bound is inclusive because amp falls back to query.size() on the last pair, which puts
    // at one past the end and stops the loop. For "x=1&y", at goes 0, 4, 6.
    while (at <= query.size()) {
      const auto amp = std::min(query.find('&', at), query.size());
      const std::string kv = query.substr(at, amp - at);
      const auto eq = kv.find('=');
      if (!kv.empty()) r.query[kv.substr(0, eq)] = eq == std::string::npos ? "" : kv.substr(eq + 1);
      at = amp + 1;
    }
  }
  auto header = [&](const char* name) {
    auto it = in.find(name);
    return it == in.end() ? std::string() : std::string(it->value());
  };
  r.authorization = header("Authorization");
  r.ifMatch = header("If-Match");
  r.forwardedFor = header("X-Forwarded-For");
  r.origin = header("Origin");
  r.address = peer;
  r.body = in.body();
  return r;
}

// Runs on its own thread and owns the socket, while api is shared with every other session.
// Requests are answered one at a time until the client closes, an error occurs or keep-alive ends.
void session(tcp::socket socket, pfs::Api& api) {
  beast::error_code ec;
  socket.set_option(tcp::no_delay(true), ec);
  const std::string peer = socket.remote_endpoint(ec).address().to_string();
  // Outlives each request, since a read may take in bytes of the next one, which must still be
  // there for the next parser.
  beast::flat_buffer buffer;
  for (;;) {
    http::request_parser<http::string_body> parser;
    // One byte above the limit, so a body of maxBody() + 1 bytes still reaches the Api; anything
    // longer gets the 413 below.
    parser.body_limit(pfs::Api::maxBody() + 1);
    http::read(socket, buffer, parser, ec);
    if (ec == http::error::body_limit) {
      http::response<http::string_body> tooLarge{http::status::payload_too_large, 11};
      tooLarge.keep_alive(false);
      tooLarge.prepare_payload();
      http::write(socket, tooLarge, ec);
      // The rest of the oversized body is still unread and would be parsed as the next request, so
      // the connection cannot be reused.
      break;
    }
    if (ec) break;
    const auto& req = parser.get();
    pfs::Response x = api.handle(toRequest(req, peer));
    http::response<http::string_body> res{static_cast<http::status>(x.status), req.version()};
    for (const auto& [k, v] : x.headers) res.set(k, v);
    if (!x.body.empty()) res.set(http::field::content_type, x.contentType);
    res.body() = std::move(x.body);
    res.keep_alive(req.keep_alive());
    // Sets Content-Length from the body, so it has to follow the move into res.body().
    res.prepare_payload();
    http::write(socket, res, ec);
    if (ec || !res.keep_alive()) break;
  }
  socket.shutdown(tcp::socket::shutdown_send, ec);
}

}  // namespace

int main(int argc, char** argv) {
  std::string listen = "127.0.0.1:0", where = "pixelforge-server.sqlite", configPath;
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--listen")
      listen = argv[++i];
    else if (a == "--db")
      where = argv[++i];
    else if (a == "--config")
      configPath = argv[++i];
  }
  // Writing to a connection the client has closed would otherwise end the whole process by signal
  // instead of returning an error.
  signal(SIGPIPE, SIG_IGN);
  std::string why;
  auto db = pfs::openDb(where, why);
  if (!db) {
    std::fprintf(stderr, "server_beast: the database cannot be opened\n");
    return 1;
  }
  pfs::Config config;
  if (!configPath.empty() && !pfs::loadConfig(configPath, config, why)) {
    std::fprintf(stderr, "server_beast: %s\n", why.c_str());
    return 1;
  }
  pfs::Api api(*db, config);
  // The last colon separates the port, so "::1:8080" gives "::1" and 8080.
  const auto colon = listen.rfind(':');
  boost::asio::io_context io;
  beast::error_code ec;
  tcp::acceptor acceptor(io);
  const tcp::endpoint at(boost::asio::ip::make_address(listen.substr(0, colon)),
                         static_cast<unsigned short>(std::atoi(listen.c_str() + colon + 1)));
  acceptor.open(at.protocol(), ec);
  // Must precede bind; it lets a restarted server take the same port while old connections linger
  // in TIME_WAIT.
  acceptor.set_option(boost::asio::socket_base::reuse_address(true), ec);
  acceptor.bind(at, ec);
  if (!ec) acceptor.listen(boost::asio::socket_base::max_listen_connections, ec);
  if (ec) {
    std::fprintf(stderr, "server_beast: cannot listen on %s\n", listen.c_str());
    return 1;
  }
  // The port comes from the bound socket because --listen may ask for port 0, where the system
  // picks one.
  std::printf("listening on http://%s:%d (%s)\n", listen.substr(0, colon).c_str(),
              acceptor.local_endpoint().port(), db->engine());
  // Output to a pipe is block-buffered, so without the flush a parent process would not see the
  // line.
  std::fflush(stdout);
  // Never exits, which keeps io, api and the database alive for the detached threads that use
  // them.
  for (;;) {
    tcp::socket socket(io);
    acceptor.accept(socket, ec);
    if (ec) continue;
    std::thread(session, std::move(socket), std::ref(api)).detach();
  }
}
