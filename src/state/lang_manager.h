// Loads the language file of the chosen language and holds its texts for everyone.
#pragma once

#include <string>
#include <vector>

#include "state/fill_in.h"
#include "state/lang.h"

namespace pf {

class LangManager {
 public:
  static LangManager& instance();  // created on first use
  static void destroy();           // with the engine: the next use creates it anew

  // Reads "Language/<code>.json" for the chosen code. A file that is missing or does not parse
  // is reported in the log and through problem(), and the other language is loaded instead; a
  // file that parses but lacks texts, holds values of the wrong kind or lists shorter than the
  // game uses is kept for what it holds, and those places are named the same way.
  void LangLoad();
  // Stores `code` as the player's language. When the store refuses, the choice holds for this
  // session only, the player is told (problem) and false is returned.
  bool choose(const std::string& code);
  const std::string& wanted() const { return wanted_; }  // the language asked for
  const std::string& code() const { return code_; }      // the language whose file is loaded
  // What the start menu tells, in the loaded language; empty when all went well.
  std::string problem() const;

  std::string json;  // the text of the last loaded file
  Lang lng;

 private:
  LangManager();
  struct FileIssue {
    enum class Kind { Missing, Unreadable, Incomplete } kind;
    std::string code;
    std::string detail;  // the reader's words, or the places the file got wrong
  };
  bool loadCode(const std::string& code);
  std::string code_;
  std::string wanted_;
  std::vector<FileIssue> issues_;  // of the last LangLoad
  bool instead_ = false;           // the other language's file is shown
  std::string unsaved_;            // why the language choice could not be stored, or empty
};

// The texts of the current language.
inline const Lang& L() { return LangManager::instance().lng; }

}  // namespace pf
