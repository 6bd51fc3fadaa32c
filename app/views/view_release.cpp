// The end-of-development panel: the finished game's name and counts, who made it, a short
// description, and the release button that rates it and puts it on sale.
#include <algorithm>

#include "market/reliz_game_script.h"
#include "state/lang_manager.h"
#include "ui/menu_manager.h"
#include "views/view_market_parts.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;

// The language's name for the release step, which is also the button's caption.
std::string releaseCaption() {
  const auto& steps = pf::L().CreatTutorStage;
  return steps.size() > 4 ? steps[4] : std::string();
}

// A count under the work ball of its kind (0 technology, 1 design, 2 bugs), as the work panel
// pictures them.
void counter(const pf::ui::Text& value, int kind, std::uint32_t ink, Rect r) {
  ImDrawList* dl = drawList();
  dl->AddRectFilled(r.min(), r.max(), rgba(mix(ink, kPaper, 0.85f)), dp(14));
  dl->AddRect(r.min(), r.max(), rgba(mix(ink, kPaper, 0.45f)), dp(14), 0, std::max(1.0f, dp(1.5f)));
  Rect in = r.inset(dp(6), dp(6));
  const Rect ball = in.cutTop(in.h * 0.5f, dp(2));
  ballIcon(ball.center(), std::min(ball.h * 0.5f, dp(15)), kind);
  text(value, in,
       {.sizeDp = 22,
        .color = mix(ink, kInk, 0.35f),
        .align = 1,
        .valign = 1,
        .bold = true,
        .wrap = false});
}

}  // namespace

void drawReleasePanel(Rect sheet) {
  auto* releaseScript = pf::RelizGameScript::get();
  auto* menu = pf::MenuManager::get();
  if (!releaseScript || !menu || !menu->barPanels[pf::MenuManager::Creat].visible()) return;

  // The card takes what its content needs, under the top of the sheet.
  int faces = 0;
  for (const auto& w : releaseScript->WorkerCreat) faces += w.visible() ? 1 : 0;
  Rect area = sheet.inset(dp(12), dp(10));
  const float w = std::min(area.w, dp(430)), inner = w - dp(32);
  const TextOpts nameOpts{.sizeDp = 24, .color = kInk, .align = 1, .bold = true};
  const float nameH = std::min(dp(64), textHeight(releaseScript->GameName.text, inner, nameOpts));
  const float tileH = dp(92);
  const float cell = std::min(dp(40), (inner - dp(6) * 7) / 8);
  const float need = dp(14 + 36 + 10) + nameH + dp(4 + 22 + 14) + tileH + dp(16) +
                     (faces > 0 ? cell + dp(14) : 0) + dp(46 + 14 + 56 + 14);
  Rect box{area.x + (area.w - w) * 0.5f, area.y, w, std::min(area.h, need)};
  card(box, kPaper, 20);
  Rect in = box.inset(dp(16), dp(14));

  // Title row: the step's name and the development button's own toggle to shut the panel.
  Rect head = in.cutTop(dp(36), dp(10));
  button(menu->barButtons[pf::MenuManager::Creat], head.cutRight(dp(36), dp(8)),
         {.fill = kGrey, .roundingDp = 18, .textDp = 16, .caption = "✕"});
  glyph("🚀", head.cutLeft(dp(30), dp(8)).centered(dp(28), dp(28)));
  label(releaseCaption(), head,
        {.sizeDp = 20, .color = kInkSoft, .valign = 1, .bold = true, .wrap = false});

  // The game: its name, genre and theme.
  text(releaseScript->GameName, in.cutTop(nameH, dp(4)), nameOpts);
  text(releaseScript->themeAndGenreText, in.cutTop(dp(22), dp(14)),
       {.sizeDp = 15, .color = kInkSoft, .align = 1, .valign = 1, .wrap = false});

  // Technology, design and the bugs still left to remove.
  Rect tiles = in.cutTop(tileH, dp(16));
  counter(releaseScript->techBalls, 0, 0xD99A00FF, tiles.column(0, 3, dp(10)));
  counter(releaseScript->designBalls, 1, 0x1E9CC0FF, tiles.column(1, 3, dp(10)));
  counter(releaseScript->bugBalls, 2, kDanger, tiles.column(2, 3, dp(10)));

  // In the studio, the faces of those who worked on it.
  if (faces > 0) {
    Rect row = in.cutTop(cell, dp(14));
    row = row.centered(cell * static_cast<float>(faces) + dp(6) * static_cast<float>(faces - 1),
                       cell);
    for (const auto& face : releaseScript->WorkerCreat) {
      if (!face.visible()) continue;
      Rect c = row.cutLeft(cell, dp(6));
      drawList()->AddCircleFilled(c.center(), cell * 0.5f, rgba(0xE3E7F1FF), 24);
      image(face, c.inset(dp(4)));
    }
  }

  // The release button at the foot, the description field above it.
  Rect release = in.cutBottom(dp(56), dp(14));
  Rect field = in.cutBottom(dp(46));
  glyph("✏️", field.cutLeft(dp(26), dp(8)).centered(dp(24), dp(24)));
  inputField(releaseScript->infField, field, {.textDp = 16, .hint = pf::L().HelpTexts.Description});
  tooltip(field, pf::L().HelpTexts.Description);
  button(
      releaseScript->releaseButton, release,
      {.fill = kAccent, .roundingDp = 16, .textDp = 20, .glyph = "🚀", .caption = releaseCaption()});
}

}  // namespace pfapp
