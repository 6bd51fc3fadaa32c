// What the start menu and the warnings tell about the store, its backups and checks, the
// language files and the desktop window.
#pragma once

#include <string>
#include <vector>

#include "state/lang_items.h"

namespace pf {

// The save store's notices: the lasting warning while the career is not being saved, and what
// the start menu tells about a damaged store, a partly read career and the kept copies.
// {name}-style marks are filled in by the game.
struct stringStoreTexts {
  std::string NotSaving;  // the warning's headline
  // Why, in plain words: read-only, held by another program, disk full, open in another
  // window, a folder where no store can live, anything else.
  std::string ReadOnly, Locked, Full, OpenElsewhere, Unusable, Other;
  std::string Retry;         // under the reason: when the game tries again
  std::string Elsewhere;     // start menu: the career is open in another window
  std::string UnusableMenu;  // start menu: {path} cannot hold the store, {why}
  std::string Damaged;       // start menu: the store file {path} was set aside
  std::string Salvaged;      // after Damaged: the career found in it is kept as a backup
  std::string Partial;       // start menu: {fields} were reset, the original kept as {key}
  std::string Unreadable;    // start menu: not JSON ({why}), kept as {key}, a new game begun
  std::string AsideFailed;   // start menu: not readable ({why}) and no copy could be kept
  std::string ReadFailed;    // start menu: the store could not be read ({why})
  // The settings' list of backups: its title, an empty list, the two kinds, one row ({kind},
  // {saved} when it was kept, {player}, {money}, {date} the in-game date), a copy that does
  // not read as a career, the restore button, and the question before restoring.
  std::string Backups, NoBackups, MonthStart, SetAside, BackupRow, BackupUnreadable, Restore;
  std::string RestoreAsk;  // {player}, {saved}
};

// The desktop window's own notices. {package} is the Debian package that mends it.
struct stringDesktopTexts {
  std::string NoFont;     // no installed font has the texts' letters: the headline
  std::string NoFontHow;  // what to install, and that the game must start again
};

// The language files' own notices on the start menu: {file} the file, {why} the reader's or the
// store's words, {fields} the places a file left out or got wrong, {language} the one shown.
struct stringLanguageFileTexts {
  std::string Missing, Unreadable;  // the file asked for is missing, or is not JSON
  std::string Incomplete;           // texts missing, of the wrong kind, lists too short
  std::string Instead;              // after the first: the other language is shown
  std::string ChoiceNotSaved;       // the language choice holds for this session only
};

// What the start menu tells about store writes besides the career's own. {why} the store's
// words, {key} a backup's key.
struct stringStoreCheckTexts {
  std::string SalvagedPart;         // after Damaged: only part of the career, kept as text
  std::string RemoveFailed;         // the saved career could not be removed
  std::string RestoreFailed;        // a backup could not be made the career
  std::string CloudTakeFailed;      // the cloud career could not be stored
  std::string CloudFolderNotSaved;  // the cloud folder holds for this session only
};

// What the start menu and the warning tell about a store that was saved from loss: a foreign
// log, a career taken from a backup, a store read from a copy, files of another user.
// {why} the store's words, {path} a file, {key} a backup's key.
struct stringSafetyTexts {
  std::string SideFiles;     // the warning's reason: -wal/-shm belong to another user
  std::string ForeignLog;    // a log of another database lay beside the store, moved aside
  std::string FromBackup;    // the career goes on from a backup, the newest whole one
  std::string FromCopy;      // the store could not be opened to write: shown from a copy
  std::string ReviewsAside;  // the reviews could not be read and are kept under a key
};

}  // namespace pf
