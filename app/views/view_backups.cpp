// The settings' backups: the career as each month began and every set-aside copy, newest
// first, each with its restore button; and the question before a restore.
#include <algorithm>

#include "render/theme.h"
#include "services/start_menu.h"
#include "views/views.h"

namespace pfapp {

using namespace palette;

// Nothing is drawn when the panel is hidden or the area is under 40 dp tall. The title is cut from
// the top first, and what remains holds either the empty message or the list.
void drawBackups(pf::StartMenu& m, Rect area) {
  if (!m.backupsPanel.visible() || area.h < dp(40)) return;
  text(m.backupsTitle, area.cutTop(dp(24), dp(6)), {.sizeDp = 16, .color = kWhite, .bold = true});
  if (m.backupsEmpty.visible()) {
    text(m.backupsEmpty, area.cutTop(dp(40)), {.sizeDp = 13, .color = 0xC8CEE8FFu});
    return;
  }
  const TextOpts rowText{.sizeDp = 13, .color = kInk};
  const float rowH = dp(52);
  int rows = 0;
  // The scroll needs the full content height before a row is drawn, so visible rows are counted
  // first: three give 3 * (52 + 6) = 174 dp.
  for (int i = 0; i < pf::StartMenu::kBackupRows; ++i) rows += m.backupText[i].visible();
  static ClipScroll scroll;
  float y = scroll.begin("backups", area, rows * (rowH + dp(6)));
  for (int i = 0; i < pf::StartMenu::kBackupRows; ++i) {
    // A hidden slot is skipped before y advances, so the rows close up and match the counted
    // height.
    if (!m.backupText[i].visible()) continue;
    Rect row{area.x, y, area.w, rowH};
    y += rowH + dp(6);
    card(row, kPaper, 10, false);
    Rect in = row.inset(dp(8), dp(4));
    // The button takes its width first, so the text fills what is left, or the whole row without a
    // button.
    if (m.backupRestore[i].visible())
      button(m.backupRestore[i], in.cutRight(dp(128), dp(8)).centered(dp(128), dp(36)),
             {.fill = kAccentBlue, .textDp = 12, .glyph = "♻️"});
    text(m.backupText[i], in, {.sizeDp = rowText.sizeDp, .color = rowText.color, .valign = 1});
  }
  scroll.end();
}

void drawRestoreConfirm(pf::StartMenu& m, Rect s) {
  if (!m.restorePanel.visible()) return;
  dim();
  blockInput(false);
  Rect row = messageCard(s, 340, "♻️", 48, m.restoreText, 52);
  button(m.restoreYes, row.column(0, 2, dp(14)),
         {.fill = kAccent, .textDp = 13, .glyph = "✔️"});
  button(m.restoreNo, row.column(1, 2, dp(14)), {.fill = kGrey, .textDp = 20, .glyph = "✖️"});
}

}  // namespace pfapp
