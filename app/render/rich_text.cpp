/*
 * Measures tagged text and, given a draw list, draws it with ImGui in the same pass. The text is
 * parsed into runs, laid out into lines using ImGui's font widths, then walked line by line to add
 * up the height and place the pieces.
 */
#include "render/rich_text.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "render/contrast.h"
#include "render/theme.h"

namespace pfapp {

RichSize drawRich(ImDrawList* dl, std::string_view text, float x, float y, float boxWidth,
                  const RichStyle& style, bool wrap) {
  const float body = style.bodyPx;
  // Must pick font and size as the drawing loop does, or the pieces' x offsets would not match
  // their glyphs.
  const auto measure = [&](std::string_view t, float scale) {
    const float px = body * scale;
    ImFont* f = fontFor(px, style.bold);
    return f->CalcTextSizeA(px, FLT_MAX, 0, t.data(), t.data() + t.size()).x;
  };
  // Without wrap, layout gets 0 and breaks only at newlines; boxWidth still aligns the lines.
  const auto lines = rich::layout(rich::parse(text), wrap ? boxWidth : 0, measure);
  const float baseAlpha = static_cast<float>(style.rgba & 0xFF) / 255.0f;
  float cy = y, widest = 0;
  for (const rich::Line& line : lines) {
    const float linePx = body * line.scale;
    // With 16 px text and spacing 1.15 this is 18.4, and half the spare 2.4 goes above the text.
    const float lh = linePx * style.lineSpacing;
    widest = std::max(widest, line.width);
    if (dl) {
      // With no box the line is its own box, so alignment shifts nothing.
      const float box = boxWidth > 0 ? boxWidth : line.width;
      const float ox = style.align == 1   ? (box - line.width) * 0.5f
                       : style.align == 2 ? box - line.width
                                          : 0;
      ImFont* lineFont = fontFor(linePx, style.bold);
      const float lineAscent = linePx * lineFont->Ascent / lineFont->FontSize;
      for (const rich::Piece& p : line.pieces) {
        const float px = body * p.style.scale;
        ImFont* f = fontFor(px, style.bold);
        const float ascent = px * f->Ascent / f->FontSize;
        // Pieces of different sizes share the line's baseline.
        const ImVec2 pos(std::floor(x + ox + p.x),
                         std::floor(cy + (lh - linePx) * 0.5f + lineAscent - ascent));
        // A colour tag stays as written in the texts; on screen it is mended until it stands
        // out from the background the text sits on.
        std::uint32_t c =
            p.style.hasColor
                ? fade(readableOn(p.style.rgba, style.background ? style.background
                                                                 : backgroundUnder(style.rgba)),
                       baseAlpha)
                : style.rgba;
        const char* b = p.text.data();
        const char* e = b + p.text.size();
        // Drawn before the text, which must cover it.
        if (style.shadow)
          dl->AddText(f, px, ImVec2(pos.x + px * 0.06f, pos.y + px * 0.08f),
                      rgba(fade(0x000000FFu, 0.45f * baseAlpha)), b, e);
        dl->AddText(f, px, pos, rgba(c), b, e);
      }
    }
    cy += lh;
  }
  // Empty text still lays out as one line: width 0, height one line.
  return {widest, cy - y};
}

RichSize measureRich(std::string_view text, float wrapWidth, const RichStyle& style) {
  return drawRich(nullptr, text, 0, 0, wrapWidth, style, wrapWidth > 0);
}

}  // namespace pfapp
