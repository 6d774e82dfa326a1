// Running a script on demand.
#pragma once

namespace mirvo {

// `ex`: puts standard input on a command file.
void exec();
// Edits the initialisation script and replays it.
void ec();

}  // namespace mirvo
