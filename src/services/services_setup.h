// Where the online services' stand-ins live, from the programs' options: the services file and
// the cloud folder beside the store unless told otherwise, and the remote settings a player or a
// distributor may place there.
#pragma once

#include <string>

#include "services/social_manager.h"

namespace pf {

class Engine;

// `services`: FILE, ":memory:", "off", or empty for services.sqlite beside the store (":memory:"
// with an in-memory store); or a services server's http:// or https:// URL, whose account file
// then lives beside the store (in memory with an in-memory store). `cloudDir`: a folder, or empty
// for cloud/ beside the store (an in-memory slot with an in-memory store); the default folder is
// made when missing.
ServicesSetup servicesFor(const std::string& storePath, const std::string& services,
                          const std::string& cloudDir);

// Reads remote-settings.json beside the store into the engine's remote settings. A missing or
// broken file means no settings, with a log line.
void loadRemoteSettings(Engine& e, const std::string& storePath);

}  // namespace pf
