/*
 * Reads the server's JSON configuration on top of the values already in a Config. loadConfig()
 * reads the file and hands its text to parseConfig(), which overwrites just the settings that are
 * present, of the right type and in range. A bad setting is passed over silently; only unreadable,
 * oversized or non-object input fails, and then the Config is left untouched.
 */
#include "config.h"

#include <fstream>
#include <sstream>

#include "engine/json.h"

namespace pfs {

namespace {
// Zero is accepted here, unlike in readWhole, which requires a positive number.
void readReal(simdjson::dom::object o, const char* key, double& out) {
  double v;
  if (o[key].get_double().get(v) == simdjson::SUCCESS && v >= 0) out = v;
}
void readWhole(simdjson::dom::object o, const char* key, std::int64_t& out) {
  std::int64_t v;
  if (o[key].get_int64().get(v) == simdjson::SUCCESS && v > 0) out = v;
}
}  // namespace

bool parseConfig(const std::string& text, Config& out, std::string& problem) {
  auto doc = pf::parseJson(text);
  simdjson::dom::object root;
  if (!doc.ok || doc.root.get_object().get(root) != simdjson::SUCCESS) {
    problem = doc.ok ? "not a JSON object" : doc.error;
    return false;
  }
  simdjson::dom::object o;
  if (root["remoteSettings"].get_object().get(o) == simdjson::SUCCESS) {
    // Entries add to or replace those already in the map; a value that readString refuses is
    // skipped.
    for (auto kv : o) {
      std::string v;
      if (pf::readString(kv.value, v)) out.remoteSettings[std::string(kv.key)] = v;
    }
  }
  if (root["limits"].get_object().get(o) == simdjson::SUCCESS) {
    readReal(o, "addressPerSecond", out.limits.addressPerSecond);
    readReal(o, "addressBurst", out.limits.addressBurst);
    readReal(o, "playerPerSecond", out.limits.playerPerSecond);
    readReal(o, "playerBurst", out.limits.playerBurst);
  }
  if (root["plausibility"].get_object().get(o) == simdjson::SUCCESS) {
    readWhole(o, "moneyPerDay", out.plausibility.moneyPerDay);
    readWhole(o, "fansPerDay", out.plausibility.fansPerDay);
  }
  std::int64_t n;
  // At most 86400 seconds, one day, which also makes the cast to int lossless.
  if (root["linkCodeSeconds"].get_int64().get(n) == simdjson::SUCCESS && n > 0 && n <= 86400)
    out.linkCodeSeconds = static_cast<int>(n);
  bool b;
  if (root["trustForwardedFor"].get_bool().get(b) == simdjson::SUCCESS) out.trustForwardedFor = b;
  std::string_view s;
  if (root["allowOrigin"].get_string().get(s) == simdjson::SUCCESS) out.allowOrigin = s;
  return true;
}

bool loadConfig(const std::string& path, Config& out, std::string& problem) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    problem = "cannot open " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The limit is 1048576 bytes; a file of exactly that size still passes.
  if (text.str().size() > (1u << 20)) {
    problem = path + " is larger than a configuration can be";
    return false;
  }
  return parseConfig(text.str(), out, problem);
}

}  // namespace pfs
