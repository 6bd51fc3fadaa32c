// Loads the language file of the chosen language and holds its texts for everyone.
#pragma once

#include <string>

#include "state/fill_in.h"
#include "state/lang.h"

namespace pf {

class LangManager {
 public:
  static LangManager& instance();  // created on first use
  static void destroy();           // with the engine: the next use creates it anew

  // Reads "Language/<code>.json" for the stored code. A file that is missing or does not parse
  // is reported in the log and through `problem`, and the other language is loaded instead.
  void LangLoad();
  const std::string& code() const { return code_; }
  const std::string& problem() const { return problem_; }  // empty when all went well

  std::string json;  // the text of the last loaded file
  Lang lng;

 private:
  LangManager();
  bool loadCode(const std::string& code, std::string& why);
  std::string code_;
  std::string problem_;
};

// The texts of the current language.
inline const Lang& L() { return LangManager::instance().lng; }

}  // namespace pf
