// The language file's small item records (a shop item, a dated news item, a freelance job, a
// stage's labels, a mini-game's code block) and the list of texts, which every text record uses.
#pragma once

#include <string>
#include <vector>

namespace pf {

struct stringShop {
  std::string name;
  std::string inf;
};

struct stringNews {
  int id = 0;         // news picture
  std::string Text1;  // headline
  std::string Text2;  // body
};

struct freelanceJobText {
  std::vector<std::string> string2 = std::vector<std::string>(2);
};

struct stringGameStage {
  std::vector<std::string> string3 = std::vector<std::string>(3);
};

struct stringMiniGame {
  std::vector<std::string> Text;  // code line added after each step
  std::vector<std::string> Word;  // word to pick at each step
};

using Texts = std::vector<std::string>;

// Element `i` of a list of texts, or an empty text when the list is shorter: a short language
// file shows a blank rather than read past its end.
const std::string& textAt(const Texts& list, int i);
const stringShop& itemAt(const std::vector<stringShop>& list, int i);

}  // namespace pf
