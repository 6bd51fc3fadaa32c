// The celebration's banner with its confetti, and the career's epilogue card.
#include <algorithm>
#include <cmath>

#include "render/icons.h"
#include "state/lang_manager.h"
#include "ui/celebration.h"
#include "ui/epilogue.h"
#include "views/view_shell.h"

namespace pfapp {

namespace {
using namespace palette;
}  // namespace

// The whole animation is worked out from the time since startedAt, with nothing kept between
// frames. Confetti goes down first, then the banner over it.
void drawCelebration() {
  const pf::Celebration* c = pf::Celebration::get();
  if (!c || !c->panel.visible()) return;
  // The fade a follows from t: 0.1 s in gives 0.4, 0.25 s before the end gives 0.5, and past the
  // end the clamp holds it at 0.
  const float t = static_cast<float>(engine().loop.now() - c->startedAt);
  const float life = static_cast<float>(pf::Celebration::kSeconds);
  // In quickly, out over the last half second.
  const float a = std::clamp(std::min(t / 0.25f, (life - t) / 0.5f), 0.0f, 1.0f);
  const Rect s = screenRect();
  ImDrawList* dl = drawList();
  // Confetti falls over the whole screen, a fixed pattern per cheer.
  std::uint32_t h = 0x9E3779B9u ^ static_cast<std::uint32_t>(c->animator.triggers * 7919);
  constexpr std::uint32_t kColors[] = {0xE8B33AFF, 0x5CCB6AFF, 0x3E8FC8FF, 0xE0534AFF, 0xC86AE0FF};
  for (int i = 0; i < 60; ++i) {
    // The generator restarts from the same seed on each frame, so piece i keeps its column, speed,
    // size and colour while only t moves it. Drawing a different number from h here would
    // reshuffle the pieces after it.
    h ^= h << 13, h ^= h >> 17, h ^= h << 5;
    const float x = s.x + static_cast<float>(h % 1000) / 1000.0f * s.w;
    const float speed = dp(120 + static_cast<float>((h >> 10) % 140));
    // The remainder by the screen height sends a piece that reaches the bottom back to the top: on
    // a height of 800, a travel of 600 plus an offset of 300 lands at 100, less the 20 dp start
    // above the edge.
    const float y = s.y - dp(20) + std::fmod(t * speed + static_cast<float>((h >> 4) % 400), s.h);
    const float sway = std::sin(t * 4 + static_cast<float>(i)) * dp(8);
    const float sz = dp(4 + static_cast<float>((h >> 20) % 4));
    const std::uint32_t col = kColors[(h >> 24) % 5];
    dl->AddRectFilled(ImVec2(x + sway, y), ImVec2(x + sway + sz, y + sz * 1.6f),
                      rgba(fade(col, a)));
  }
  const TextOpts o{
      .sizeDp = 22, .color = kWhite, .align = 1, .valign = 1, .bold = true, .shadow = true};
  const float w = std::min(s.w - dp(40), dp(420));
  // The 96 dp are the 12 dp inset on both sides plus two glyphs of up to 30 dp with their 6 dp
  // gaps: 24 + 72. Change them together, or the text wraps differently from its measure.
  const float th = textHeight(c->text.text, w - dp(96), o);
  // The banner starts 30 dp low, rises as it fades in and sinks again as it fades out.
  const float rise = (1 - a) * dp(30);
  const Rect box{s.center().x - w * 0.5f, s.y + s.h * 0.32f + rise, w, th + dp(32)};
  dl->AddRectFilled(box.min(), box.max(),
                    rgba(fade(c->kind == pf::Celebration::Level ? 0xC8902EFFu : 0x2E8E6AFFu, a)),
                    dp(20));
  dl->AddRect(box.min(), box.max(), rgba(fade(0xFFFFFFFFu, a * 0.6f)), dp(20), 0, dp(2));
  // The glyphs and the text are drawn without the fade, so they are held back while the box is
  // almost invisible.
  if (a <= 0.05f) return;
  Rect in = box.inset(dp(12));
  const float g = std::min(dp(30), in.h);
  glyph("🎉", in.cutLeft(g, dp(6)).centered(g, g));
  glyph("🎉", in.cutRight(g, dp(6)).centered(g, g));
  label(c->text.text, in, o);
}

// The same test that drawEpilogue makes before it draws; keep the two in step.
bool epilogueOnTop() {
  const pf::Epilogue* e = pf::Epilogue::get();
  return e && e->card.visible();
}

void drawEpilogue() {
  pf::Epilogue* e = pf::Epilogue::get();
  if (!e || !e->card.visible()) return;
  dim();
  const Rect s = screenRect();
  const float w = std::min(s.w - dp(36), dp(460));
  const TextOpts head{.sizeDp = 22, .color = kInk, .align = 1, .bold = true};
  const TextOpts intro{.sizeDp = 14, .color = 0x4A5068FF, .align = 1};
  const TextOpts line{.sizeDp = 15, .color = kInk};
  // The card's 20 dp inset on both sides, so texts are measured at the width they are drawn in.
  const float inner = w - dp(40);
  // Each text is measured once: the card's height and its rows both take the figures.
  const float titleH = textHeight(e->title.text, inner, head);
  const float introH = textHeight(e->intro.text, inner, intro);
  // These figures mirror the cuts made below: inset, glyph and gap, title and gap, intro and gap.
  // A change to one needs the other.
  float h = dp(20) + dp(44) + dp(8) + titleH + dp(6) + introH + dp(14);
  constexpr const char* kGlyphs[pf::Epilogue::kLines] = {"🎮", "🏆", "💵", "❤️", "🏢", "📈"};
  std::array<std::string, pf::Epilogue::kLines> shownLines;
  std::array<float, pf::Epilogue::kLines> lineH{};
  for (std::size_t i = 0; i < shownLines.size(); ++i) {
    // The converted string is what gets drawn, so it is converted before measuring.
    shownLines[i] = shownAmount(e->lines[i].text);
    // The 30 dp are the row's 22 dp glyph and 8 dp gap; the 24 dp minimum leaves room for the
    // glyph beside a short line.
    lineH[i] = std::max(dp(24), textHeight(shownLines[i], inner - dp(30), line));
    h += lineH[i] + dp(6);
  }
  h += dp(14) + dp(50) + dp(20);
  Rect box = s.centered(w, std::min(h, s.h - dp(20)));
  card(box, kPaper, 20);
  Rect in = box.inset(dp(20));
  glyph("🎆", in.cutTop(dp(44), dp(8)).centered(dp(44), dp(44)));
  text(e->title, in.cutTop(titleH, dp(6)), head);
  text(e->intro, in.cutTop(introH, dp(14)), intro);
  for (int i = 0; i < pf::Epilogue::kLines; ++i) {
    const std::string& l = shownLines[static_cast<std::size_t>(i)];
    Rect row = in.cutTop(lineH[static_cast<std::size_t>(i)], dp(6));
    glyph(kGlyphs[i], row.cutLeft(dp(22), dp(8)).top(dp(22)));
    label(l, row, line);
  }
  in.cutTop(dp(8));
  button(e->goOnButton, in.cutTop(dp(50)), ButtonOpts{kAccent, kWhite, 14, 17, "▶", {}});
}

bool confirmOnTop() { return engine().ops.confirmation.card.visible(); }

// The texts are measured before the card is placed, since its height is their sum plus 174 dp of
// fixed parts: a 24 dp heading and a 20 dp question make 218 dp.
void drawConfirmation() {
  pf::ui::Confirmation& c = engine().ops.confirmation;
  if (!c.card.visible()) return;
  dim();
  const Rect s = screenRect();
  const auto& t = pf::L().ComfortTexts;
  const float w = std::min(s.w - dp(48), dp(360));
  const TextOpts head{.sizeDp = 19, .color = kInk, .align = 1, .bold = true};
  const TextOpts q{.sizeDp = 16, .color = kInk, .align = 1};
  const std::string question = shownAmount(c.question.text);
  const float hh = textHeight(t.ConfirmTitle, w - dp(36), head);
  const float qh = textHeight(question, w - dp(36), q);
  Rect box = s.centered(w, dp(18) + dp(52) + dp(10) + hh + dp(8) + qh + dp(18) + dp(50) + dp(18));
  card(box, kPaper, 20);
  Rect in = box.inset(dp(18));
  glyph("❓", in.cutTop(dp(52), dp(10)).centered(dp(48), dp(48)));
  label(t.ConfirmTitle, in.cutTop(hh, dp(8)), head);
  label(question, in.cutTop(qh, dp(18)), q);
  Rect row = in.cutTop(dp(50));
  ButtonOpts yes{kDanger, kWhite, 14, 17, "✔️", t.ConfirmYes};
  yes.ownLabel = false;
  ButtonOpts no{kGrey, kWhite, 14, 17, "✖️", t.ConfirmNo};
  no.ownLabel = false;
  button(c.yes, row.column(0, 2, dp(14)), yes);
  button(c.no, row.column(1, 2, dp(14)), no);
}

}  // namespace pfapp
