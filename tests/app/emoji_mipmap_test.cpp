// The emoji pictures' smaller levels, made on the processor instead of by the GL driver: each
// level half the size down to one pixel, each pixel the mean of the block it covers.
#include <gtest/gtest.h>

#include <vector>

#include "../../app/render/emoji_font.h"

namespace pfapp {
namespace {

EmojiFont::Bitmap filled(int w, int h, auto pixel) {
  EmojiFont::Bitmap b;
  b.w = w, b.h = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) b.rgba.push_back(static_cast<unsigned char>(pixel(x, y, c)));
  return b;
}

unsigned char at(const EmojiFont::Bitmap& b, int x, int y, int c) {
  return b.rgba[(static_cast<std::size_t>(y) * b.w + x) * 4 + c];
}

TEST(EmojiMipmap, EachPixelIsTheRoundedMeanOfItsBlock) {
  // 4x2 in two blocks; every channel differs so a swapped channel or block shows.
  const auto in = filled(4, 2, [](int x, int y, int c) { return (x * 40 + y * 7 + c * 50) % 256; });
  const auto out = EmojiFont::halved(in);
  ASSERT_EQ(out.w, 2);
  ASSERT_EQ(out.h, 1);
  ASSERT_EQ(out.rgba.size(), 8u);
  for (int bx = 0; bx < 2; ++bx)
    for (int c = 0; c < 4; ++c) {
      unsigned sum = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) sum += at(in, bx * 2 + dx, dy, c);
      EXPECT_EQ(at(out, bx, 0, c), (sum + 2) / 4) << "block " << bx << " channel " << c;
    }
  // Opaque white stays exactly opaque white (no darkening from rounding).
  const auto white = EmojiFont::halved(filled(2, 2, [](int, int, int) { return 255; }));
  EXPECT_EQ(white.rgba, std::vector<unsigned char>(4, 255));
}

TEST(EmojiMipmap, TheChainOfTheFontsStrikeEndsInOnePixel) {
  // The colour font's strike is 136x128: 68x64, 34x32, 17x16, 8x8, 4x4, 2x2, 1x1. The odd 17
  // and a side of one pixel must neither read past the picture nor lose the last level.
  const std::vector<std::pair<int, int>> want = {{68, 64}, {34, 32}, {17, 16}, {8, 8},
                                                 {4, 4},   {2, 2},   {1, 1}};
  auto b = filled(136, 128, [](int x, int y, int c) { return c == 3 ? 255 : (x + y) % 256; });
  for (const auto& [w, h] : want) {
    b = EmojiFont::halved(b);
    EXPECT_EQ(b.w, w);
    EXPECT_EQ(b.h, h);
    ASSERT_EQ(b.rgba.size(), static_cast<std::size_t>(w) * h * 4);
    EXPECT_EQ(at(b, w - 1, h - 1, 3), 255) << "alpha of an opaque picture at " << w << "x" << h;
  }
  // A one-pixel-high strip halves along its width only.
  const auto strip = EmojiFont::halved(filled(4, 1, [](int x, int, int) { return x * 60; }));
  EXPECT_EQ(strip.w, 2);
  EXPECT_EQ(strip.h, 1);
  EXPECT_EQ(at(strip, 0, 0, 0), 30);
  EXPECT_EQ(at(strip, 1, 0, 0), 150);
}

}  // namespace
}  // namespace pfapp
