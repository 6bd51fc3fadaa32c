// The services server as the tests meet it: the real program started on a free loopback port,
// with a client for it, stopped (SIGTERM) when the test ends.
#pragma once

#include <httplib.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "spawn_server.h"

namespace pftest {

class ServerProcess {
 public:
  // `args`: the program's options after the listen address (--db, --config ...).
  // `port`: 0 for a free one, or the port of a server started again.
  explicit ServerProcess(std::vector<std::string> args, std::string logPath, int port = 0)
      : log_(logPath) {
    const SpawnedServer s = spawnServer(PF_SERVER_BINARY, args, logPath, port);
    pid_ = s.pid;
    port_ = s.port;
  }
  ~ServerProcess() { stop(SIGTERM); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void stop(int sig) {
    if (pid_ <= 0) return;
    kill(pid_, sig);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }
  int port() const { return port_; }
  bool running() const { return port_ > 0; }
  std::string log() const {
    std::ifstream in(log_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  httplib::Client client() const {
    httplib::Client c("127.0.0.1", port_);
    c.set_connection_timeout(5);
    c.set_read_timeout(10);
    return c;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string log_;
};

}  // namespace pftest
