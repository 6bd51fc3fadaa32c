/*
 * Runs the tutorials as lists of page groups, with one state shared by all three: the running id,
 * the current group and the count of panels revealed in it. The constructor builds the pages,
 * links the widgets into a tree and registers the operations and the inspection table. After that
 * StartTutors shows the first group and each press of a next button goes through next(), which
 * checks the gate, reveals a panel or moves to the next group. Passing the last group leads to
 * EndTutors, which applies the tutorial's preset and then gives this copy up.
 */
#include "ui/tutors.h"

#include <cassert>

#include "engine/engine.h"
#include "player/player_stats.h"
#include "state/lang_manager.h"
#include "state/player_saves.h"
#include "state/toolbox.h"
#include "ui/menu_manager.h"

namespace pf {

namespace {
Tutors* g_tutors = nullptr;
// Indexed by tutorial id. Each string serves both as the button's operation and, without its
// prefix, as the button's name in the inspection table.
constexpr const char* kNextOps[3] = {"Tutors.NextPage_Start", "Tutors.NextPage_Creat",
                                     "Tutors.NextPage_Studio"};
}  // namespace

Tutors& Tutors::instance() {
  assert(g_tutors);
  return *g_tutors;
}
Tutors* Tutors::get() { return g_tutors; }

// Pages are built first because the widgets below keep pointers to elements of the group lists;
// resizing a list afterwards would leave those parents dangling.
Tutors::Tutors(const ui::Panel* parent) {
  g_tutors = this;
  buildPages();
  for (int id = 0; id < 3; ++id) {
    auto& root = TutorArray[static_cast<std::size_t>(id)];
    root.parent = parent;
    // The groups are final now: their widgets can point at each other.
    for (auto& g : list(id)) {
      g.GlavObj.parent = &root;
      for (std::size_t j = 0; j < g.Panels.size(); ++j) {
        g.Panels[j].parent = &g.GlavObj;
        g.Texts[j].parent = &g.Panels[j];
      }
    }
    // One mark per group, so a group index is also valid for the marks.
    marks(id).resize(list(id).size());
    for (auto& m : marks(id)) m.set = "tutorMark", m.sprite = 0, m.parent = &root;
    auto& next = nextButtons[static_cast<std::size_t>(id)];
    next.op = kNextOps[id];
    next.parent = &root;
  }
  StageTE.parent = &TutorArray[Start];
  CreatStageTE.parent = &TutorArray[Creat];
  StudioStageTE.parent = &TutorArray[Studio];
  musicButton.op = "MenuManager.MusicvTutors";
  musicButton.parent = &TutorArray[Start];

  // Groups 0 of the start and studio lists and group 1 of the start list exist even with a short
  // language file, since buildPages sizes the lists by fixed counts. The same indices are tested
  // as gates in next().
  const ui::Panel* avatarPage = &ListGameStart[0].GlavObj;
  for (int i = 0; i < PlayerStats::kAvatarCount; ++i) {
    ui::Button b;
    b.op = "Tutors.PressAvatar", b.args = {std::to_string(i)}, b.parent = avatarPage;
    avatarButtons.push_back(b);
    ui::Image img;
    img.set = "avatar", img.sprite = i, img.color = AvataCol[0], img.parent = avatarPage;
    Avatar.push_back(img);
  }
  StartAvatar.set = "avatar", StartAvatar.active = false, StartAvatar.parent = &TutorArray[Start];
  nameField.op = "Tutors.PressNamePlayer", nameField.charLimit = 20,
  nameField.parent = &ListGameStart[1].GlavObj;
  studioNameField.op = "Tutors.PressNameStudio", studioNameField.charLimit = 24;
  studioNameField.parent = &ListStudio[0].GlavObj;
  NamePlayerStudio.parent = &TutorArray[Studio];
  AvatarplayerStudio.set = "avatar", AvatarplayerStudio.parent = &TutorArray[Studio];

  // The handlers capture this, so the token has to be reset before the object is gone; detach()
  // does that.
  opsToken_ = OpsScope(Engine::instance().ops)
                  .add("Tutors.NextPage_Start", [this] { NextPage_Start(); })
                  .add("Tutors.NextPage_Creat", [this] { NextPage_Creat(); })
                  .add("Tutors.NextPage_Studio", [this] { NextPage_Studio(); })
                  .add("Tutors.PressAvatar", [this](int id) { PressAvatar(id); })
                  .add("Tutors.PressNamePlayer", [this](std::string n) { PressNamePlayer(n); })
                  .add("Tutors.PressNameStudio", [this](std::string n) { PressNameStudio(n); })
                  .done();
  // Comes after the avatar vectors are filled, as the table gets one entry for each element
  // present at this moment.
  name();
  catalogToken_ = Engine::instance().catalog.add("Tutors", &table_);
}

Tutors::~Tutors() { detach(); }

// May run twice, once when the tutorial ends and again from the destructor. The comparison keeps a
// late destructor from clearing the pointer of a newer copy.
void Tutors::detach() {
  opsToken_.reset();
  catalogToken_.reset();
  if (g_tutors == this) g_tutors = nullptr;
}

void Tutors::name() {
  static const char* lists[3] = {"ListGameStart", "ListCreat", "ListStudio"};
  static const char* markNames[3] = {"BallsShapka", "CreatBallsShapka", "StudioBallsShapka"};
  for (int id = 0; id < 3; ++id) {
    const std::string i = std::to_string(id);
    table_.widget("TutorArray[" + i + "]", TutorArray[static_cast<std::size_t>(id)]);
    // Dropping the seven characters of "Tutors." turns "Tutors.NextPage_Start" into
    // "NextPage_Start".
    table_.widget(std::string(kNextOps[id]).substr(7), nextButtons[static_cast<std::size_t>(id)]);
    auto& groups = list(id);
    for (std::size_t g = 0; g < groups.size(); ++g) {
      const std::string base = std::string(lists[id]) + "[" + std::to_string(g) + "]";
      table_.widget(base + ".GlavObj", groups[g].GlavObj);
      for (std::size_t j = 0; j < groups[g].Panels.size(); ++j) {
        table_.widget(base + ".Panels[" + std::to_string(j) + "]", groups[g].Panels[j]);
        table_.widget(base + ".Texts[" + std::to_string(j) + "]", groups[g].Texts[j]);
      }
      table_.widget(std::string(markNames[id]) + "[" + std::to_string(g) + "]", marks(id)[g]);
    }
  }
  for (std::size_t i = 0; i < avatarButtons.size(); ++i) {
    // The button and its image differ only in the case of the first letter: "avatar[2]" is the
    // button, "Avatar[2]" the picture.
    table_.widget("avatar[" + std::to_string(i) + "]", avatarButtons[i]);
    table_.widget("Avatar[" + std::to_string(i) + "]", Avatar[i]);
  }
  table_.widget("StageTE", StageTE)
      .widget("CreatStageTE", CreatStageTE)
      .widget("StudioStageTE", StudioStageTE)
      .widget("StartAvatar", StartAvatar)
      .widget("nameField", nameField)
      .widget("studioNameField", studioNameField)
      .widget("NamePlayerStudio", NamePlayerStudio)
      .widget("AvatarplayerStudio", AvatarplayerStudio)
      .widget("musicButton", musicButton)
      .field("idGamePanels", idGamePanels)
      .field("idGameObg", idGameObg)
      .field("idAvatar", idAvatar)
      .field("NamePlayer", NamePlayer)
      .field("NameStudio", NameStudio)
      .field("running", running);
}

// Every id other than Start and Creat yields the studio list, so callers taking an id from outside
// check its range first or right beside the call.
std::vector<ObjTutor>& Tutors::list(int id) {
  return id == Start ? ListGameStart : id == Creat ? ListCreat : ListStudio;
}

std::vector<ui::Image>& Tutors::marks(int id) {
  return id == Start ? BallsShapka : id == Creat ? CreatBallsShapka : StudioBallsShapka;
}

// ---- running ---------------------------------------------------------------------------------

void Tutors::StartTutors(int id) {
  if (id < Start || id > Studio || list(id).empty()) return;
  running = id;
  idGamePanels = 0;
  idGameObg = 0;
  TutorArray[static_cast<std::size_t>(id)].active = true;
  ToolBox::PauseAllGame(true);
  list(id)[0].GlavObj.active = true;
  markAndTitle(id);
  if (id == Studio) {
    const Save& sv = SV();
    NamePlayerStudio.text = sv.namePlayer;
    AvatarplayerStudio.sprite = sv.avatarId;
  }
}

void Tutors::NextPage_Start() { next(Start); }
void Tutors::NextPage_Creat() { next(Creat); }
void Tutors::NextPage_Studio() { next(Studio); }

void Tutors::next(int id) {
  // A press for a tutorial that is not the one running is ignored, as is one after the end, when
  // running is -1.
  if (running != id) return;
  auto& groups = list(id);
  if (idGamePanels < 0 || idGamePanels >= static_cast<int>(groups.size())) return;
  Save& sv = SV();
  // The gated groups have no panels: passing the gate ends the group.
  if (id == Start && idGamePanels == 0) {
    // A refusal returns before any index moves, so the same group stays up and the player can try
    // again.
    if (idAvatar == -1) return explainRefusal(L().HelpTexts.NeedAvatar);
    // Written to the save here because StartPreset carries the avatar and the name over from it
    // into the fresh record.
    sv.avatarId = idAvatar;
    StartAvatar.sprite = idAvatar;
    StartAvatar.active = true;
  } else if (id == Start && idGamePanels == 1) {
    if (NamePlayer.empty()) return explainRefusal(L().HelpTexts.NeedName);
    sv.namePlayer = NamePlayer;
  } else if (id == Studio && idGamePanels == 0) {
    // The studio name is only checked here; StudioPreset reads it from NameStudio at the end.
    if (NameStudio.empty()) return explainRefusal(L().HelpTexts.NeedStudioName);
  }
  auto& group = groups[static_cast<std::size_t>(idGamePanels)];
  // With two panels, the first two presses reveal them and the third leaves the group. A gated
  // group has zero panels, so 0 >= 0 leaves it on the first accepted press.
  if (idGameObg >= static_cast<int>(group.Panels.size())) {
    group.GlavObj.active = false;
    ++idGamePanels;
    idGameObg = 0;
    // Past the last group the index equals the list's size, so this must return before the lines
    // below use it as an index.
    if (idGamePanels >= static_cast<int>(groups.size())) {
      EndTutors(id);
      return;
    }
    markAndTitle(id);
    groups[static_cast<std::size_t>(idGamePanels)].GlavObj.active = true;
  } else {
    group.Panels[static_cast<std::size_t>(idGameObg)].active = true;
    ++idGameObg;
  }
}

void Tutors::EndTutors(int id) {
  if (id < Start || id > Studio) return;
  TutorArray[static_cast<std::size_t>(id)].active = false;
  // Cleared before the preset runs, so next() already treats the tutorial as over.
  running = -1;
  if (id == Start)
    StartPreset();
  else if (id == Creat)
    CreatPreset();
  else
    StudioPreset();
  // Retiring comes after the preset, which still reads members such as NameStudio. Without a menu
  // manager the copy only unregisters itself.
  if (auto* m = MenuManager::get())
    m->retireTutors();
  else
    detach();
}

void Tutors::markAndTitle(int id) {
  if (id == Start)
    UpdateStage();
  else if (id == Creat)
    UpdateStageCreat();
  else
    UpdateStageStudio();
}

void Tutors::UpdateStage() {
  // Only the current mark changes, so the marks of groups already passed keep the reached sprite.
  if (idGamePanels < static_cast<int>(BallsShapka.size()))
    BallsShapka[static_cast<std::size_t>(idGamePanels)].sprite = BallsSprite;
  StageTE.text = textAt(L().StartTutorStage, idGamePanels);
}

void Tutors::UpdateStageCreat() {
  if (idGamePanels < static_cast<int>(CreatBallsShapka.size()))
    CreatBallsShapka[static_cast<std::size_t>(idGamePanels)].sprite = BallsSprite;
  CreatStageTE.text = textAt(L().CreatTutorStage, idGamePanels);
}

void Tutors::UpdateStageStudio() {
  if (idGamePanels < static_cast<int>(StudioBallsShapka.size()))
    StudioBallsShapka[static_cast<std::size_t>(idGamePanels)].sprite = BallsSprite;
  StudioStageTE.text = textAt(L().StudioTutorStage, idGamePanels);
}

// ---- input -----------------------------------------------------------------------------------

void Tutors::PressAvatar(int id) {
  if (id < 0 || id >= static_cast<int>(Avatar.size())) return;
  idAvatar = id;
  UpdateAvatarPanel();
}

void Tutors::UpdateAvatarPanel() {
  // Recolours all the images, which also returns the previous choice to the first colour.
  for (std::size_t i = 0; i < Avatar.size(); ++i)
    Avatar[i].color = AvataCol[static_cast<int>(i) == idAvatar ? 1 : 0];
}

void Tutors::PressNamePlayer(const std::string& Name) {
  // Kept in the tutorial until next() passes the name group; the field's text is set as well so
  // that both hold the same string.
  NamePlayer = Name;
  nameField.text = Name;
}

void Tutors::PressNameStudio(const std::string& Name) {
  NameStudio = Name;
  studioNameField.text = Name;
}

}  // namespace pf
