// The texts of the browser page, the platform services and the services server.
#pragma once

#include <string>
#include <vector>

#include "state/lang_items.h"

namespace pf {

// The browser page's own texts (loading, no WebGL 2, the upright card: the page reads these
// from the language files when it is built) and the words that differ in a browser: a second
// tab, the cloud slot kept in the browser's storage, a career taken to or from a file.
// {why}, {path} and {file} are filled in.
struct stringWebTexts {
  std::string Loading, LoadFailed, NoWebGLTitle, NoWebGL, TurnPhone, TurnPhoneHint;
  std::string OpenElsewhere, Elsewhere;          // the store held by another tab
  std::string CloudKeep, CloudSent, CloudWhere;  // the cloud side, honest about where it is
  std::string Export, Import, Exported, ExportFailed, ImportHint, ImportFailed, Imported;
};

// The online services: the platform's own screen, the sponsor card of a rewarded video, and the
// cloud side of the start menu's settings. {time}, {score}, {seconds} and {folder} are filled in.
struct stringServicesTexts {
  std::string PlatformAchievements, PlatformLeaderboards;  // the platform screen's two titles
  std::string Unlocked;                                    // an unlocked achievement, at {time}
  std::string Locked;                                      // one not unlocked yet
  std::string BoardMoney, BoardFans;                       // the two boards' names
  std::string Score;                                       // the player's entry: {score}, {time}
  std::string NoScore;                                     // a board without an entry
  std::string Close;
  std::string OpenAchievements, OpenLeaderboards;  // the achievements panel's two buttons
  std::string AdLabel;                             // over the sponsor card
  std::string AdCountdown;                         // the reward in {seconds}
  std::string AdSkip;
  std::vector<stringShop> Sponsors;     // invented sponsors: name and slogan
  std::string CloudTitle;               // the cloud side's title
  std::string CloudKeep, CloudCreate;   // the empty-slot panel: with a career / without one
  std::string CloudError;               // the slot cannot be reached
  std::string CloudSent, CloudNotSent;  // an upload's answer
  std::string CloudUpload, CloudLoad, SignIn;
  std::string CloudFolder;  // the slot's folder: {folder}
  std::string CloudFolderHint, CloudFolderSet;
};

// The services server's side of the game: the connection as the settings show it ({host} the
// server), the answer to two devices' uploads, the player's place on a board, the server field.
struct stringOnlineTexts {
  std::string Offline, Connected;  // the settings' services side: no answer / {host}
  std::string KeptCloud;           // an upload met a career played longer: the slot keeps it
  std::string Rank;                // a board entry on the server: {score} at {rank}
  std::string ServerHint;          // the server field's hint
  std::string LinkButton;          // asks the server for a code for another device
  std::string LinkCode;            // the code: {code}, for {minutes}
  std::string LinkHint;            // the field that takes another device's code
  std::string Linked, LinkFailed;  // a code taken: this device is that player now / refused
  // The platform screen's list of a server board's first hundred: its heading, no entries, no
  // answer yet, an entry's place ({rank}) and the player's own entry ({score}).
  std::string TopTitle, TopEmpty, TopWaiting, TopPlace, TopYou;
};

}  // namespace pf
