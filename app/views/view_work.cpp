// The work in progress: the balls flying out of the player, and the work panel.
#include <algorithm>
#include <cmath>

#include "production/balls.h"
#include "production/work_panel.h"
#include "render/icons.h"
#include "studio/studio_script.h"
#include "ui/menu_manager.h"
#include "views/view_shell.h"

namespace pfapp {

namespace {

using namespace palette;

constexpr std::uint32_t kBallColor[3] = {0xFFC300FF, 0x2AC4ECFF, 0xEC0005FF};
constexpr const char* kBallGlyph[3] = {"⚙️", "🎨", "🐛"};
constexpr float kSlideSeconds = 0.35f;
constexpr float kPulseSeconds = 0.3f;

float easeOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

// Where the work panel sits this frame and where each counter's ball icon is.
struct WorkGeo {
  Rect panel;
  Rect text;         // title, subtitle and bar
  Rect counter[3];   // technology, design, bug (the bug one only with its group)
  ImVec2 target[3];  // the centre of each counter's icon, where balls land
  float iconR = 0;
  bool bug = false;
};

WorkGeo workGeo(Rect strip, float slide, bool bug) {
  WorkGeo g;
  g.bug = bug;
  // Slides up from under the bar; fully out it sits a strip's height lower.
  g.panel = strip.offset(0, (1 - easeOut(slide)) * (strip.h + dp(96)));
  Rect in = g.panel.inset(dp(10), dp(8));
  const int n = bug ? 3 : 2;
  const float cw = dp(58), gap = dp(6);
  Rect counters = in.cutRight(cw * static_cast<float>(n) + gap * static_cast<float>(n - 1), dp(10));
  g.text = in;
  g.iconR = dp(13);
  for (int k = 0; k < 3; ++k) {
    const int col = k < n ? k : n - 1;
    g.counter[k] = counters.column(col, n, gap);
    g.target[k] = ImVec2(g.counter[k].center().x, g.counter[k].y + dp(6) + g.iconR);
  }
  return g;
}

// The panel's slide, as its "Work" bool moves it.
float g_slide = 0;
Rect g_figure;
WorkGeo g_geo;
bool g_geoKnown = false;

struct Pulse {
  int seen = 0;
  double at = -1;
};
Pulse g_pulse[3];

float pulseScale(const pf::ui::Animator& a, Pulse& p, double now) {
  if (a.triggers != p.seen) p.seen = a.triggers, p.at = now;
  const double t = now - p.at;
  if (p.at < 0 || t >= kPulseSeconds) return 1;
  return 1 + 0.35f * static_cast<float>(std::sin(t / kPulseSeconds * 3.14159265));
}

void counter(const WorkGeo& g, int kind, const pf::ui::Text& value, float scale) {
  const Rect c = g.counter[kind];
  drawList()->AddRectFilled(c.min(), c.max(), rgba(0xFFFFFF14), dp(12));
  ballIcon(g.target[kind], g.iconR * scale, kind);
  text(value, Rect{c.x, g.target[kind].y + g.iconR + dp(2), c.w, c.bottom() - g.target[kind].y},
       TextOpts{.sizeDp = 16, .color = kWhite, .align = 1, .bold = true, .wrap = false});
}

// One ball's flight: it pops up out of the figure, then arcs down onto its counter, landing
// when the clip ends (the counter then shows the new value). A smaller figure (a worker of the
// studio) throws smaller balls on lower arcs.
void flight(const pf::Balls& b, int kind, int slot, double now, Rect from, float scale = 1) {
  if (b.startedAt < 0) return;
  const float len = b.GetAnimLength(b.clip);
  if (len <= 0) return;
  const float t = static_cast<float>((now - b.startedAt) / len);
  if (t < 0 || t >= 1) return;
  // Technology goes up on the left, design on the right, bugs straight up; slots fan out a bit.
  constexpr float kSide[3] = {-0.4f, 0.4f, 0};
  const float spread = kSide[kind] + (static_cast<float>(slot % 3) - 1) * 0.25f;
  const ImVec2 start(from.center().x + spread * from.w, from.y + from.h * 0.35f);
  const ImVec2 peak(start.x + spread * dp(40) * scale,
                    start.y - dp(slot % 2 ? 70.0f : 52.0f) * scale);
  const ImVec2 end = g_geoKnown ? g_geo.target[kind] : ImVec2(start.x, start.y + dp(200));
  constexpr float kRise = 0.3f;
  ImVec2 p;
  float r = dp(17) * scale;
  if (t < kRise) {
    const float u = easeOut(t / kRise);
    p = ImVec2(start.x + (peak.x - start.x) * u, start.y + (peak.y - start.y) * u);
    r *= 0.4f + 0.6f * u + 0.15f * std::sin(u * 3.14159265f);
  } else {
    // A quadratic curve from the peak to the counter, bending outwards first.
    const float u = (t - kRise) / (1 - kRise);
    const float e = u * (0.35f + 0.65f * u);  // gathering speed as it drops
    const ImVec2 ctrl(peak.x + (end.x - peak.x) * 0.2f + spread * dp(30), peak.y - dp(12));
    const float a = (1 - e) * (1 - e), m = 2 * (1 - e) * e, z = e * e;
    p = ImVec2(a * peak.x + m * ctrl.x + z * end.x, a * peak.y + m * ctrl.y + z * end.y);
    const float land = g_geoKnown ? g_geo.iconR : dp(10);
    r = r + (land - r) * e;
  }
  ImDrawList* dl = drawList();
  dl->AddCircleFilled(ImVec2(p.x, p.y + r * 0.25f), r * 1.05f, rgba(0x00000040), 24);
  ballIcon(p, r, kind);
  // The value beside the ball, fading as it lands.
  const float alpha = t < 0.8f ? 1 : (1 - t) / 0.2f;
  // On the outer side of the ball, so that two balls side by side keep their values apart.
  const bool left = spread < 0;
  const Rect tag{left ? p.x - r * 0.9f - dp(44) : p.x + r * 0.9f, p.y - r * 1.5f, dp(44), dp(22)};
  label(b.text.text, tag,
        TextOpts{.sizeDp = 17 * scale,
                 .color = fade(kWhite, alpha),
                 .align = left ? 2 : 0,
                 .bold = true,
                 .shadow = true,
                 .wrap = false});
}

// In the studio view the player's balls fly from the player's desk out of their mirror pools
// (the flat's own pools would throw each ball twice), and every worker's from its figure.
void studioFlights(const pf::StudioScript& st, double now) {
  const StudioFigures& fig = studioFigures();
  const pf::StudioScript::PlacePool* mirror[3] = {&st.techBallPoolGG, &st.designBallPoolGG,
                                                  &st.bugBallPoolGG};
  const std::array<pf::StudioScript::PlacePool, pf::StudioScript::kPlaces>* staff[3] = {
      &st.techBallPool, &st.designBallPool, &st.bugBallPool};
  for (int k = 0; k < 3; ++k) {
    for (std::size_t i = 0; i < mirror[k]->size(); ++i)
      if (const pf::Balls& b = (*mirror[k])[i]; b.text.visible())
        flight(b, k, static_cast<int>(i), now, fig.player);
    for (std::size_t p = 0; p < staff[k]->size(); ++p) {
      if (!fig.shown[p]) continue;
      for (std::size_t i = 0; i < (*staff[k])[p].size(); ++i)
        if (const pf::Balls& b = (*staff[k])[p][i]; b.text.visible())
          flight(b, k, static_cast<int>(i), now, fig.place[p], 0.75f);
    }
  }
}

void flights(const pf::WorkPanel& m, const pf::MenuManager& menu) {
  const double now = engine().loop.now();
  if (const auto* st = pf::StudioScript::get(); st && menu.studioScreen.visible()) {
    studioFlights(*st, now);
    return;
  }
  const std::vector<pf::Balls*>* pools[3] = {&m.techBallPool, &m.designBallPool, &m.bugBallPool};
  for (int k = 0; k < 3; ++k)
    for (std::size_t i = 0; i < pools[k]->size(); ++i)
      if (const pf::Balls* b = (*pools[k])[i]; b && b->text.visible())
        flight(*b, k, static_cast<int>(i), now, g_figure);
}

}  // namespace

void ballIcon(ImVec2 c, float radius, int kind) {
  kind = std::clamp(kind, 0, 2);
  ImDrawList* dl = drawList();
  const std::uint32_t col = kBallColor[kind];
  dl->AddCircleFilled(c, radius, rgba(col), 28);
  dl->AddCircle(c, radius, rgba(mix(col, 0x000000FF, 0.35f)), 28, std::max(1.0f, radius * 0.12f));
  dl->AddCircleFilled(ImVec2(c.x - radius * 0.35f, c.y - radius * 0.4f), radius * 0.28f,
                      rgba(0xFFFFFF70), 16);
  const float g = radius * 1.15f;
  glyph(kBallGlyph[kind], Rect{c.x - g * 0.5f, c.y - g * 0.5f, g, g});
}

// The balls are drawn with the work panel, after it, so that they land on top of its counters;
// here the figure they come from is noted.
void drawWorkBalls(Rect figure) { g_figure = figure; }

void drawWorkPanel(Rect strip) {
  const auto* menu = pf::MenuManager::get();
  const auto* m = pf::WorkPanel::get();
  g_geoKnown = false;
  if (!menu || !m) return;
  const auto work = m->PanelStatsSharAnim.bools.find("Work");
  const bool in = work != m->PanelStatsSharAnim.bools.end() && work->second;
  const float step = ImGui::GetIO().DeltaTime / kSlideSeconds;
  g_slide = std::clamp(g_slide + (in ? step : -step), 0.0f, 1.0f);
  const bool bug = m->bugGB.visible();
  g_geo = workGeo(strip, g_slide, bug);
  g_geoKnown = true;
  const double now = engine().loop.now();

  if (g_slide > 0 && menu->root.visible()) {
    const WorkGeo& g = g_geo;
    card(g.panel, 0x1E2440F2, 16, true);
    drawList()->AddRect(g.panel.min(), g.panel.max(), rgba(0xFFFFFF22), dp(16), 0,
                        std::max(1.0f, dp(1.5f)));
    Rect t = g.text;
    ImDrawList* dl = drawList();
    dl->PushClipRect(t.min(), t.max(), true);
    text(m->NameWork, t.cutTop(dp(22)),
         TextOpts{.sizeDp = 17,
                  .color = kWhite,
                  .valign = 1,
                  .bold = true,
                  .wrap = false,
                  .ellipsis = true});
    // Once the bugs are gone the second line says the game can be released.
    const bool ready = menu->releaseReady.visible();
    text(ready ? menu->releaseReady : m->InfWork, t.cutTop(dp(18), dp(4)),
         TextOpts{.sizeDp = 13,
                  .color = ready ? 0x7FE0A8FFu : 0xB8C0DCFFu,
                  .valign = 1,
                  .bold = ready,
                  .wrap = false,
                  .ellipsis = true});
    dl->PopClipRect();
    // The progress bar with its label on it; in debugging the way to the release beside it.
    Rect bar = t.cutBottom(dp(24));
    if (menu->releaseButton.visible()) {
      const Rect rel = bar.cutRight(std::min(bar.w * 0.5f, dp(120)), dp(6));
      button(
          menu->releaseButton, rel,
          ButtonOpts{
              .fill = ready ? kAccent : kAccentBlue, .roundingDp = 12, .textDp = 13, .glyph = "🚀"});
    }
    const pf::ui::Image& fill = m->StatBarTime;
    dl->AddRectFilled(bar.min(), bar.max(), rgba(0x0E1226FF), bar.h * 0.5f);
    if (fill.visible() && fill.fill > 0) {
      const float w = std::max(bar.h, bar.w * std::clamp(fill.fill, 0.0f, 1.0f));
      dl->AddRectFilled(bar.min(), ImVec2(bar.x + w, bar.bottom()),
                        rgba(fill.fill < 0.2f && !bug ? kWarn : kAccent), bar.h * 0.5f);
    }
    text(m->ScoreBarTE, bar,
         TextOpts{.sizeDp = 13,
                  .color = kWhite,
                  .align = 1,
                  .valign = 1,
                  .bold = true,
                  .shadow = true,
                  .wrap = false});
    counter(g, 0, m->techBar, pulseScale(m->techBallStats, g_pulse[0], now));
    counter(g, 1, m->designBar, pulseScale(m->designBallStats, g_pulse[1], now));
    if (bug) counter(g, 2, m->bugBar, pulseScale(m->bugBallStats, g_pulse[2], now));
  }
  if (m->Parent.visible()) flights(*m, *menu);
}

}  // namespace pfapp
