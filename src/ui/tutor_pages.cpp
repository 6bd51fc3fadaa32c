// The tutorials' pages come from the language file, one list of pages per group; the group
// titles too. The groups with an input (avatar, name, studio name) have no pages.
#include <vector>

#include "state/lang_manager.h"
#include "ui/tutors.h"

namespace pf {

namespace {

// The number of groups is the tutorial's own (the avatar, name and studio-name inputs sit in
// fixed groups); a language file with fewer groups leaves the rest without pages.
constexpr std::size_t kStartGroups = 6, kCreatGroups = 5, kStudioGroups = 5;

void fill(std::vector<ObjTutor>& out, const std::vector<stringTutorGroup>& pages,
          std::size_t groups) {
  out.clear();
  out.resize(groups);
  for (std::size_t g = 0; g < groups && g < pages.size(); ++g) {
    const Texts& texts = pages[g].Pages;
    out[g].Panels.resize(texts.size());
    out[g].Texts.resize(texts.size());
    for (std::size_t j = 0; j < texts.size(); ++j) out[g].Texts[j].text = texts[j];
  }
}

}  // namespace

void Tutors::buildPages() {
  const stringTutorPages& pages = L().TutorPages;
  fill(ListGameStart, pages.Start, kStartGroups);
  fill(ListCreat, pages.Creat, kCreatGroups);
  fill(ListStudio, pages.Studio, kStudioGroups);
}

}  // namespace pf
