// Small builders for the market's tests: a game in its debugging phase, a game on sale.
#pragma once

#include <string>

#include "events/push_sent.h"
#include "state/save.h"

namespace pf::test {

struct DebugGame {
  int size = 1, genre = 0, theme = 0, platform = 0;
  int D = 10, T = 18, B = 0;
  float factor = 0;
  std::string name = "Лунный сад";
};

// The record as development leaves it on entering the debugging phase.
inline void putInDebugging(Save& s, const DebugGame& d) {
  s.isGameInDevelopment = true;
  s.GameConcept = Concept(d.size, d.name, 2, d.genre, d.theme, d.platform, 1200, 0);
  s.CreatGame.Clear();
  s.CreatGame.Stage = 4;
  s.CreatGame.designBalls = d.D;
  s.CreatGame.techBalls = d.T;
  s.CreatGame.bugBalls = d.B;
  s.CreatGame.balanceSum = d.factor;
  s.TrendId = {41, 41, 41};
  if (d.theme == 41) s.TrendId = {40, 40, 40};
}

// A game already on sale.
inline RelizGame saleGame(const std::string& name, float rate, int platform = 0, int size = 1,
                          int theme = 0, int genre = 0) {
  RelizGame g(Concept(size, name, 2, genre, theme, platform, 1000, 0), CreatGame(), "");
  g.rate = rate;
  g.hype = 50;
  return g;
}

inline int newsWith(const PushSent& p, const std::string& part) {
  int n = 0;
  for (const News& item : p._newpaper)
    if (item.NewsTE.find(part) != std::string::npos ||
        item.NewsZagol.find(part) != std::string::npos)
      ++n;
  return n;
}

inline int smsWith(const PushSent& p, const std::string& part) {
  int n = 0;
  for (const SmsItem& item : p.smsItems)
    if (item.sms.infText.find(part) != std::string::npos ||
        item.sms.MonText.find(part) != std::string::npos)
      ++n;
  return n;
}

}  // namespace pf::test
