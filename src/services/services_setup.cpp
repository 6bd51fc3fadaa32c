/*
 * Turns the store path and the programs' options into the set-up that SocialManager is configured
 * with, and reads optional remote settings into the engine. Default places are derived from the
 * folder holding the store, so an in-memory store gets no default files or folders.
 */
#include "services/services_setup.h"

#include <filesystem>
#include <system_error>

#include "engine/engine.h"

namespace pf {

namespace fs = std::filesystem;

namespace {
bool inMemory(const std::string& storePath) { return storePath.empty() || storePath == ":memory:"; }

// A store at saves/game.db and the name "cloud" give saves/cloud; a bare game.db has an empty
// parent, so the result is relative to the working directory.
std::string beside(const std::string& storePath, const std::string& name) {
  return (fs::path(storePath).parent_path() / name).string();
}
}  // namespace

ServicesSetup servicesFor(const std::string& storePath, const std::string& services,
                          const std::string& cloudDir) {
  ServicesSetup s;
  if (services.rfind("http://", 0) == 0 || services.rfind("https://", 0) == 0) s.server = services;
  // The account on a server, whether given here or chosen later on the settings panel.
  if (!inMemory(storePath)) s.accountFile = beside(storePath, "services-account.json");
  // The first match wins, so a server URL is tested before the option is taken as a file name.
  s.platform = !s.server.empty()     ? std::string(":memory:")
               : !services.empty()   ? services
               : inMemory(storePath) ? std::string(":memory:")
                                     : beside(storePath, "services.sqlite");
  // While this is false, a folder stored from the settings panel replaces cloudDir.
  s.cloudDirChosen = !cloudDir.empty();
  if (!cloudDir.empty()) {
    s.cloudDir = cloudDir;
  } else if (!inMemory(storePath)) {
    s.cloudDir = beside(storePath, "cloud");
    std::error_code ec;
    fs::create_directories(s.cloudDir, ec);  // a folder that cannot be made reads as Error later
  }
  return s;
}

void loadRemoteSettings(Engine& e, const std::string& storePath) {
  if (inMemory(storePath)) return;
  const std::string path = beside(storePath, "remote-settings.json");
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    e.log.line("RemoteSettings: no " + path + ", no update notice");
    return;
  }
  if (!e.remote.loadFile(path)) e.log.line("RemoteSettings: " + path + " cannot be read, ignored");
}

}  // namespace pf
