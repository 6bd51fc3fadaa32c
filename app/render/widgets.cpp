#include "render/widgets.h"

#include <imgui_stdlib.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <unordered_map>

#include "recorder.h"
#include "render/icons.h"
#include "render/rich_text.h"

namespace pfapp {

namespace {

pf::Engine* g_engine = nullptr;
bool g_blocked = false;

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
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->Pos);
  ImGui::SetNextWindowSize(vp->Size);
  ImGui::Begin("screen", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollWithMouse);
}

void endScreen() {
  ImGui::End();
  g_blocked = false;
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

void label(std::string_view rich, Rect r, const TextOpts& o) {
  if (rich.empty()) return;
  const RichStyle st = styleOf(o);
  float y = r.y;
  if (o.valign != 0) {
    const float h = measureRich(rich, o.wrap ? r.w : 0, st).h;
    y = o.valign == 1 ? r.y + (r.h - h) * 0.5f : r.bottom() - h;
  }
  drawRich(drawList(), rich, r.x, y, r.w, st, o.wrap);
}

void text(const pf::ui::Text& t, Rect r, const TextOpts& o) {
  if (!t.visible()) return;
  label(t.text, r, o);
}

// ---- controls ----

bool button(const pf::ui::Button& b, Rect r, const ButtonOpts& o) {
  if (!b.visible() || r.empty()) return false;
  ImGui::PushID(&b);
  ImGui::SetCursorScreenPos(r.min());
  bool clicked = false;
  bool hovered = false, held = false;
  if (!g_blocked) {
    clicked = ImGui::InvisibleButton("##b", ImVec2(r.w, r.h));
    hovered = ImGui::IsItemHovered();
    held = ImGui::IsItemActive();
  } else {
    ImGui::Dummy(ImVec2(r.w, r.h));
  }
  ImGui::PopID();

  const bool live = b.interactable;
  const float alpha = live ? 1.0f : 0.45f;
  std::uint32_t fill = o.fill;
  if (live && held)
    fill = mix(fill, 0x000000FFu | (fill & 0xFF), 0.18f);
  else if (live && hovered)
    fill = mix(fill, 0xFFFFFF00u | (fill & 0xFF), 0.12f);
  if (!live) fill = mix(fill, palette::kGrey, 0.6f);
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
  }

  const std::string_view caption =
      o.ownLabel && !b.label.empty() ? std::string_view(b.label) : o.caption;
  const float gsize = std::min(box.h * 0.62f, dp(o.textDp * 1.7f));
  TextOpts to;
  to.sizeDp = o.textDp;
  to.color = fade(o.ink, alpha);
  to.bold = o.bold;
  to.wrap = false;
  const RichStyle st = styleOf(to);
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
  if (!state.editing) buf = f.text;  // the game may have changed it
  ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackEdit;
  if (!f.interactable || g_blocked) flags |= ImGuiInputTextFlags_ReadOnly;
  int limit = f.charLimit;
  const bool changed = o.hint.empty() ? ImGui::InputText("##f", &buf, flags, limitChars, &limit)
                                      : ImGui::InputTextWithHint("##f", std::string(o.hint).c_str(),
                                                                 &buf, flags, limitChars, &limit);
  state.editing = ImGui::IsItemActive();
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

std::unordered_map<ImGuiID, float>& scrollOffsets() {
  static std::unordered_map<ImGuiID, float> m;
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
  float& offset = scrollOffsets()[ImGui::GetID(id)];
  const ImGuiIO& io = ImGui::GetIO();
  if (!inputBlocked() && ImGui::IsWindowHovered()) {
    if (inside(r, io.MousePos)) offset -= io.MouseWheel * dp(48);
    // A drag that began inside scrolls it, as a finger does on a phone.
    if (ImGui::IsMouseDragging(ImGuiMouseButton_Left) && inside(r, io.MouseClickedPos[0]))
      offset -= io.MouseDelta.y;
  }
  offset = std::clamp(offset, 0.0f, std::max(0.0f, contentH - r.h));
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
}

void dim(std::uint32_t color) {
  const Rect s = screenRect();
  drawList()->AddRectFilled(s.min(), s.max(), rgba(color));
}

}  // namespace pfapp
