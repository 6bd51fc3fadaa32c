// Starts a build of the services server on a loopback port and learns the port it answers on
// from the first line it prints. The tests' ServerProcess and the load bench both start it so.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace pftest {

struct SpawnedServer {
  pid_t pid = -1;  // the child, to be stopped by the caller (-1: fork failed)
  int port = 0;    // 0: the program never said it was listening
};

// Runs `binary --listen 127.0.0.1:PORT ARGS...` (`port` 0 for a free one); its standard error
// is appended to `logPath`.
inline SpawnedServer spawnServer(const std::string& binary, const std::vector<std::string>& args,
                                 const std::string& logPath, int port) {
  SpawnedServer s;
  int out[2];
  if (pipe(out) != 0) return s;
  s.pid = fork();
  if (s.pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    FILE* err = std::fopen(logPath.c_str(), "ab");
    if (err) dup2(fileno(err), 2);
    std::vector<std::string> all = {binary, "--listen", "127.0.0.1:" + std::to_string(port)};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  std::string line;
  char c;
  while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
  close(out[0]);
  const auto colon = line.rfind(':');
  if (line.rfind("listening on", 0) == 0 && colon != std::string::npos)
    s.port = std::atoi(line.c_str() + colon + 1);
  return s;
}

}  // namespace pftest
