#include "render/widgets.h"

#include <imgui_internal.h>  // the keyboard focus of a page that changed
#include <imgui_stdlib.h>

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/recorder.h"
#include "render/contrast.h"
#include "render/icons.h"
#include "render/pointer.h"
#include "render/rich_text.h"
#include "state/fill_in.h"
#include "state/lang_manager.h"
#include "state/short_number.h"
#include "ui/keyboard_play.h"

namespace pfapp {

namespace {

pf::Engine* g_engine = nullptr;
bool g_blocked = false;

// The filled shapes drawn so far this frame (cards, buttons) with the opaque colour each shows,
// in drawing order: a text is mended against the last one under it.
struct Surface {
  Rect r;
  std::uint32_t color;
};
std::vector<Surface> g_surfaces;

bool pointerIn(Rect r, ImVec2 p) {
  return p.x >= r.x && p.x < r.right() && p.y >= r.y && p.y < r.bottom();
}

// The opaque colour under the middle of `r`; 0 when nothing drawn this frame lies there (a
// picture, the screen's own backdrop).
std::uint32_t surfaceUnder(Rect r) {
  const ImVec2 c = r.center();
  for (auto it = g_surfaces.rbegin(); it != g_surfaces.rend(); ++it)
    if (pointerIn(it->r, c)) return it->color;
  return 0;
}

// A fill drawn in `r`: opaque enough, it is what the texts on it are read against (a faint
// one over a known surface is mixed with it).
void noteSurface(Rect r, std::uint32_t fill) {
  if ((fill & 0xFF) == 0xFF) return g_surfaces.push_back({r, fill});
  const std::uint32_t under = surfaceUnder(r);
  if (under)
    g_surfaces.push_back({r, paintedOver(fill, under)});
  else if ((fill & 0xFF) >= 0xE0)
    g_surfaces.push_back({r, fill | 0xFF});
}

// The tooltip: what the pointer rests on (and since when), and the tip to draw this frame.
struct TipState {
  ImGuiID hovered = 0;
  double since = 0;
  bool touched = false;  // something with a tip lay under the pointer this frame
  std::string text;      // the tip to draw at endScreen (empty: none)
  Rect anchor;
};
TipState g_tip;

// Keyboard play: the buttons the shortcut keys press this frame (for their tooltips), and the
// hold of each button held down with the mouse or with Enter while it has the focus.
struct KeyButtons {
  const pf::ui::Button* button[pf::kKeyCount] = {};
  std::optional<pf::Key> of(const pf::ui::Button& b) const {
    for (int k = 0; k < pf::kKeyCount; ++k)
      if (button[k] == &b) return static_cast<pf::Key>(k);
    return std::nullopt;
  }
};
KeyButtons g_keys;
std::unordered_map<const void*, pf::HoldRepeat>& holds() {
  static std::unordered_map<const void*, pf::HoldRepeat> m;
  return m;
}
bool enterDown() {
  return ImGui::IsKeyDown(ImGui::GetKeyIndex(ImGuiKey_Enter)) ||
         ImGui::IsKeyDown(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter));
}

// Where each widget was drawn, this frame and the last (clipped to the clip rect in force).
std::unordered_map<const void*, Rect> g_drawn, g_drawnLast;
void noteDrawn(const void* w, Rect r) {
  const ImVec2 lo = ImGui::GetWindowDrawList()->GetClipRectMin();
  const ImVec2 hi = ImGui::GetWindowDrawList()->GetClipRectMax();
  const float x0 = std::max(r.x, lo.x), y0 = std::max(r.y, lo.y);
  const float x1 = std::min(r.right(), hi.x), y1 = std::min(r.bottom(), hi.y);
  if (x1 > x0 && y1 > y0 && !g_blocked) g_drawn[w] = {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Rect> g_fields, g_fieldsLast;  // the typing fields that take a tap

Rect tapBox(Rect r) {
  const float least = dp(kTapDp);
  if (r.w < least) r.x -= (least - r.w) * 0.5f, r.w = least;
  if (r.h < least) r.y -= (least - r.h) * 0.5f, r.h = least;
  // Kept on the screen: a button at its edge grows inwards.
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  r.x = std::clamp(r.x, vp->Pos.x, std::max(vp->Pos.x, vp->Pos.x + vp->Size.x - r.w));
  r.y = std::clamp(r.y, vp->Pos.y, std::max(vp->Pos.y, vp->Pos.y + vp->Size.y - r.h));
  return r;
}

// The platform's text input and the field it types into (compared, never followed, until the
// field is drawn again: a typed text waits for that).
struct Typing {
  PlatformTyping platform;
  const void* field = nullptr;
  bool seen = false;  // the field was drawn this frame
  bool pending = false, done = false;
  std::string text;
};
Typing g_typing;

// The latest notice and when the window first showed it.
int g_noticeSerial = 0;
double g_noticeSince = -100;
constexpr double kNoticeSeconds = 3.5;

// The running time of the game's frames: with a fixed frame time (scripted runs) a tooltip
// and a notice last the same number of frames on every machine.
double frameTime() { return g_engine ? g_engine->loop.now() : ImGui::GetTime(); }

// Rich text back into its tagged form (after a cut).
std::string tagged(const std::vector<rich::Run>& runs) {
  std::string out;
  for (const rich::Run& r : runs) {
    if (r.lineBreak) {
      out += '\n';
      continue;
    }
    std::string piece = r.text;
    if (r.style.scale != 1) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "<size=%.2f>",
                    static_cast<double>(r.style.scale * rich::kBodySize));
      piece = buf + piece + "</size>";
    }
    if (r.style.hasColor) {
      char buf[24];
      std::snprintf(buf, sizeof buf, "<color=#%08X>", static_cast<unsigned>(r.style.rgba));
      piece = buf + piece + "</color>";
    }
    out += piece;
  }
  return out;
}

// The text being typed into each field, kept while it has the keyboard.
struct FieldState {
  std::string text;
  bool editing = false;
};
std::unordered_map<const void*, FieldState>& fieldStates() {
  static std::unordered_map<const void*, FieldState> m;
  return m;
}

RichStyle styleOf(const TextOpts& o) {
  RichStyle s;
  s.bodyPx = dp(o.sizeDp);
  s.rgba = o.color;
  s.align = o.align;
  s.bold = o.bold;
  s.shadow = o.shadow;
  return s;
}

std::size_t codepoints(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Keeps typed text within the field's character limit.
int limitChars(ImGuiInputTextCallbackData* data) {
  const int limit = *static_cast<const int*>(data->UserData);
  if (limit <= 0 || data->EventFlag != ImGuiInputTextFlags_CallbackEdit) return 0;
  std::string s(data->Buf, static_cast<std::size_t>(data->BufTextLen));
  if (static_cast<int>(codepoints(s)) <= limit) return 0;
  int count = 0;
  std::size_t cut = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (count == limit) {
        cut = i;
        break;
      }
      ++count;
    }
  }
  data->DeleteChars(static_cast<int>(cut), data->BufTextLen - static_cast<int>(cut));
  return 0;
}

}  // namespace

void beginScreen(pf::Engine& e) {
  g_engine = &e;
  g_blocked = false;
  g_surfaces.clear();
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->Pos);
  ImGui::SetNextWindowSize(vp->Size);
  ImGui::Begin("screen", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollWithMouse);
  if (!g_tip.touched) g_tip.hovered = 0;
  g_tip.touched = false;
  g_drawnLast.swap(g_drawn);
  g_drawn.clear();
  g_fieldsLast.swap(g_fields);
  g_fields.clear();
  g_typing.seen = false;
  g_tip.text.clear();
  // The arrows move through this layer's buttons: it keeps the keyboard focus.
  if (!ImGui::IsWindowFocused()) ImGui::SetWindowFocus();
  for (int k = 0; k < pf::kKeyCount; ++k) g_keys.button[k] = pf::keyButton(static_cast<pf::Key>(k));
}

namespace {

// A small dark card with `rich` in it, above `anchor` (below it when there is no room), kept
// on the screen.
void floatingNote(ImDrawList* dl, std::string_view rich, Rect anchor, std::uint32_t fill) {
  const Rect screen = screenRect();
  RichStyle st;
  st.bodyPx = dp(14);
  st.rgba = palette::kWhite;
  st.align = 1;
  const float maxW = std::min(dp(280), screen.w - dp(16));
  const RichSize one = measureRich(rich, 0, st);
  const float wrapW = std::min(one.w, maxW - dp(20));
  const RichSize size = measureRich(rich, wrapW + 1, st);
  const float w = size.w + dp(20), h = size.h + dp(12);
  float x = std::clamp(anchor.center().x - w * 0.5f, screen.x + dp(8), screen.right() - w - dp(8));
  float y = anchor.y - h - dp(6);
  if (y < screen.y + dp(4)) y = anchor.bottom() + dp(6);
  y = std::min(y, screen.bottom() - h - dp(4));
  dl->AddRectFilled(ImVec2(x, y + dp(2)), ImVec2(x + w, y + h + dp(2)), rgba(0x00000050), dp(9));
  dl->AddRectFilled(ImVec2(x, y), ImVec2(x + w, y + h), rgba(fill), dp(9));
  drawRich(dl, rich, x + dp(10), y + dp(6), w - dp(20), st);
}

void drawNotice(ImDrawList* dl) {
  if (!g_engine) return;
  const pf::ui::Notice& n = g_engine->ops.notice;
  const double now = frameTime();
  if (n.serial != g_noticeSerial) g_noticeSerial = n.serial, g_noticeSince = now;
  const double age = now - g_noticeSince;
  if (n.text.empty() || age > kNoticeSeconds) return;
  const Rect s = screenRect();
  // Low on the screen, over the panel bar, where the eye is after a press.
  const Rect anchor{s.x, s.bottom() - dp(96), s.w, 0};
  const float fadeOut = static_cast<float>(std::clamp((kNoticeSeconds - age) / 0.4, 0.0, 1.0));
  floatingNote(dl, n.text, anchor, fade(0x3A2230F0u, fadeOut));
}

}  // namespace

void endScreen() {
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  drawNotice(dl);
  if (!g_tip.text.empty()) floatingNote(dl, g_tip.text, g_tip.anchor, 0x1B2036F2u);
  // A page that changed under the keyboard's focus (the concept's next page): the focus moves
  // to the first button of what is on the screen now, not to one that is gone.
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  if (g.NavId != 0 && !g.NavIdIsAlive && g.NavWindow == ImGui::GetCurrentWindow())
    ImGui::NavInitWindow(ImGui::GetCurrentWindow(), true);
  ImGui::End();
  g_blocked = false;
  // The field being typed into went off the screen: the platform's input closes with it.
  if (g_typing.field && (!g_typing.seen || g_typing.done)) {
    g_typing.field = nullptr;
    g_typing.pending = g_typing.done = false;
    if (g_typing.platform.close) g_typing.platform.close();
  }
}

Rect drawnRect(const void* widget) {
  const auto it = g_drawnLast.find(widget);
  return it == g_drawnLast.end() ? Rect{} : it->second;
}

bool fieldAt(float x, float y) {
  for (const Rect& r : g_fieldsLast)
    if (pointerIn(r, ImVec2(x, y))) return true;
  return false;
}

void usePlatformTyping(PlatformTyping typing) { g_typing.platform = typing; }

void platformTyped(std::string text) {
  if (!g_typing.field) return;
  g_typing.text = std::move(text);
  g_typing.pending = true;
}

void platformTypingDone() {
  if (g_typing.field) g_typing.done = true;
}

void tooltip(Rect r, std::string_view text) {
  if (text.empty() || g_blocked || r.empty()) return;
  const ImGuiIO& io = ImGui::GetIO();
  // A finger holding a button makes it the active item: the tip still shows for a long press.
  if (!pointerIn(r, io.MousePos) ||
      !ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem))
    return;
  const ImGuiID id = ImGui::GetID(text.data(), text.data() + text.size()) ^
                     static_cast<ImGuiID>(r.x * 31.0f + r.y * 131.0f);
  const double now = frameTime();
  if (id != g_tip.hovered) g_tip.hovered = id, g_tip.since = now;
  g_tip.touched = true;
  const bool held = io.MouseDown[0] && pointerIn(r, io.MouseClickedPos[0]) &&
                    io.MouseDownDuration[0] >= kLongPressSeconds;
  const bool rested = !io.MouseDown[0] && now - g_tip.since >= 0.45;
  if (held || rested) g_tip.text = std::string(text), g_tip.anchor = r;
}

std::string shownAmount(std::string_view text) { return rich::groupThousands(text); }

std::string fittedAmount(std::string_view text, float width, const TextOpts& o) {
  std::string grouped = rich::groupThousands(text);
  if (textWidth(grouped, o) <= width) return grouped;
  return rich::groupThousands(pf::shortenNumbers(text));
}

std::uint32_t amountColor(std::string_view text, std::uint32_t positive) {
  return rich::negativeAmount(rich::plain(text)) ? 0xFF6B6BFFu : positive;
}

std::string priceCaption(std::int64_t price) {
  return "-" + rich::groupThousands(std::to_string(price));
}

pf::Engine& engine() {
  assert(g_engine);
  return *g_engine;
}

ImDrawList* drawList() { return ImGui::GetWindowDrawList(); }

Rect screenRect() {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  return {vp->Pos.x, vp->Pos.y, vp->Size.x, vp->Size.y};
}

void blockInput(bool blocked) { g_blocked = blocked; }
bool inputBlocked() { return g_blocked; }

// ---- text ----

float textHeight(std::string_view rich, float width, const TextOpts& o) {
  return measureRich(rich, o.wrap ? width : 0, styleOf(o)).h;
}

float textWidth(std::string_view rich, const TextOpts& o) {
  return measureRich(rich, 0, styleOf(o)).w;
}

void label(std::string_view richText, Rect r, const TextOpts& o) {
  if (richText.empty()) return;
  RichStyle st = styleOf(o);
  std::string cut;
  if (!o.wrap && o.ellipsis && r.w > 0) {
    const float body = st.bodyPx;
    const bool bold = st.bold;
    const auto measure = [body, bold](std::string_view t, float scale) {
      const float px = body * scale;
      return fontFor(px, bold)->CalcTextSizeA(px, FLT_MAX, 0, t.data(), t.data() + t.size()).x;
    };
    cut = tagged(rich::ellipsize(rich::parse(richText), r.w, measure));
    richText = cut;
  } else if (o.wrap && r.w > 0) {
    // Lines break between words only: a word wider than the box shrinks the text to fit.
    const float w = measureRich(richText, r.w, st).w;
    if (w > r.w) st.bodyPx *= std::max(0.6f, r.w / w);
  }
  float y = r.y;
  if (o.valign != 0) {
    const float h = measureRich(richText, o.wrap ? r.w : 0, st).h;
    y = o.valign == 1 ? r.y + (r.h - h) * 0.5f : r.bottom() - h;
  }
  // On a known surface the text's own colour is mended as its tags are: a grey caption on a
  // paper card darkens just enough to read. Alpha is kept (a greyed-out control stays faded).
  // A text far from readable on the surface found (white on a paper card) is drawn on a shape
  // of its view's own over it (a pill): the surface is not what it is read against.
  if (const std::uint32_t under = surfaceUnder(r); readAgainst(st.rgba, under)) {
    st.background = under;
    st.rgba = readableOn(st.rgba, under);
  }
  drawRich(drawList(), richText, r.x, y, r.w, st, o.wrap);
}

void text(const pf::ui::Text& t, Rect r, const TextOpts& o) {
  if (!t.visible()) return;
  label(t.text, r, o);
}

// ---- controls ----

bool button(const pf::ui::Button& b, Rect r, const ButtonOpts& o) {
  if (!b.visible() || r.empty()) return false;
  ImGui::PushID(&b);
  // A finger needs a box of some 44 CSS pixels: a smaller button takes its taps in one that
  // size around it (drawn as before); where two such boxes meet, the one drawn first has it.
  const Rect hit = tapBox(r);
  ImGui::SetCursorScreenPos(hit.min());
  bool clicked = false;
  bool hovered = false, held = false, focused = false;
  if (!g_blocked) {
    clicked = ImGui::InvisibleButton("##b", ImVec2(hit.w, hit.h));
    hovered = ImGui::IsItemHovered();
    held = ImGui::IsItemActive();
    focused = ImGui::IsItemFocused();
  } else {
    ImGui::Dummy(ImVec2(r.w, r.h));
  }
  ImGui::PopID();
  noteDrawn(&b, hit);

  const bool live = b.interactable;
  const float alpha = live ? 1.0f : 0.45f;
  std::uint32_t fill = o.fill;
  if (live && held)
    fill = mix(fill, 0x000000FFu | (fill & 0xFF), 0.18f);
  else if (live && hovered)
    fill = mix(fill, 0xFFFFFF00u | (fill & 0xFF), 0.12f);
  if (!live) fill = mix(fill, palette::kGrey, 0.6f);
  // A live button's caption stands out from its fill in every state (hovered, held): the fill
  // gives way, keeping its hue. An outlined button's caption sits on what is behind it.
  if (live && !o.outline) fill = readableOn(fill, o.ink);
  ImDrawList* dl = drawList();
  const float rounding = dp(o.roundingDp);
  const float press = held && live ? dp(2) : 0;
  Rect box = r.offset(0, press);
  if (o.outline) {
    dl->AddRect(box.min(), box.max(), rgba(fade(fill, alpha)), rounding, 0, std::max(1.0f, dp(2)));
  } else {
    if (!held)
      dl->AddRectFilled(ImVec2(box.x, box.y + dp(3)), ImVec2(box.right(), box.bottom() + dp(3)),
                        rgba(fade(0x00000055u, alpha)), rounding);
    dl->AddRectFilled(box.min(), box.max(), rgba(fade(fill, alpha)), rounding);
    noteSurface(box, fade(fill, alpha));
  }

  std::string_view caption = o.ownLabel && !b.label.empty() ? std::string_view(b.label) : o.caption;
  // A button that spends money says how much.
  std::string priced;
  if (b.price > 0 && o.showPrice) {
    priced = std::string(caption) + (caption.empty() || caption == " " ? "" : "  ") +
             "<color=#FFE08A>" + priceCaption(b.price) + "</color>";
    caption = priced;
  }
  const float gsize = std::min(box.h * 0.62f, dp(o.textDp * 1.7f));
  TextOpts to;
  to.sizeDp = o.textDp;
  to.color = fade(o.ink, alpha);
  to.bold = o.bold;
  to.wrap = false;
  RichStyle st = styleOf(to);
  // The caption's tags (a price) are mended against the fill they sit on.
  if (!o.outline) st.background = fill | 0xFF;
  const RichSize ts = caption.empty() ? RichSize{} : measureRich(caption, 0, st);
  const float gap = o.glyph && !caption.empty() ? dp(8) : 0;
  const float total = (o.glyph ? gsize : 0) + gap + ts.w;
  float x = box.x + std::max(dp(6), (box.w - total) * 0.5f);
  if (o.glyph) {
    const ImVec2 c = box.center();
    Icons::instance().drawGlyph(dl, o.glyph, ImVec2(x, c.y - gsize * 0.5f),
                                ImVec2(x + gsize, c.y + gsize * 0.5f),
                                rgba(fade(0xFFFFFFFFu, alpha)));
    x += gsize + gap;
  }
  if (!caption.empty()) {
    dl->PushClipRect(box.min(), box.max(), true);
    drawRich(dl, caption, x, box.center().y - ts.h * 0.5f, 0, st, false);
    dl->PopClipRect();
  }
  // The keyboard's focus: a ring says which button Enter presses.
  // Yellow inside, dark ink outside: one of the two stands out 3:1 from any background, the
  // light paper cards as well as the dark screens.
  if (focused && ImGui::GetIO().NavVisible) {
    const float ring = std::max(2.0f, dp(3));
    dl->AddRect(ImVec2(r.x - dp(3) - ring, r.y - dp(3) - ring),
                ImVec2(r.right() + dp(3) + ring, r.bottom() + dp(3) + ring), rgba(palette::kInk),
                rounding + dp(3) + ring, 0, std::max(1.5f, dp(2)));
    dl->AddRect(ImVec2(r.x - dp(3), r.y - dp(3)), ImVec2(r.right() + dp(3), r.bottom() + dp(3)),
                rgba(kFocusRing), rounding + dp(3), 0, ring);
  }
  // A shortcut key says so in the tooltip, under the button's own tip.
  std::string tip(o.tip);
  if (const auto key = touchPlayer() ? std::nullopt : g_keys.of(b)) {
    // The control first, then its key: "Freelance jobs — key 1". Key 7 is "back" while a panel
    // is open, and named so.
    const auto& t = pf::L().ComfortTexts;
    const int at = *key == pf::Key::Digit7 && b.op == "MenuManager.BackPanels"
                       ? static_cast<int>(pf::Key::Escape)
                       : static_cast<int>(*key);
    const std::string line = pf::fillIn(
        t.KeyTip, {{"control", pf::textAt(t.KeyNames, at)}, {"key", pf::keyCaption(*key)}});
    tip = tip.empty() ? line : tip + "\n" + line;
  }
  if (!tip.empty()) {
    tooltip(r, tip);
    // A long press reads the tip; it is not a press (a button that repeats is held to press).
    if (clicked && !b.repeat && ImGui::GetIO().MouseDownDurationPrev[0] >= kLongPressSeconds)
      clicked = false;
  }
  // Enter presses the focused button; a button that repeats presses while held (mouse or Enter).
  const bool enter = focused && !g_blocked && enterDown();
  if (b.repeat && !g_blocked) {
    const bool down = held || enter;
    auto& hold = holds()[&b];
    if (down || hold.holding()) pf::holdPress(b, hold, down, ImGui::GetIO().DeltaTime);
    return down;
  }
  if (enter && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false)) clicked = true;
  if (enter && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false)) clicked = true;
  if (clicked) engine().ops.press(b);
  return clicked;
}

void inputField(pf::ui::InputField& f, Rect r, const FieldOpts& o) {
  if (!f.visible() || r.empty()) return;
  FieldState& state = fieldStates()[&f];
  std::string& buf = state.text;
  ImGui::PushID(&f);
  const float px = dp(o.textDp);
  ImFont* font = fontFor(px);
  ImGui::PushFont(font);
  ImGui::SetWindowFontScale(px / font->FontSize);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(dp(10), std::max(0.0f, (r.h - px) * 0.5f)));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, dp(10));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, rgba(0xFFFFFFFF));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, rgba(0xF4F7FFFF));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, rgba(0xFFFFFFFF));
  ImGui::PushStyleColor(ImGuiCol_Text, rgba(palette::kInk));
  ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, rgba(0x2F7FC155));
  ImGui::SetCursorScreenPos(r.min());
  ImGui::SetNextItemWidth(r.w);
  // Typed through the platform's input: its text arrives here, and the field only shows it.
  const bool platformTyped = g_typing.field == &f;
  if (platformTyped) {
    g_typing.seen = true;
    if (!f.interactable || g_blocked) g_typing.done = true;
    if (g_typing.pending && f.interactable && !g_blocked) {
      g_typing.pending = false;
      std::string typed = g_typing.text;
      int limited = f.charLimit;
      if (limited > 0 && static_cast<int>(codepoints(typed)) > limited) {
        std::size_t i = 0;
        for (int n = 0; i < typed.size(); ++i)
          if ((static_cast<unsigned char>(typed[i]) & 0xC0) != 0x80 && n++ == limited) break;
        typed.resize(i);
      }
      if (typed != f.text) {
        f.text = typed;
        if (!f.op.empty()) engine().ops.call(f.op, {typed});
      }
    }
  }
  if (!state.editing) buf = f.text;  // the game may have changed it
  ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackEdit;
  if (!f.interactable || g_blocked || platformTyped) flags |= ImGuiInputTextFlags_ReadOnly;
  int limit = f.charLimit;
  // Under a covering card the field is out of the keyboard's reach too, as the buttons are.
  if (g_blocked) ImGui::PushItemFlag(ImGuiItemFlags_NoNav, true);
  const bool changed = o.hint.empty() ? ImGui::InputText("##f", &buf, flags, limitChars, &limit)
                                      : ImGui::InputTextWithHint("##f", std::string(o.hint).c_str(),
                                                                 &buf, flags, limitChars, &limit);
  if (g_blocked) ImGui::PopItemFlag();
  state.editing = ImGui::IsItemActive();
  noteDrawn(&f, r);
  if (f.interactable && !g_blocked && g_drawn.count(&f)) g_fields.push_back(g_drawn[&f]);
  if (state.editing && g_typing.platform.open && f.interactable && !g_blocked) {
    // A tap on the field: the platform's input takes the typing over (a phone's keyboard opens
    // for it), and the field here shows what is typed there.
    ImGui::ClearActiveID();
    state.editing = false;
    if (g_typing.field != &f || g_typing.done) {
      g_typing.field = &f;
      g_typing.seen = true;
      g_typing.pending = g_typing.done = false;
      g_typing.platform.open(r, f.text, f.charLimit);
    }
  }
  if (g_typing.field == &f && !g_typing.done) {
    // The caret after the text, blinking, as the field's own would.
    const float textW = font->CalcTextSizeA(px, FLT_MAX, 0, f.text.c_str()).x;
    const float cx = std::min(r.x + dp(10) + textW + dp(1), r.right() - dp(6));
    if (std::fmod(ImGui::GetTime(), 1.0) < 0.6)
      drawList()->AddLine(ImVec2(cx, r.y + (r.h - px) * 0.5f), ImVec2(cx, r.y + (r.h + px) * 0.5f),
                          rgba(palette::kInk), std::max(1.0f, dp(1.5f)));
  }
  ImGui::PopStyleColor(5);
  ImGui::PopStyleVar(2);
  ImGui::SetWindowFontScale(1);
  ImGui::PopFont();
  ImGui::PopID();
  if (changed && f.interactable && !g_blocked) {
    // As a platform field does: the text changes as typed, then the field's operation is told.
    f.text = buf;
    if (!f.op.empty()) engine().ops.call(f.op, {buf});
  }
}

void slider(const pf::ui::Slider& s, Rect r, std::uint32_t color) {
  if (!s.visible() || r.empty()) return;
  ImGui::PushID(&s);
  ImGui::SetCursorScreenPos(r.min());
  bool active = false;
  if (!g_blocked) {
    ImGui::InvisibleButton("##s", ImVec2(r.w, r.h));
    active = ImGui::IsItemActive();
  } else {
    ImGui::Dummy(ImVec2(r.w, r.h));
  }
  ImGui::PopID();
  noteDrawn(&s, r);
  const float span = s.max - s.min;
  const float knobR = std::min(r.h * 0.45f, dp(12));
  const float x0 = r.x + knobR, x1 = r.right() - knobR;
  float value = s.value;
  if (active && s.interactable && span > 0) {
    const float t =
        std::clamp((ImGui::GetIO().MousePos.x - x0) / std::max(1.0f, x1 - x0), 0.0f, 1.0f);
    value = s.min + t * span;
  }
  const float t = span > 0 ? std::clamp((value - s.min) / span, 0.0f, 1.0f) : 0.0f;
  const float alpha = s.interactable ? 1.0f : 0.45f;
  ImDrawList* dl = drawList();
  const float cy = r.center().y, th = std::max(2.0f, dp(6));
  dl->AddRectFilled(ImVec2(x0, cy - th * 0.5f), ImVec2(x1, cy + th * 0.5f),
                    rgba(fade(0xD6DAE3FFu, alpha)), th);
  const float kx = x0 + (x1 - x0) * t;
  dl->AddRectFilled(ImVec2(x0, cy - th * 0.5f), ImVec2(kx, cy + th * 0.5f),
                    rgba(fade(color, alpha)), th);
  dl->AddCircleFilled(ImVec2(kx, cy + dp(1.5f)), knobR, rgba(fade(0x00000040u, alpha)), 24);
  dl->AddCircleFilled(ImVec2(kx, cy), knobR, rgba(fade(0xFFFFFFFFu, alpha)), 24);
  dl->AddCircle(ImVec2(kx, cy), knobR, rgba(fade(color, alpha)), 24, std::max(1.0f, dp(2)));
  if (value != s.value && !s.op.empty()) engine().ops.call(s.op, {pf::exactFloat(value)});
}

// ---- pictures ----

void image(const pf::ui::Image& img, Rect r) {
  if (!img.visible() || r.empty()) return;
  Icons::instance().drawImage(drawList(), img, r.min(), r.max());
}

void glyph(std::string_view emoji, Rect r, std::uint32_t tint) {
  if (r.empty()) return;
  Icons::instance().drawGlyph(drawList(), emoji, r.min(), r.max(), rgba(tint));
}

// ---- scrolling ----

namespace {

// Each region's scroll, and the speed a fling left it with (pixels a second).
struct Scroll {
  float offset = 0, speed = 0;
  bool dragging = false;  // the finger down now scrolls this region
  // Where the finger was over the drag's last tenth of a second (its height, upwards): the
  // fling's speed when it lifts. A slow frame rate still gives two points: the press and now.
  struct Sample {
    double time;
    float up;
  };
  std::vector<Sample> trail;
};
std::unordered_map<ImGuiID, Scroll>& scrollOffsets() {
  static std::unordered_map<ImGuiID, Scroll> m;
  return m;
}

bool inside(Rect r, ImVec2 p) {
  return p.x >= r.x && p.x < r.right() && p.y >= r.y && p.y < r.bottom();
}

ClipScroll g_scroll;

}  // namespace

float ClipScroll::begin(const char* id, Rect r, float contentH) {
  area_ = r;
  contentH_ = contentH;
  Scroll& scroll = scrollOffsets()[ImGui::GetID(id)];
  float& offset = scroll.offset;
  const ImGuiIO& io = ImGui::GetIO();
  const float dt = std::max(io.DeltaTime, 1e-3f);
  bool dragged = false;
  const double now = ImGui::GetTime();
  if (!io.MouseDown[0] && scroll.dragging) {
    // Lifted: the fling goes on at the speed of the drag's last moments.
    scroll.dragging = false;
    const auto& tr = scroll.trail;
    const double span = tr.empty() ? 0 : tr.back().time - tr.front().time;
    scroll.speed = span > 0.01 ? static_cast<float>((tr.back().up - tr.front().up) / span) : 0;
    scroll.trail.clear();
  }
  // A finger that starts on a button holds it as the active item: the drag still scrolls.
  if (!inputBlocked() && ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem)) {
    if (inside(r, io.MousePos)) offset -= io.MouseWheel * dp(48);
    // A drag that began inside scrolls it, as a finger does on a phone, and then presses
    // nothing: the button it began on lets go.
    // Mostly up or down: a slider's sideways drag stays the slider's.
    const ImVec2 drag = ImGui::GetMouseDragDelta(ImGuiMouseButton_Left, 0);
    if (io.MouseDown[0] && !scroll.dragging && inside(r, io.MouseClickedPos[0]) && contentH > r.h &&
        std::fabs(drag.y) > dp(8) && std::fabs(drag.y) > std::fabs(drag.x)) {
      scroll.dragging = true;
      scroll.trail.assign(1, {io.MouseClickedTime[0], -io.MouseClickedPos[0].y});
    }
    if (scroll.dragging) {
      if (ImGui::GetActiveID() != 0) ImGui::ClearActiveID();
      offset -= io.MouseDelta.y;
      scroll.speed = 0;
      scroll.trail.push_back({now, -io.MousePos.y});
      while (scroll.trail.size() > 2 && now - scroll.trail.front().time > 0.1)
        scroll.trail.erase(scroll.trail.begin());
      dragged = true;
    }
  }
  if (!dragged && scroll.speed != 0) {
    if (io.MouseDown[0] && inside(r, io.MousePos)) {
      scroll.speed = 0;  // a finger put down stops the fling
    } else {
      offset += scroll.speed * dt;
      scroll.speed *= std::exp(-3.5f * dt);  // slows to a stop in about a second
      if (std::fabs(scroll.speed) < dp(20)) scroll.speed = 0;
    }
  }
  const float most = std::max(0.0f, contentH - r.h);
  if (offset <= 0 || offset >= most) scroll.speed = dragged ? scroll.speed : 0;
  offset = std::clamp(offset, 0.0f, most);
  offset_ = offset;
  ImGui::PushClipRect(r.min(), r.max(), true);
  return r.y - offset;
}

void ClipScroll::end() {
  ImGui::PopClipRect();
  if (!scrolls()) return;
  // A thin thumb along the right edge says there is more.
  const float track = area_.h, thumb = std::max(dp(18), track * area_.h / contentH_);
  const float y = area_.y + (track - thumb) * (offset_ / (contentH_ - area_.h));
  drawList()->AddRectFilled(ImVec2(area_.right() - dp(3), y), ImVec2(area_.right(), y + thumb),
                            rgba(0xFFFFFF70), dp(2));
}

float beginScroll(const char* id, Rect r, float contentH) {
  return g_scroll.begin(id, r, contentH);
}

void endScroll() { g_scroll.end(); }

// ---- backgrounds ----

void card(Rect r, std::uint32_t fill, float roundingDp, bool shadow) {
  ImDrawList* dl = drawList();
  const float rd = dp(roundingDp);
  if (shadow) {
    for (int i = 3; i >= 1; --i) {
      const float g = dp(2.0f * static_cast<float>(i));
      dl->AddRectFilled(ImVec2(r.x - g * 0.5f, r.y + g * 0.6f),
                        ImVec2(r.right() + g * 0.5f, r.bottom() + g * 1.2f), rgba(0x0000001Au),
                        rd + g);
    }
  }
  dl->AddRectFilled(r.min(), r.max(), rgba(fill), rd);
  noteSurface(r, fill);
}

void dim(std::uint32_t color) {
  const Rect s = screenRect();
  drawList()->AddRectFilled(s.min(), s.max(), rgba(color));
  g_surfaces.clear();  // whatever was drawn below is dimmed now
  noteSurface(s, color);
}

}  // namespace pfapp
