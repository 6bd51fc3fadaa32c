// Drawing the widget model: one call per widget, so that a panel is a few lines of layout.
// Every call skips a widget that is not visible; a press goes to the bound-operation registry,
// which ignores it while the button cannot be pressed, exactly as for a player.
//
//   beginScreen / endScreen   the full-window layer every screen draws into
//   Rect                      a box in pixels, with the splits layouts need
//   text, label               rich text from the model / fixed decoration text
//   button                    a ui::Button with a caption, an emoji or both
//   inputField, slider        typed text and values; a change calls the widget's operation
//   image, glyph              pictures of the icon table / a single emoji
//   card, blockInput          backgrounds of panels; modal layers over the screen
#pragma once

#include <imgui.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/ui.h"
#include "render/theme.h"

namespace pfapp {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  ImVec2 min() const { return {x, y}; }
  ImVec2 max() const { return {x + w, y + h}; }
  ImVec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  float right() const { return x + w; }
  float bottom() const { return y + h; }
  bool empty() const { return w <= 0 || h <= 0; }

  Rect inset(float d) const { return inset(d, d); }
  Rect inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  Rect offset(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
  // A part along one edge (this rect unchanged).
  Rect top(float hh) const { return {x, y, w, hh}; }
  Rect bottomPart(float hh) const { return {x, y + h - hh, w, hh}; }
  Rect leftPart(float ww) const { return {x, y, ww, h}; }
  Rect rightPart(float ww) const { return {x + w - ww, y, ww, h}; }
  // Cuts a part off one edge and shrinks this rect by it (and by `gap`): a layout stacks parts.
  Rect cutTop(float hh, float gap = 0) {
    Rect r{x, y, w, hh};
    y += hh + gap, h -= hh + gap;
    return r;
  }
  Rect cutBottom(float hh, float gap = 0) {
    Rect r{x, y + h - hh, w, hh};
    h -= hh + gap;
    return r;
  }
  Rect cutLeft(float ww, float gap = 0) {
    Rect r{x, y, ww, h};
    x += ww + gap, w -= ww + gap;
    return r;
  }
  Rect cutRight(float ww, float gap = 0) {
    Rect r{x + w - ww, y, ww, h};
    w -= ww + gap;
    return r;
  }
  // Column i of n equal columns with `gap` between them.
  Rect column(int i, int n, float gap = 0) const {
    const float cw = (w - gap * static_cast<float>(n - 1)) / static_cast<float>(n);
    return {x + (cw + gap) * static_cast<float>(i), y, cw, h};
  }
  // A centred box of the given size.
  Rect centered(float ww, float hh) const {
    return {x + (w - ww) * 0.5f, y + (h - hh) * 0.5f, ww, hh};
  }
};

// ---- the screen layer ----
void beginScreen(pf::Engine& engine);  // a borderless layer over the whole window
void endScreen();
pf::Engine& engine();
ImDrawList* drawList();
Rect screenRect();
// While blocked, buttons and fields draw but take no input (a modal layer covers them).
void blockInput(bool blocked);
bool inputBlocked();

// ---- text ----
struct TextOpts {
  float sizeDp = kBodyDp;                 // body size; <size=N> scales from it
  std::uint32_t color = palette::kWhite;  // text without a colour tag
  int align = 0;                          // 0 left, 1 centre, 2 right
  int valign = 0;                         // 0 top, 1 middle, 2 bottom
  bool bold = false;
  bool shadow = false;
  bool wrap = true;
  bool ellipsis = false;  // with wrap off: a text too long for the box ends in "…"
};
void text(const pf::ui::Text& t, Rect r, const TextOpts& o = {});
void label(std::string_view rich, Rect r, const TextOpts& o = {});
float textHeight(std::string_view rich, float width, const TextOpts& o = {});
float textWidth(std::string_view rich, const TextOpts& o = {});  // on one line

// ---- controls ----
struct ButtonOpts {
  std::uint32_t fill = palette::kAccent;
  std::uint32_t ink = palette::kWhite;
  float roundingDp = 12;
  float textDp = 17;
  const char* glyph = nullptr;    // an emoji before the caption (alone when there is none)
  std::string_view caption = {};  // shown when the button has no label of its own
  bool bold = true;
  bool outline = false;       // a frame instead of a fill
  bool ownLabel = true;       // false: `caption` even when the button has a label (a card that lays
                              // its label out itself)
  std::string_view tip = {};  // a tooltip; a long press on the button shows it and presses nothing
  bool showPrice = true;      // false: the button's price is written beside it by its view
};
// The least a button's tap box measures: 44 CSS pixels on the smallest screen we lay out for
// (360x640 CSS pixels, where a dp is 0.8 of one). A smaller button takes taps in a box that
// size around it.
inline constexpr float kTapDp = 55;
// Draws a visible button; true when the player pressed it this frame.
bool button(const pf::ui::Button& b, Rect r, const ButtonOpts& o = {});

struct FieldOpts {
  float textDp = 17;
  std::string_view hint = {};
};
void inputField(pf::ui::InputField& f, Rect r, const FieldOpts& o = {});
void slider(const pf::ui::Slider& s, Rect r, std::uint32_t color = palette::kAccent);

// ---- pictures ----
void image(const pf::ui::Image& img, Rect r);
void glyph(std::string_view emoji, Rect r, std::uint32_t tint = palette::kWhite);

// ---- scrolling ----
// A clipped region that scrolls with the wheel or a drag when its content is taller than it.
// It opens no window of its own, so whatever is drawn later in the screen layer (sheets, cards)
// still lies above it and takes the presses there; content outside the region is neither drawn
// nor pressable. Draw the content between begin and end, laid out from the returned top y
// (r.y less the scroll); the scroll is kept per id.
class ClipScroll {
 public:
  float begin(const char* id, Rect r, float contentH);
  void end();
  bool scrolls() const { return contentH_ > area_.h; }

 private:
  Rect area_;
  float contentH_ = 0, offset_ = 0;
};
// The same as a pair of calls, for regions that do not nest.
float beginScroll(const char* id, Rect r, float contentH);
void endScroll();

// ---- help ----
// A tooltip for what lies in `r`: shown once the pointer has rested on it a moment, or while a
// finger holds it (a long press of about half a second). Drawn above everything at endScreen.
void tooltip(Rect r, std::string_view text);
inline constexpr float kLongPressSeconds = 0.5f;
// Money and fans as the window shows them: digits grouped by thousands (the model keeps its
// text); amountColor gives red for a negative amount and `positive` otherwise.
std::string shownAmount(std::string_view text);
// The same for a field `width` wide in style `o`: grouped while all the digits fit, else every
// large number shortened with the language's words ("3.56 B" in English).
std::string fittedAmount(std::string_view text, float width, const TextOpts& o);
std::uint32_t amountColor(std::string_view text, std::uint32_t positive);
// A price written on a button that spends money.
std::string priceCaption(std::int64_t price);

// ---- the platform around the window ----
// Where a widget (a button, a field, a slider) was drawn in the last frame, clipped to what
// shows of it; empty when it was not drawn. The page answers its read-only widget query with it.
Rect drawnRect(const void* widget);
// A typing field that takes a tap lay at (x, y) in the last frame (the page opens the phone's
// keyboard in the tap's own handler, which a phone asks for).
bool fieldAt(float x, float y);
// Typing through a text input of the platform's own (a browser's, for which a phone opens its
// keyboard): a tap on a field opens it over the field's box with its text and character limit;
// what is typed there comes back with platformTyped, and platformTypingDone ends it (Enter, a
// tap elsewhere). The field closes it when it goes off the screen. Unset: ImGui's own typing.
struct PlatformTyping {
  void (*open)(Rect box, const std::string& text, int charLimit) = nullptr;
  void (*close)() = nullptr;
};
void usePlatformTyping(PlatformTyping typing);
void platformTyped(std::string text);
void platformTypingDone();

// ---- backgrounds ----
void card(Rect r, std::uint32_t fill = palette::kPaper, float roundingDp = 16, bool shadow = true);
// The whole screen, under a modal card (the screen blocks input below it with blockInput).
void dim(std::uint32_t color = 0x0B0E1CB0);

}  // namespace pfapp
