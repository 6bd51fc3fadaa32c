// The texts of one language, as a language file fills them. Field names are the file's keys.
#pragma once

#include "state/lang_cards.h"
#include "state/lang_items.h"
#include "state/lang_messages.h"
#include "state/lang_play.h"
#include "state/lang_services.h"
#include "state/lang_store.h"
#include "state/lang_studio.h"

namespace pf {

struct Lang {
  std::string Later, Next, NewGame, WorkPlace, Settings, Save, nullNews;
  Texts infStartMenu = Texts(2);
  std::string Delet, SaveLocal, SaveGoogle, Creat, Load, Replace;
  Texts StartTutorStage, StudioTutorStage, CreatTutorStage;
  Texts freelanceClients = Texts(15);
  std::vector<freelanceJobText> freelanceJobTexts = std::vector<freelanceJobText>(8);
  std::string contract, time;
  std::vector<stringShop> CPU = std::vector<stringShop>(11);
  std::vector<stringShop> MotherBoard = std::vector<stringShop>(5);
  std::vector<stringShop> GPU = std::vector<stringShop>(9);
  std::vector<stringShop> Operativka = std::vector<stringShop>(4);
  std::vector<stringShop> Corpus = std::vector<stringShop>(7);
  std::vector<stringShop> Monitor = std::vector<stringShop>(4);
  std::vector<stringShop> Console = std::vector<stringShop>(6);
  std::vector<stringShop> Phone, Litra;
  std::string speed, power, graphic;
  std::string cpuTE, motherBoardTE, gpuTE, operaTE, corpusTE, moniTE;
  std::vector<stringGameStage> GameStage = std::vector<stringGameStage>(3);
  std::string Debug;
  Texts genreNames = Texts(6);
  Texts themeNames = Texts(41);
  Texts NamePlatforms = Texts(10);
  std::string cost, dolyMarket, license, available, notAvailable;
  std::string concept_;  // key "concept" (a C++ keyword)
  Texts TitelConcept;
  std::vector<stringShop> funcTexnol, funcDisain, funcSound;
  stringEngineTexts EngineTexts;
  std::vector<stringNews> NewsArray;
  std::vector<stringMiniGame> MiniGame_1;
  Texts FirstNameG, LastNameG, FirstNameM, LastNameM, InfWorker;
  stringStudioTexts StudioTexts;
  stringStudioWindowTexts StudioWindowTexts;
  Texts Funs;
  std::string Select;
  stringHelpTexts HelpTexts;
  std::string Buy, Selected, Explore, Studied;
  stringStoreTexts StoreTexts;
  std::vector<stringShop> achievements = std::vector<stringShop>(21);  // caption and what it asks
  stringCardTexts CardTexts;
  stringCardWindowTexts CardWindowTexts;
  Texts ForumPage = Texts(4);  // the browser's forum tab: title, topics, news, visitors
  stringWebTexts WebTexts;
  stringServicesTexts ServicesTexts;
  stringMessageTexts Messages;  // messages, notices and captions the game builds
  stringTutorPages TutorPages;
  stringPlayTexts PlayTexts;
  stringLogTexts LogTexts;
  stringDesktopTexts DesktopTexts;
  stringOptionsTexts OptionsTexts;
  stringComfortTexts ComfortTexts;  // speed, autosave mark, celebrations, epilogue, confirming
  stringReviewTexts ReviewTexts;    // the rating's review card
  stringOnlineTexts OnlineTexts;
  stringLanguageFileTexts LanguageFiles;
  stringSafetyTexts SafetyTexts;
  stringStoreCheckTexts StoreChecks;
};

}  // namespace pf
