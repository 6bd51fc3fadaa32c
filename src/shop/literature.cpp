// The literature page: twelve books studied one research point per press. A finished book
// unlocks options elsewhere (game sizes, concept pages, campaigns, genre hints), which read it
// through GetSkill and GetValueSkill.
#include <string>

#include "engine/engine.h"
#include "production/znania.h"
#include "shop/shop_script.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"

namespace pf {

namespace {
bool validBook(int id) { return id >= 0 && id < ShopScript::kBooks; }

// Points in book `id`; a record too short to hold the book counts as unread.
int pointsIn(const Save& sv, int id) {
  return validBook(id) && static_cast<std::size_t>(id) < sv.unlockSkillLitra.size()
             ? sv.unlockSkillLitra[static_cast<std::size_t>(id)]
             : 0;
}
}  // namespace

bool ShopScript::GetSkill(int id) {
  return validBook(id) && pointsIn(SV(), id) == SkillScore[static_cast<std::size_t>(id)];
}

int ShopScript::GetValueSkill(int id) { return pointsIn(SV(), id); }

void ShopScript::ViewLitra() {
  for (auto& b : PoolBlockLitra) b.block.active = false;
  const Save& sv = SV();
  const Lang& l = L();
  for (int id = 0; id < kBooks; ++id) {
    const auto i = static_cast<std::size_t>(id);
    if (SkillStudio[i] && !sv.isStudio) continue;  // studio books wait for the studio
    LitraBlock& b = PoolBlockLitra[i];
    b.block.active = true;
    const stringShop& book = itemAt(l.Litra, id);
    b.NameLitraTE.text = book.name;
    b.InfLitraTE.text = book.inf;
    if (sv.LVL < SkillLVL[i])
      b.BuyLitraTE.text = "LVL " + std::to_string(SkillLVL[i]);
    else if (GetSkill(id))
      b.BuyLitraTE.text = l.Studied;
    else
      b.BuyLitraTE.text = std::to_string(pointsIn(sv, id)) + "/" + std::to_string(SkillScore[i]);
    b.button.label = b.BuyLitraTE.text;
    // The bar goes with the points caption: a book above the level keeps its progress unseen.
    b.progress.active = sv.LVL >= SkillLVL[i] && !GetSkill(id);
    b.progress.fill = static_cast<float>(pointsIn(sv, id)) / static_cast<float>(SkillScore[i]);
  }
  researchBooks.text = std::to_string(sv.researchPoints);
  if (auto* knowledge = ZnaniaScript::get())
    knowledge->updateResearchPoints();  // the research points
}

void ShopScript::ExploreLitra(int id) {
  Save& sv = SV();
  if (!validBook(id) || static_cast<std::size_t>(id) >= sv.unlockSkillLitra.size()) return;
  // A finished book takes no more points; neither does one already at its score by other means.
  if (pointsIn(sv, id) >= SkillScore[static_cast<std::size_t>(id)]) return;
  if (sv.researchPoints <= 0) {
    Engine::instance().audio.play(sound::kAttention);
    return;
  }
  sv.researchPoints -= 1;
  Engine::instance().audio.play(sound::kParameterUp);
  sv.unlockSkillLitra[static_cast<std::size_t>(id)] += 1;
  ViewLitra();
}

}  // namespace pf
