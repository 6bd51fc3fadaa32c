// The news card: one panel at a time over the dimmed screen (energy, newspaper, message, review
// request), with the button set of the news once it shows.
#include <algorithm>
#include <vector>

#include "events/push_sent.h"
#include "player/times.h"
#include "state/lang_manager.h"
#include "views/views.h"

namespace pfapp {

namespace {

using namespace palette;

struct Look {
  const char* emoji;
  std::uint32_t band, paper;
};
// Per panel kind: the picture in the band across the top, the band and the paper colours.
constexpr Look kLooks[4] = {{"😵", 0xC93131FF, kPaper},
                            {"📰", 0x3B3F4AFF, 0xF3EBD9FF},
                            {"📩", 0x2F7FC1FF, kPaper},
                            {"⭐", 0xD9A22BFF, kPaper}};

const TextOpts kBody{kBodyDp, kInk};
const TextOpts kHeadline{21, kInk, 1, 0, true};

// The caption a choice shows: the visible one of its two labels.
std::string_view captionOf(const std::array<pf::ui::Text, 2>& labels) {
  for (const auto& l : labels)
    if (l.visible() && !l.text.empty()) return l.text;
  return {};
}

// The body, scrolling when it is taller than the room left for it.
void body(const pf::ui::Text& t, Rect r, const TextOpts& o) {
  if (!t.visible()) return;
  const float h = textHeight(t.text, r.w, o);
  if (h <= r.h) {
    text(t, r, o);
    return;
  }
  const float top = beginScroll("newsBody", r, h);
  text(t, Rect{r.x, top, r.w, h}, o);
  endScroll();
}

// The button set of the head news: the controls that show, side by side, or one under the other
// for the energy and bank choices, whose captions are long.
float buttonsHeight(const pf::PushSent& p) {
  if (!p.PressPanel.visible()) return dp(50);
  if (p.PressNews[0].visible()) return dp(50) * 2 + dp(10);
  return dp(50);
}

void buttons(const pf::PushSent& p, Rect row) {
  struct Choice {
    const pf::ui::Button* b;
    std::string_view caption;
    const char* glyph;
    std::uint32_t fill;
  };
  const std::string_view later = pf::L().Later;
  const std::string_view next = pf::L().Next;
  const Choice all[] = {
      {&p.ReklamaDie, captionOf(p.ReklamaDieLabel), "💊", kAccent},
      {&p.PolKapitDie, captionOf(p.PolKapitDieLabel), "🛌", kAccentBlue},
      {&p.ReklamaCredit, captionOf(p.ReklamaCreditLabel), "🏦", kAccent},
      {&p.creditDecline, "✖", nullptr, kAccentBlue},
      {&p.closeButton, next, nullptr, kAccent},
      {&p.reviewButton, "★★★★★", nullptr, kWarn},
      {&p.reviewClose, later, nullptr, kAccentBlue},
      {&p.buyYes, "✔", nullptr, kAccent},
      {&p.buyNo, "✖", nullptr, kDanger},
      {&p.yesNoYes, "✔", nullptr, kAccent},
      {&p.yesNoNo, "✖", nullptr, kDanger},
  };
  std::vector<const Choice*> shown;
  for (const Choice& c : all)
    if (c.b->visible()) shown.push_back(&c);
  if (shown.empty()) return;
  const bool stacked = p.PressNews[0].visible();
  const int n = static_cast<int>(shown.size());
  for (int i = 0; i < n; ++i) {
    const Choice& c = *shown[static_cast<std::size_t>(i)];
    const Rect r = stacked ? Rect{row.x, row.y + static_cast<float>(i) * dp(60), row.w, dp(50)}
                           : row.column(i, n, dp(10));
    button(*c.b, r, ButtonOpts{c.fill, kWhite, 12, 16, c.glyph, c.caption});
  }
}

}  // namespace

void drawNews() {
  auto* p = pf::PushSent::get();
  if (!p || !p->Fons.visible()) return;
  dim();
  int kind = -1;
  for (int k = 0; k < 4; ++k)
    if (p->PanelNews[static_cast<std::size_t>(k)].visible()) kind = k;
  if (kind < 0) return;
  const Look& look = kLooks[kind];
  const Rect s = screenRect();
  const float w = std::min(s.w - dp(28), dp(410));
  const float inner = w - dp(36);

  // The card is as tall as its content, within the screen.
  const pf::ui::Text* main = kind == 0   ? &p->infoDie
                             : kind == 1 ? &p->InfoNews
                             : kind == 2 ? &p->InfoSob
                                         : &p->InfoRate;
  float want =
      dp(56) + dp(14) + textHeight(main->text, inner, kBody) + dp(14) + buttonsHeight(*p) + dp(18);
  if (kind == 1)
    want += dp(26) + dp(80) + textHeight(p->ZagalovokNews.text, inner, kHeadline) + dp(20);
  const float h = std::clamp(want, dp(220), s.h - dp(90));
  const Rect box = s.centered(w, h);
  card(box, look.paper);
  ImDrawList* dl = drawList();

  // The band with the kind's picture; a newspaper has its masthead and date there.
  Rect in = box;
  const Rect band = in.cutTop(dp(56));
  dl->AddRectFilled(band.min(), band.max(), rgba(look.band), dp(16), ImDrawFlags_RoundCornersTop);
  const Rect mark = band.centered(dp(40), dp(40));
  glyph(look.emoji, kind == 1 ? Rect{band.x + dp(16), mark.y, mark.w, mark.h} : mark);
  if (kind == 1) {
    const pf::Times* times = pf::Times::get();
    Rect mast = band.inset(dp(16), 0);
    mast.cutLeft(dp(50));
    label(pf::L().Messages.Market.Masthead, mast,
          {.sizeDp = 19, .color = 0xF3EBD9FF, .valign = 1, .bold = true, .wrap = false});
    if (times && !times->dateText_.text.empty())
      label(times->dateText_.text, mast,
            {.sizeDp = 14, .color = 0xD6CDB8FF, .align = 2, .valign = 1, .wrap = false});
  }
  in = in.inset(dp(18), dp(14));
  const Rect row = in.cutBottom(buttonsHeight(*p), dp(14));

  if (kind == 1) {
    const float hh = textHeight(p->ZagalovokNews.text, in.w, kHeadline);
    text(p->ZagalovokNews, in.cutTop(hh, dp(8)), kHeadline);
    dl->AddLine(ImVec2(in.x, in.y), ImVec2(in.right(), in.y), rgba(0x3B3F4A80),
                std::max(1.0f, dp(1.5f)));
    in.cutTop(dp(8));
    const Rect pic = in.cutTop(dp(80), dp(10)).centered(dp(120), dp(80));
    dl->AddRectFilled(pic.min(), pic.max(), rgba(0xE3D8C0FF), dp(8));
    dl->AddRect(pic.min(), pic.max(), rgba(0x3B3F4A60), dp(8), 0, std::max(1.0f, dp(1.5f)));
    image(p->Izdat, pic.centered(dp(68), dp(64)));
  }
  body(*main, in, kBody);
  if (p->PressPanel.visible()) {
    buttons(*p, row);
  } else {
    // The choices come after the news' delay: a quiet mark where they will be.
    spinner(row.center(), dp(12), ImGui::GetTime(), kGrey);
  }
}

}  // namespace pfapp
