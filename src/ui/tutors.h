// The three one-time tutorials: the start tutorial (avatar, name, first pages; it creates the
// career), the creation tutorial (the first game) and the studio tutorial (the studio's name; it
// opens the studio). One copy lives while a tutorial runs; MenuManager makes and retires it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"

namespace pf {

// One page group: its main object, shown while the group is current, and its panels, revealed
// one per press of the next button. The gated groups (avatar, name, studio name) have none.
struct ObjTutor {
  ui::Panel GlavObj;
  std::vector<ui::Panel> Panels;
  std::vector<ui::Text> Texts;  // one page text per panel
};

class Tutors {
 public:
  enum Id { Start = 0, Creat = 1, Studio = 2 };

  explicit Tutors(const ui::Panel* parent);  // parent: MenuManager::ParentTutors
  ~Tutors();
  static Tutors& instance();
  static Tutors* get();  // nullptr while no tutorial runs

  // ---- running a tutorial ----
  void StartTutors(int id);
  void NextPage_Start();
  void NextPage_Creat();
  void NextPage_Studio();
  void EndTutors(int id);  // hides the root, runs the preset, retires this copy
  int running = -1;        // the tutorial shown, -1 before the start and after the end

  // ---- page groups ----
  std::array<ui::Panel, 3> TutorArray;  // the three tutorials' roots
  std::vector<ObjTutor> ListGameStart, ListCreat, ListStudio;
  int idGamePanels = 0;  // the current group
  int idGameObg = 0;     // panels of it revealed
  void UpdateStage();    // mark the current group and set its title, per tutorial
  void UpdateStageCreat();
  void UpdateStageStudio();
  std::vector<ui::Image> BallsShapka, CreatBallsShapka, StudioBallsShapka;  // one mark per group
  static constexpr int BallsSprite = 1;           // the mark of a reached group (0: not reached)
  ui::Text StageTE, CreatStageTE, StudioStageTE;  // group titles from the language file
  std::array<ui::Button, 3> nextButtons;          // NextPage_Start / _Creat / _Studio
  ui::Button musicButton;                         // MenuManager.MusicvTutors

  // ---- start tutorial input ----
  void PressAvatar(int id);
  void PressNamePlayer(const std::string& Name);
  void UpdateAvatarPanel();               // the chosen avatar's image takes the second colour
  int idAvatar = -1;                      // -1 until one is chosen
  std::vector<ui::Button> avatarButtons;  // PressAvatar(i)
  std::vector<ui::Image> Avatar;          // the avatar buttons' images
  static constexpr std::uint32_t AvataCol[2] = {0xFFFFFFFF, 0x30B454FF};  // not chosen, chosen
  ui::Image StartAvatar;  // the preview once the avatar group is passed
  std::string NamePlayer;
  ui::InputField nameField;  // PressNamePlayer

  // ---- studio tutorial input ----
  void PressNameStudio(const std::string& Name);
  std::string NameStudio;
  ui::InputField studioNameField;  // PressNameStudio
  ui::Text NamePlayerStudio;
  ui::Image AvatarplayerStudio;

  // ---- presets (ui/tutor_presets.cpp) ----
  void StartPreset();   // the new career
  void CreatPreset();   // the creation tutorial was seen
  void StudioPreset();  // the studio opens
  static constexpr std::int64_t kStartCapital = 10000;
  static constexpr std::int64_t kStudioPrice = 325000;
  static constexpr const char* kStudioAchievementName = "quillmere games";  // lower case

  // Unregisters the copy at once (its memory goes after the frame, see MenuManager).
  void detach();

 private:
  void next(int id);
  std::vector<ObjTutor>& list(int id);
  std::vector<ui::Image>& marks(int id);
  void markAndTitle(int id);
  void buildPages();  // ui/tutor_pages.cpp: the groups with their page texts
  void name();        // the inspection table

  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf
