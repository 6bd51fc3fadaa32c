// The tutorials: a card over the dimmed screen with the current group's title and page, the
// start tutorial's avatar choice and name field, and the "next" control.
#include "ui/tutors.h"
#include "views/views.h"

namespace pfapp {

namespace {

// Takes the same k as drawTutorial's loop; any value but 0 or 1 gives ListStudio. The pointer
// leads into the tutorials object itself, so no list is copied.
const std::vector<pf::ObjTutor>* groups(pf::Tutors& t, int k) {
  return k == 0 ? &t.ListGameStart : k == 1 ? &t.ListCreat : &t.ListStudio;
}

}  // namespace

// Draws a card for each visible entry of TutorArray. The index k picks the flag, title, page
// groups and next button together, so their orders must agree. Each element cuts its strip from
// what is left of `in`, so the order of the cuts decides the layout.
void drawTutorial() {
  auto* t = pf::Tutors::get();
  if (!t) return;
  for (int k = 0; k < 3; ++k) {
    if (!t->TutorArray[static_cast<std::size_t>(k)].visible()) continue;
    dim();
    const Rect s = screenRect();
    // A 360 dp wide screen gives a card of 360 - 32 = 328 dp; from 432 dp up it stays at 400.
    Rect box = s.centered(std::min(s.w - dp(32), dp(400)), std::min(s.h - dp(120), dp(520)));
    card(box, palette::kPaper);
    Rect in = box.inset(dp(18));
    const pf::ui::Text& title = k == 0 ? t->StageTE : k == 1 ? t->CreatStageTE : t->StudioStageTE;
    text(title, in.cutTop(dp(34), dp(8)), TextOpts{22.0f, palette::kInk, 1, 1, true});
    // Cut before the page's content, so that a long text cannot push the button off its place.
    Rect next = in.cutBottom(dp(52), dp(10));
    if (k == 2 && t->AvatarplayerStudio.visible()) {
      // The studio's tutorial talks to the player: their face and name head every page.
      Rect who = in.cutTop(dp(56), dp(10));
      image(t->AvatarplayerStudio, who.cutLeft(dp(56), dp(10)));
      text(t->NamePlayerStudio, who, TextOpts{18.0f, palette::kInk, 0, 1, true});
    }
    for (const auto& g : *groups(*t, k)) {
      if (!g.GlavObj.visible()) continue;
      // Panels and Texts pair up by index; stopping at the shorter list keeps both in range.
      for (std::size_t j = 0; j < g.Panels.size() && j < g.Texts.size(); ++j)
        if (g.Panels[j].visible()) {
          const float h = textHeight(g.Texts[j].text, in.w, TextOpts{kBodyDp, palette::kInk});
          text(g.Texts[j], in.cutTop(h + dp(6), dp(8)), TextOpts{kBodyDp, palette::kInk});
        }
    }
    if (k == 0) {
      // The avatar choice: a grid of the buttons that are showing.
      int shown = 0;
      for (const auto& b : t->avatarButtons) shown += b.visible() ? 1 : 0;
      if (shown > 0) {
        const int cols = 3;
        // With 364 dp inside, a third is (364 - 20) / 3, about 114 dp, so the 84 dp cap holds;
        // below 272 dp the cells shrink.
        const float cell = std::min(dp(84), (in.w - dp(10) * (cols - 1)) / cols);
        int i = 0;
        Rect row;
        for (std::size_t a = 0; a < t->avatarButtons.size(); ++a) {
          if (!t->avatarButtons[a].visible()) continue;
          // `i` counts only the showing buttons, so hidden ones leave no gap: the fourth shown (i
          // = 3) opens a second row.
          if (i % cols == 0)
            row = in.cutTop(cell, dp(10)).centered(cell * cols + dp(10) * (cols - 1), cell);
          Rect c = row.column(i % cols, cols, dp(10));
          button(t->avatarButtons[a], c,
                 ButtonOpts{palette::kAccent, palette::kWhite, 14, 15, nullptr, " "});
          if (a < t->Avatar.size()) image(t->Avatar[a], c.inset(dp(8)));
          ++i;
        }
      }
      if (t->StartAvatar.visible())
        image(t->StartAvatar, in.cutTop(dp(72), dp(8)).centered(dp(72), dp(72)));
      if (t->nameField.visible())
        inputField(t->nameField, in.cutTop(dp(46), dp(8)), FieldOpts{17, "…"});
    } else if (k == 2 && t->studioNameField.visible()) {
      inputField(t->studioNameField, in.cutTop(dp(46), dp(8)), FieldOpts{17, "…"});
    }
    button(t->nextButtons[static_cast<std::size_t>(k)], next,
           ButtonOpts{palette::kAccent, palette::kWhite, 12, 17, "▶", " "});
  }
}

}  // namespace pfapp
