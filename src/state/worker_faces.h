// How many faces a hired worker can have: the lengths of the studio's man and woman face lists.
// A worker's AvatarID indexes one of them (by isMan); the window draws each face as an icon.
#pragma once

namespace pf {

// chosen: eight faces of each, as many as the studio has places, so a full studio can show
// every worker with a face of their own.
inline constexpr int kWorkerFacesM = 8;  // StudioScript.WorkerM
inline constexpr int kWorkerFacesG = 8;  // StudioScript.WorkerG

}  // namespace pf
