#include "state/lang_manager.h"

#include <memory>

#include "engine/engine.h"

namespace pf {

namespace {
std::unique_ptr<LangManager> g_lang;

const char* otherLanguage(const std::string& code) { return code == "ru_RU" ? "en_US" : "ru_RU"; }
}  // namespace

LangManager& LangManager::instance() {
  if (!g_lang) {
    g_lang.reset(new LangManager());
    auto& e = Engine::instance();
    e.log.line("LangSystem ACTIVE: " + e.store.get("Language").value_or(""));
  }
  return *g_lang;
}

void LangManager::destroy() { g_lang.reset(); }

LangManager::LangManager() {
  auto& e = Engine::instance();
  if (!e.store.has("Language")) {
    auto sys = e.system.language();
    e.store.set("Language", sys == "ru" || sys == "uk" || sys == "be" ? "ru_RU" : "en_US");
  }
  LangLoad();
}

bool LangManager::loadCode(const std::string& code, std::string& why) {
  auto& e = Engine::instance();
  auto text = e.data.read("Language/" + code + ".json");
  if (!text) {
    why = "the language file Language/" + code + ".json is missing";
    return false;
  }
  Lang fresh;
  std::string err;
  if (!fields::fromJson(*text, fresh, &err)) {
    why = "the language file Language/" + code + ".json cannot be read (" + err + ")";
    return false;
  }
  json = std::move(*text);
  lng = std::move(fresh);
  code_ = code;
  return true;
}

void LangManager::LangLoad() {
  auto& e = Engine::instance();
  std::string code = e.store.get("Language").value_or("en_US");
  problem_.clear();
  std::string why;
  if (!loadCode(code, why)) {
    problem_ = why;
    e.log.line("LangSystem ERROR: " + why);
    std::string other = otherLanguage(code), why2;
    if (loadCode(other, why2)) {
      problem_ += "; showing " + other + " instead";
    } else {
      e.log.line("LangSystem ERROR: " + why2);
      lng = Lang();  // blank texts, but every list at its created length
      code_ = code;
    }
  }
  e.log.line("LangSystem LOADED");
}

}  // namespace pf
