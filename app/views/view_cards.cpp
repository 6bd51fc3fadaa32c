// The card view over the whole screen: the pack while it opens ("Wait"), its three cards fanned
// with the studio's workplaces under them ("isSelect"), or one seated worker's card
// ("StudioSelect"). It is modal: nothing under it takes a press while it shows.
#include <algorithm>
#include <cmath>
#include <string>

#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "views/view_cards_parts.h"

namespace pfapp {

namespace {

using namespace palette;

bool state(const pf::ShopScript& s, const char* name) {
  const auto it = s.CardAnim.bools.find(name);
  return it != s.CardAnim.bools.end() && it->second;
}

// ---- "Wait": the pack ----------------------------------------------------------------------

// Where the opening began, on the engine's running time: the animator's trigger count tells a
// new opening from the one on view.
double openingStart(const pf::ShopScript& s) {
  static int seen = -1;
  static double start = 0;
  if (s.CardAnim.triggers != seen) seen = s.CardAnim.triggers, start = engine().loop.now();
  return start;
}

// A foil pack in its kind's colour, crimped at both ends, with the agency's name and the
// kind's class on it. `p` runs 0..1 over the opening: the pack shakes harder, glows brighter
// and flashes white as it tears.
void pack(const pf::ui::Image& img, Rect area, double t, float p) {
  if (!img.visible()) return;
  ImDrawList* dl = drawList();
  const std::uint32_t col = img.color;
  const float w = area.w, h = area.h;
  const float amp = dp(1.5f + 6.0f * p * p);
  const float dx = std::sin(static_cast<float>(t) * 41.0f) * amp;
  const float dy = std::cos(static_cast<float>(t) * 53.0f) * amp * 0.4f;
  const float grow = 1.0f + 0.06f * p * p;
  const ImVec2 c(area.center().x + dx, area.center().y + dy);
  const Rect r{c.x - w * grow * 0.5f, c.y - h * grow * 0.5f, w * grow, h * grow};

  // Rays and a halo behind it, stronger as it opens.
  const float spin = static_cast<float>(t) * 0.8f;
  for (int i = 0; i < 12; ++i) {
    const float a0 = spin + static_cast<float>(i) * 0.5236f, a1 = a0 + 0.18f;
    const float len = r.h * (0.9f + 0.25f * p);
    dl->AddTriangleFilled(c, ImVec2(c.x + std::cos(a0) * len, c.y + std::sin(a0) * len),
                          ImVec2(c.x + std::cos(a1) * len, c.y + std::sin(a1) * len),
                          rgba(fade(mix(col, kWhite, 0.5f), 0.08f + 0.22f * p)));
  }
  for (int i = 6; i >= 1; --i) {
    const float g = r.h * (0.42f + 0.05f * static_cast<float>(i) * (0.6f + p));
    dl->AddCircleFilled(c, g, rgba(fade(mix(col, kWhite, 0.3f), 0.05f + 0.07f * p)), 48);
  }

  // The foil: a lit top, the colour, a dark foot; crimped strips at both ends.
  const float crimp = r.h * 0.07f;
  const Rect body{r.x, r.y + crimp, r.w, r.h - 2 * crimp};
  dl->AddRectFilledMultiColor(body.min(), body.max(), rgba(mix(col, kWhite, 0.28f)),
                              rgba(mix(col, kWhite, 0.28f)), rgba(mix(col, kInk, 0.35f)),
                              rgba(mix(col, kInk, 0.35f)));
  for (int end = 0; end < 2; ++end) {
    const float y0 = end == 0 ? r.y : r.bottom() - crimp;
    const std::uint32_t strip = mix(col, end == 0 ? kWhite : kInk, 0.15f);
    dl->AddRectFilled(ImVec2(r.x, y0 + (end == 0 ? crimp * 0.35f : 0)),
                      ImVec2(r.right(), y0 + (end == 0 ? crimp : crimp * 0.65f)), rgba(strip));
    const int teeth = 14;
    const float tw = r.w / teeth;
    for (int k = 0; k < teeth; ++k) {  // the saw-tooth edge of a sealed pack
      const float x = r.x + tw * static_cast<float>(k);
      if (end == 0)
        dl->AddTriangleFilled(ImVec2(x, y0 + crimp * 0.35f), ImVec2(x + tw * 0.5f, y0),
                              ImVec2(x + tw, y0 + crimp * 0.35f), rgba(strip));
      else
        dl->AddTriangleFilled(ImVec2(x, y0 + crimp * 0.65f), ImVec2(x + tw * 0.5f, y0 + crimp),
                              ImVec2(x + tw, y0 + crimp * 0.65f), rgba(strip));
    }
    for (int k = 1; k < 4; ++k) {  // the seal's ridges
      const float y = y0 + crimp * (end == 0 ? 0.35f + 0.16f * k : 0.16f * k);
      dl->AddLine(ImVec2(r.x, y), ImVec2(r.right(), y), rgba(fade(kInk, 0.18f)),
                  std::max(1.0f, dp(1)));
    }
  }
  // A gloss band across the foil, sliding with the shake.
  const float gx = body.x + body.w * (0.15f + 0.1f * std::sin(static_cast<float>(t) * 3.0f));
  const ImVec2 gloss[4] = {ImVec2(gx, body.y), ImVec2(gx + body.w * 0.22f, body.y),
                           ImVec2(gx - body.w * 0.1f, body.bottom()),
                           ImVec2(gx - body.w * 0.32f, body.bottom())};
  dl->AddConvexPolyFilled(gloss, 4, rgba(0xFFFFFF22));
  dl->AddRect(body.min(), body.max(), rgba(fade(kWhite, 0.45f)), 0, 0, std::max(1.0f, dp(2)));

  // The emblem: two cards with a star, and the texts above and below it.
  const ImVec2 e(body.center().x, body.y + body.h * 0.48f);
  const float ew = body.w * 0.36f, eh = ew * 1.35f;
  cards::backCard(dl, Rect{e.x - ew * 0.78f, e.y - eh * 0.55f, ew, eh}, mix(col, kInk, 0.25f));
  cards::backCard(dl, Rect{e.x - ew * 0.22f, e.y - eh * 0.45f, ew, eh}, mix(col, kWhite, 0.2f));
  const int kind = std::clamp(img.sprite, 0, 2);
  const std::uint32_t ink = inkOn(mix(col, kWhite, 0.28f));
  const auto& l = pf::L();
  label(l.CardTexts.AgencyName, Rect{body.x, body.y + dp(8), body.w, dp(24)},
        {.sizeDp = 16, .color = ink, .align = 1, .valign = 1, .bold = true, .wrap = false});
  label(pf::textAt(l.CardWindowTexts.ClassNames, kind), body.bottomPart(dp(40)),
        {.sizeDp = 18,
         .color = inkOn(mix(col, kInk, 0.35f)),
         .align = 1,
         .valign = 1,
         .bold = true,
         .shadow = true,
         .wrap = false});

  // The tear: a white flash over the last part of the opening.
  if (p > 0.8f)
    dl->AddRectFilled(ImVec2(r.x - dp(4), r.y - dp(4)),
                      ImVec2(r.right() + dp(4), r.bottom() + dp(4)),
                      rgba(fade(kWhite, (p - 0.8f) / 0.2f * 0.85f)), dp(8));
}

void waitState(const pf::ShopScript& s, Rect screen) {
  const double start = openingStart(s);
  const double t = engine().loop.now() - start;
  const float p = std::clamp(static_cast<float>(t / pf::ShopScript::kPackOpenTime), 0.0f, 1.0f);
  const float w = std::min(dp(190), screen.w * 0.5f), h = w * 1.42f;
  const Rect area = screen.centered(w, h).offset(0, -dp(30));
  pack(s.Pachka, area, t, p);
  label(pf::L().CardWindowTexts.Opening, Rect{screen.x, area.bottom() + dp(44), screen.w, dp(40)},
        {.sizeDp = 18, .color = 0xDDE2F5FF, .align = 1, .valign = 1, .bold = true});
}

// ---- "isSelect": three cards, the workplaces, hire or skip -------------------------------------

void arrow(const pf::ui::Button& b, Rect r, const char* g) {
  button(b, r, {.fill = 0x151931E6, .roundingDp = r.w / dp(1) * 0.5f, .textDp = 20, .glyph = g});
}

void selectState(const pf::ShopScript& s, Rect screen) {
  const auto& w = pf::L().CardWindowTexts;
  Rect col = screen.inset(dp(12), dp(14));
  const Rect row = col.cutBottom(dp(52), dp(12));
  const float placesH = cards::placesHeight(s, col.w);
  const Rect places = col.cutBottom(placesH, dp(12));

  // The fan and the salary under it, centred in what is left: the front card (2) biggest and on
  // top, card 0 behind on the left, card 1 on the right, as the turning controls bring them
  // forward.
  const float salaryH = dp(32), gap = dp(12);
  const float cardH = std::clamp(col.h - salaryH - gap, dp(220), dp(340));
  const float cardW = cardH * 0.72f;
  const float top = col.y + std::max(0.0f, (col.h - cardH - gap - salaryH) * 0.5f);
  const Rect front{col.center().x - cardW * 0.5f, top, cardW, cardH};
  const Rect salary{col.x, front.bottom() + gap, col.w, salaryH};
  const float backS = 0.8f;
  const float bw = cardW * backS, bh = cardH * backS;
  const float shift = std::min(cardW * 0.5f, (col.w - cardW) * 0.5f + bw * 0.3f);
  const Rect left{front.center().x - shift - bw * 0.5f, front.center().y - bh * 0.5f - dp(10), bw,
                  bh};
  const Rect right = left.offset(2 * shift, 0);
  cards::workerCard(s, 0, left, backS, true);
  cards::workerCard(s, 1, right, backS, true);
  cards::workerCard(s, 2, front, 1.0f, false);
  const float a = dp(46);
  arrow(s.LeftCard, Rect{col.x, front.center().y - a * 0.5f, a, a}, "◀️");
  arrow(s.RightCard, Rect{col.right() - a, front.center().y - a * 0.5f, a, a}, "▶️");

  cards::salary(s.MoneyCard, w.Salary, salary);
  cards::workplaces(s, places);

  const bool chosen = s.idSelect != pf::ShopScript::kNoPlace;
  const Rect hire = row.column(0, 2, dp(12)), skip = row.column(1, 2, dp(12));
  button(
      s.SureButton, hire,
      {.fill = chosen ? kAccent : mix(kAccent, kGrey, 0.55f), .glyph = "🤝", .caption = w.Hire});
  button(s.SkipButton, skip, {.fill = 0x4C5A9AFF, .glyph = "⏭️", .caption = w.Skip});
}

// ---- "StudioSelect": a seated worker's card ------------------------------------------------

void studioState(const pf::ShopScript& s, Rect screen) {
  const auto& w = pf::L().CardWindowTexts;
  Rect col = screen.inset(dp(16), dp(20));
  const Rect row = col.cutBottom(dp(52), dp(14));
  const float salaryH = dp(34), gap = dp(14);
  const float cardH = std::clamp(col.h - salaryH - gap, dp(260), dp(420));
  const float cardW = std::min(cardH * 0.72f, col.w);
  const float top = col.y + std::max(0.0f, (col.h - cardH - gap - salaryH) * 0.5f);
  cards::workerCard(s, 2, Rect{col.center().x - cardW * 0.5f, top, cardW, cardH}, cardH / dp(340),
                    false);
  const Rect salary{col.x, top + cardH + gap, col.w, salaryH};
  cards::salary(s.MoneyCard, w.Salary, salary);
  button(s.RemoveWorkerButton, row.column(0, 2, dp(12)),
         {.fill = kDanger, .glyph = "🚪", .caption = w.Dismiss});
  button(s.CloseCardButton, row.column(1, 2, dp(12)),
         {.fill = 0x4C5A9AFF, .glyph = "✖️", .caption = w.Close});
}

}  // namespace

bool cardViewOnTop() {
  const auto* s = pf::ShopScript::get();
  return s && s->CardParent.visible();
}

void drawCardView() {
  const auto* s = pf::ShopScript::get();
  if (!s || !s->CardParent.visible()) return;
  dim(0x0B0E1CD8);
  const Rect screen = screenRect();
  // A phone-wide column on a wide window.
  const Rect view = screen.centered(std::min(screen.w, dp(480)), screen.h);
  if (state(*s, "Wait")) waitState(*s, view);
  if (state(*s, "isSelect")) selectState(*s, view);
  if (state(*s, "StudioSelect")) studioState(*s, view);
}

}  // namespace pfapp
