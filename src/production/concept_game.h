// The concept panel: a new game's name, size, genre, theme, platform (with its licence), engine
// and year; the start of its development; and the platforms' market shares.
#pragma once

#include <array>
#include <string>

#include "engine/inspect.h"
#include "engine/operations.h"
#include "engine/ui.h"
#include "state/save.h"

namespace pf {

class ConceptGame {
 public:
  ConceptGame();
  ~ConceptGame();
  static ConceptGame& instance();
  static ConceptGame* get();

  static constexpr int kPlatforms = pf::kPlatforms, kEngines = kEngineSlots, kGenres = pf::kGenres,
                       kThemes = pf::kThemes;
  static constexpr int kUnchosen = 50;  // genreId, themeId, idPlatform, yearGame not chosen yet

  // ---- the panel ----
  void OpenConceptPanel(bool state);  // opens (pauses the game) or closes (resumes)
  void ParentActive(bool state);      // the panel root; the stage screens use it as backdrop
  void ConceptActive(bool state);     // the concept page
  void OpenPanelSetting(
      int k);           // sub-page k: 0 overview, 1 genres, 2 themes, 3 platforms, 4 engines
  void FonsRandom();    // a random backdrop
  Concept conceptWork;  // the game being conceived

  // ---- choices ----
  void enterGameName(const std::string& Name);
  void PressGameSize(int id);  // 1 indie, 2 medium, 3 AAA
  void pressGenre(int genreId);
  void pressTheme(int themeId);
  void pressPlatform(int idPlatforms);  // a platform without licence posts the licence offer
  void pressEngine(int id);
  void pressYear(int years);
  void ChangeParametrPanel1(bool vaule);  // next: to the year page, or straight to the start
  void StartCreatGames();                 // charges the platform cost, development begins
  bool conceptComplete() const;           // name, genre, theme and platform chosen
  std::string missingRefusal() const;     // what the refusal says: the parts not chosen yet

  // ---- redraws ----
  void UpdateMoney();
  void ViewSize();
  void viewThemes();
  void ViewPlatforms();
  void viewEngineChoice();
  void ViewYear();

  // ---- platforms ----
  void BuyPlatform();         // the licence of the open offer
  void UpdateProcPlatform();  // new market shares
  static constexpr std::array<int, kPlatforms> SendPlatformMinus{
      1000, 10000, 10000, 25000, 20000, 3110, 3000, 3000, 3100, 2500, 3000};
  static constexpr std::array<int, kPlatforms - 1> SendPlatform{
      40000, 25000, 75000, 50000, 5000, 10000, 10000, 12000, 3200, 13000};  // platform p at p - 1
  int CoatsBuyPlatform = 0;  // the platform whose licence offer is open

  // ---- names ----
  static std::string genreName(int id);
  static std::string themeName(int id);
  static std::string GetNamePlatforms(int id);

  // ---- screen ----
  ui::Panel ParentGB, ConceptGamePanel;
  std::array<ui::Panel, 2> GameParametr;   // 0 main settings, 1 year choice
  std::array<ui::Panel, 5> PanelsConcept;  // the sub-pages
  int ClosePanelConcept = 0;               // the open sub-page
  ui::Text TitelConcept;
  ui::Image Fon;                         // "concept_backdrop" set
  static constexpr int kSpritesFon = 6;  // backdrops in SpritesFon
  ui::InputField GameNameTE;
  ui::Text MoneyMinus;
  std::array<ui::Button, 3> GameSizeB, GameYearB;
  std::array<ui::Image, 3> GameSizeImg, GameYearImg;  // colour: highlighted or dimmed
  ui::Text genreText, themeText, PlatformsTE;
  ui::Image genreImage, themeImage, PlatformImg;  // "genre", "theme", "platform" sets; 0 = nothing
  std::array<ui::Button, kGenres> genreButtons;   // the genre page: pressGenre(i)
  struct ThemeObject {
    ui::Panel obj;   // shown once researched
    ui::Image icon;  // "theme" sprite t + 1
    ui::Text name;
    ui::Button button;  // pressTheme(t)
    int order = 0;      // place among the page's children (research order)
  };
  std::array<ThemeObject, kThemes> themeObjects;  // by theme id
  struct PlatformBlock {
    ui::Panel block;
    ui::Text name, cost, share, license;
    ui::Image picture;  // "platform" sprite p + 1
    ui::Button button;  // pressPlatform(p)
  };
  std::array<PlatformBlock, kPlatforms> PoolBlockPlatform;
  struct EngineBlock {
    ui::Panel block;
    ui::Text name, lvl, design, tech, sound;
    ui::Image picture;  // "engine" sprite idIcon
    ui::Button button;  // pressEngine(e)
  };
  std::array<EngineBlock, kEngines> engineChoices;
  ui::Text engineText, engineLevelText;
  ui::Image engineImage;
  std::array<ui::Text, 3> engineFunctionTexts;  // researched design, technology, sound functions
  std::array<ui::Button, 5> pageButtons;        // OpenPanelSetting(k)
  ui::Button nextButton, backButton, startButton, closeButton;
  static constexpr std::uint32_t kHighlight = 0xFFFFFFFF, kDimmed = 0x7F7F7FFF;

  static std::string levelText(float lvl);  // "##.#"
  static int functionCount(const Bools& f);

 private:
  Inspector table_;
  CatalogToken catalogToken_;
  OpsToken opsToken_;
};

}  // namespace pf
