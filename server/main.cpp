// pixelforge-server: the game's online services over HTTP (see api.h for the calls).
//
//   pixelforge-server [--listen HOST:PORT] [--db FILE|postgresql://...] [--config FILE]
//                     [--threads N] [--quiet]
//
// Port 0 takes a free port; the first line on standard output says which ("listening on
// http://127.0.0.1:PORT"). SIGTERM or SIGINT stops it after the requests under way.
#include <httplib.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "api.h"

namespace {

void usage() {
  std::fputs(
      "usage: pixelforge-server [--listen HOST:PORT] [--db FILE|postgresql://...]\n"
      "                         [--config FILE] [--threads N] [--quiet]\n",
      stderr);
}

pfs::Request toRequest(const httplib::Request& in) {
  pfs::Request r;
  r.method = in.method;
  r.path = in.path;
  for (const auto& [k, v] : in.params) r.query[k] = v;
  r.authorization = in.get_header_value("Authorization");
  r.ifMatch = in.get_header_value("If-Match");
  r.forwardedFor = in.get_header_value("X-Forwarded-For");
  r.origin = in.get_header_value("Origin");
  r.address = in.remote_addr;
  r.body = in.body;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  std::string listen = "127.0.0.1:8720", dbWhere = "pixelforge-server.sqlite", configPath;
  int threads = 64;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--listen")
      listen = value();
    else if (a == "--db")
      dbWhere = value();
    else if (a == "--config")
      configPath = value();
    else if (a == "--threads")
      threads = std::max(1, std::atoi(value().c_str()));
    else if (a == "--quiet")
      quiet = true;
    else {
      usage();
      return 2;
    }
  }
  const auto colon = listen.rfind(':');
  if (colon == std::string::npos) {
    usage();
    return 2;
  }
  const std::string host = listen.substr(0, colon);
  const int port = std::atoi(listen.c_str() + colon + 1);

  pfs::Config config;
  std::string why;
  if (!configPath.empty() && !pfs::loadConfig(configPath, config, why)) {
    std::fprintf(stderr, "pixelforge-server: %s\n", why.c_str());
    return 1;
  }
  auto db = pfs::openDb(dbWhere, why);
  if (!db) {
    // The database's own message may quote its URL, password and all: say only which kind.
    std::fprintf(stderr, "pixelforge-server: the %s database cannot be opened\n",
                 dbWhere.rfind("postgres", 0) == 0 ? "PostgreSQL" : "SQLite");
    if (dbWhere.rfind("postgres", 0) != 0) std::fprintf(stderr, "  %s\n", why.c_str());
    return 1;
  }
  pfs::Api api(*db, config);

  // Signals are taken by a thread of their own, which stops the server cleanly.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  httplib::Server http;
  http.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  http.set_payload_max_length(pfs::Api::maxBody() + 1);
  http.set_read_timeout(10);
  http.set_write_timeout(10);
  http.set_keep_alive_timeout(5);
  // Small answers go out at once, not after the peer's delayed acknowledgement (40 ms).
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(10000);
  auto serve = [&](const httplib::Request& in, httplib::Response& out) {
    const auto start = std::chrono::steady_clock::now();
    const pfs::Request r = toRequest(in);
    pfs::Response x = api.handle(r);
    out.status = x.status;
    for (const auto& [k, v] : x.headers) out.set_header(k, v);
    if (!x.body.empty()) out.set_content(std::move(x.body), x.contentType.c_str());
    if (!quiet) {
      // The access log names the route, never the path, query, headers or body: those may
      // hold a secret or a link code.
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      std::fprintf(stderr, "%s %s %d %.1fms %s\n", r.method.c_str(), pfs::Api::routeOf(r).c_str(),
                   x.status, ms, r.address.c_str());
    }
  };
  for (const char* pattern : {R"(/.*)"}) {
    http.Get(pattern, serve);
    http.Post(pattern, serve);
    http.Put(pattern, serve);
    http.Delete(pattern, serve);
    http.Options(pattern, serve);
  }

  const int bound =
      port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
  if (bound < 0) {
    std::fprintf(stderr, "pixelforge-server: cannot listen on %s\n", listen.c_str());
    return 1;
  }
  std::printf("listening on http://%s:%d (%s)\n", host.c_str(), bound, db->engine());
  std::fflush(stdout);

  std::thread stopper([&] {
    int sig = 0;
    sigwait(&stopSignals, &sig);
    http.stop();
  });
  stopper.detach();
  const bool ok = http.listen_after_bind();
  return ok ? 0 : 1;
}
