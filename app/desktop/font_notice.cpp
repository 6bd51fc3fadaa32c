#include "desktop/font_notice.h"

#include "engine/engine.h"
#include "engine/fields.h"
#include "render/font_finder.h"
#include "state/fill_in.h"
#include "state/lang_fields.h"
#include "state/lang_manager.h"

namespace pfapp {
namespace {

// The English file's notice alone: the only letters the built-in fallback font can draw.
struct EnglishNotice {
  pf::stringDesktopTexts DesktopTexts;
};

}  // namespace
}  // namespace pfapp

PF_RECORD(pfapp::EnglishNotice, PF_FIELD(pfapp::EnglishNotice, DesktopTexts));

namespace pfapp {

std::string fontNotice() {
  if (!textFonts().regular.empty()) return {};
  static const std::string notice = [] {
    // chosen: without a font the window draws with its built-in Latin-only one, so a Russian
    // player gets the English words (and the command, which reads the same in any language).
    pf::stringDesktopTexts t = pf::L().DesktopTexts;
    if (pf::LangManager::instance().code() != "en_US")
      if (auto text = pf::Engine::instance().data.read("Language/en_US.json")) {
        EnglishNotice en;
        if (pf::fields::fromJson(*text, en) && !en.DesktopTexts.NoFont.empty()) t = en.DesktopTexts;
      }
    return t.NoFont + "\n" + pf::fillIn(t.NoFontHow, {{"package", kTextFontPackage}});
  }();
  return notice;
}

}  // namespace pfapp
