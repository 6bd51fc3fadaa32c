// A PostgreSQL 15 of Debian's packages started for the tests in a temporary folder, on a free
// loopback port, and stopped when the test program ends. PostgreSQL refuses to run as root, and
// CI runs as root: there it runs as "nobody".
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace pftest {

class PostgresCluster {
 public:
  static constexpr const char* kBin = "/usr/lib/postgresql/15/bin";

  // The one cluster of this test program, started on first use; null (with the reason) when
  // this machine cannot run one.
  static PostgresCluster* shared(std::string& why) {
    static PostgresCluster cluster;
    why = cluster.problem_;
    return cluster.port_ > 0 ? &cluster : nullptr;
  }

  // A fresh database of its own for one test: its URL.
  std::string freshDatabase() {
    const std::string name = "t" + std::to_string(++databases_);
    run(std::string(kBin) + "/createdb -h 127.0.0.1 -p " + std::to_string(port_) + " -U pf " +
        name);
    return "postgresql://pf@127.0.0.1:" + std::to_string(port_) + "/" + name;
  }

  ~PostgresCluster() {
    if (port_ > 0)
      run(std::string(kBin) + "/pg_ctl -D " + dir_ + "/data -m immediate -w stop >/dev/null 2>&1");
    if (!dir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }

 private:
  PostgresCluster() {
    namespace fs = std::filesystem;
    if (!fs::exists(std::string(kBin) + "/initdb")) {
      problem_ = std::string("no PostgreSQL 15 at ") + kBin + " (apt-get install postgresql-15)";
      return;
    }
    char tmpl[] = "/tmp/pf-pg-XXXXXX";
    if (!mkdtemp(tmpl)) {
      problem_ = "no temporary folder";
      return;
    }
    dir_ = tmpl;
    if (geteuid() == 0) {
      if (std::system(("chown nobody:nogroup " + dir_).c_str()) != 0) {
        problem_ = "cannot hand " + dir_ + " to nobody";
        return;
      }
      as_ = "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
    }
    const int port = freePort();
    const std::string data = dir_ + "/data";
    if (run(std::string(kBin) + "/initdb -D " + data + " -U pf --auth=trust -E UTF8 --no-sync >" +
            dir_ + "/initdb.log 2>&1") != 0) {
      problem_ = "initdb failed (see " + dir_ + "/initdb.log)";
      return;
    }
    // fsync off: a test cluster's data need not outlive the machine.
    const std::string options =
        "-p " + std::to_string(port) + " -k " + dir_ +
        " -c listen_addresses=127.0.0.1 -c fsync=off -c max_connections=200";
    if (run(std::string(kBin) + "/pg_ctl -D " + data + " -o '" + options + "' -l " + dir_ +
            "/server.log -w -t 30 start >/dev/null 2>&1") != 0) {
      problem_ = "pg_ctl start failed (see " + dir_ + "/server.log)";
      return;
    }
    port_ = port;
  }

  int run(const std::string& command) { return std::system((as_ + command).c_str()); }

  static int freePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    return ntohs(a.sin_port);
  }

  std::string dir_, as_, problem_;
  int port_ = 0;
  int databases_ = 0;
};

}  // namespace pftest
