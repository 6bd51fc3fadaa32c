/*
 * Picks the player's language, loads its JSON file into one shared set of texts and words the
 * notice about whatever went wrong. The first call of instance() settles the wanted code from the
 * store or the system, then LangLoad tries that file and, if it fails, the other language's. Each
 * failed or incomplete file leaves an entry in issues_, and a refused store leaves its reason in
 * unsaved_; problem() later turns both into text. Changing the language takes two steps: choose()
 * only records the code, and the texts change with the next LangLoad.
 */
#include "state/lang_manager.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "engine/engine.h"
#include "state/lang_fields.h"
#include "state/lang_shape.h"

namespace pf {

namespace {
std::unique_ptr<LangManager> g_lang;

// Any code except ru_RU falls back to ru_RU, so a stored code with no file of its own still leads
// to a real second try.
const char* otherLanguage(const std::string& code) { return code == "ru_RU" ? "en_US" : "ru_RU"; }

std::string fileOf(const std::string& code) { return "Language/" + code + ".json"; }

// The notice's own words come from the language shown; when no file could give them (neither
// file readable, or the one shown lacks them) these plain ones stand in.
const std::string& orBuiltIn(const std::string& text, const std::string& builtIn) {
  return text.empty() ? builtIn : text;
}

// A file that names more places than a notice can hold shows the first ones and how many more.
std::string listed(const std::vector<std::string>& places) {
  constexpr std::size_t kShown = 8;
  std::string out;
  for (std::size_t i = 0; i < places.size() && i < kShown; ++i)
    out += (out.empty() ? "" : ", ") + places[i];
  // With 11 places, the first eight are listed and " (+3)" follows.
  if (places.size() > kShown) out += " (+" + std::to_string(places.size() - kShown) + ")";
  return out;
}
}  // namespace

LangManager& LangManager::instance() {
  if (!g_lang) {
    // g_lang is still empty while the constructor runs, so nothing called from there may use
    // instance() or L(): it would start constructing a second manager.
    g_lang.reset(new LangManager());
    Engine::instance().log.line("LangSystem ACTIVE: " + g_lang->wanted_);
  }
  return *g_lang;
}

void LangManager::destroy() { g_lang.reset(); }

LangManager::LangManager() {
  auto& e = Engine::instance();
  if (auto stored = e.store.get("Language")) {
    wanted_ = *stored;
  } else {
    auto sys = e.system.language();
    // The guess goes through choose(), so it is stored and later starts take the branch above,
    // whatever the system language is then.
    choose(sys == "ru" || sys == "uk" || sys == "be" ? "ru_RU" : "en_US");
  }
  LangLoad();
}

bool LangManager::choose(const std::string& code) {
  auto& e = Engine::instance();
  // Set before the store is tried, so a refusal still leaves the choice in force for this session.
  wanted_ = code;
  if (e.store.set("Language", code)) {
    unsaved_.clear();
    return true;
  }
  unsaved_ = e.store.writeStatus().detail;
  if (unsaved_.empty()) unsaved_ = e.store.error();
  e.log.line("LangSystem ERROR: the language choice " + code + " could not be stored (" + unsaved_ +
             "); it holds for this session");
  return false;
}

// Works on local copies and replaces json, lng and code_ only at the end, so a false return leaves
// them as they were and adds one issue.
bool LangManager::loadCode(const std::string& code) {
  auto& log = Engine::instance().log;
  auto text = Engine::instance().data.read(fileOf(code));
  if (!text) {
    issues_.push_back({FileIssue::Kind::Missing, code, {}});
    log.line("LangSystem ERROR: the language file " + fileOf(code) + " is missing");
    return false;
  }
  // Every game (and every runner script, test and fuzz input) loads the same two files: a text
  // read before is copied, not parsed and checked again.
  struct Read {
    std::string text;
    Lang lang;
    std::vector<std::string> places;
  };
  // One slot per language file, overwritten in turn. The match is on the whole text, so an edited
  // file is parsed anew; unused slots hold an empty text and are skipped.
  static Read reads[2];
  static std::size_t nextRead = 0;
  Lang fresh;
  std::vector<std::string> places;
  if (auto known = std::find_if(std::begin(reads), std::end(reads),
                                [&](const Read& r) { return !r.text.empty() && r.text == *text; });
      known != std::end(reads)) {
    fresh = known->lang;
    places = known->places;
  } else {
    std::string err;
    std::vector<std::string> wrong;
    if (!fields::fromJson(*text, fresh, &err, &wrong)) {
      issues_.push_back({FileIssue::Kind::Unreadable, code, err});
      log.line("LangSystem ERROR: the language file " + fileOf(code) + " cannot be read (" + err +
               ")");
      return false;
    }
    places = languageShapeIssues(*text, fresh, wrong);
    reads[nextRead] = {*text, fresh, places};
    nextRead = (nextRead + 1) % std::size(reads);
  }
  // A file that holds none of the game's texts is no better than a missing one.
  std::size_t absent = 0;
  // Counts the top-level fields of Lang whose exact name is among the places; a place with a
  // longer name does not count. Only when the count reaches the table's size is the file refused.
  std::apply(
      [&](const auto&... f) {
        ((absent += std::find(places.begin(), places.end(), f.name) != places.end()), ...);
      },
      fields::Table<Lang>::fields);
  if (absent == std::tuple_size_v<decltype(fields::Table<Lang>::fields)>) {
    issues_.push_back({FileIssue::Kind::Unreadable, code, "no texts of the game"});
    log.line("LangSystem ERROR: the language file " + fileOf(code) + " holds no texts of the game");
    return false;
  }
  if (!places.empty()) {
    std::string all;
    for (auto& p : places) all += (all.empty() ? "" : ", ") + p;
    // The notice gets the shortened list, the log line below the full one.
    issues_.push_back({FileIssue::Kind::Incomplete, code, listed(places)});
    log.line("LangSystem ERROR: the language file " + fileOf(code) + " is incomplete: " + all);
  }
  json = std::move(*text);
  lng = std::move(fresh);
  code_ = code;
  return true;
}

void LangManager::LangLoad() {
  issues_.clear();
  instead_ = false;
  if (!loadCode(wanted_)) {
    if (loadCode(otherLanguage(wanted_))) {
      instead_ = true;
    } else {
      lng = Lang();  // blank texts, but every list at its created length
      code_ = wanted_;
    }
  }
  Engine::instance().log.line("LangSystem LOADED");
}

std::string LangManager::problem() const {
  const stringLanguageFileTexts& t = lng.LanguageFiles;
  static const std::string missing = "The language file {file} is missing.",
                           unreadable = "The language file {file} cannot be read ({why}).",
                           incomplete =
                               "The language file {file} is incomplete; these texts stay blank: "
                               "{fields}.",
                           instead = "Showing {language} instead.",
                           unsaved =
                               "The language choice could not be saved ({why}); it holds until "
                               "the game is closed.";
  std::string text;
  for (std::size_t n = 0; n < issues_.size(); ++n) {
    const FileIssue& i = issues_[n];
    std::string line;
    switch (i.kind) {
      case FileIssue::Kind::Missing:
        line = fillIn(orBuiltIn(t.Missing, missing), {{"file", fileOf(i.code)}});
        break;
      case FileIssue::Kind::Unreadable:
        line = fillIn(orBuiltIn(t.Unreadable, unreadable),
                      {{"file", fileOf(i.code)}, {"why", i.detail}});
        break;
      case FileIssue::Kind::Incomplete:
        line = fillIn(orBuiltIn(t.Incomplete, incomplete),
                      {{"file", fileOf(i.code)}, {"fields", i.detail}});
        break;
    }
    text += (text.empty() ? "" : "\n") + line;
    // Wanted ru_RU missing and en_US incomplete gives two lines: the first ends with the language
    // shown instead, the second names the blank texts.
    if (n == 0 && instead_) {  // the first is the file asked for; the rest the one shown
      const std::string& name = lng.Messages.Menu.LanguageName;
      text +=
          " " + fillIn(orBuiltIn(t.Instead, instead), {{"language", name.empty() ? code_ : name}});
    }
  }
  // LangLoad does not clear unsaved_, so this line stays until a later choose() is stored.
  if (!unsaved_.empty())
    text += (text.empty() ? "" : "\n") +
            fillIn(orBuiltIn(t.ChoiceNotSaved, unsaved), {{"why", unsaved_}});
  return text;
}

}  // namespace pf
