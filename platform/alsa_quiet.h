// ALSA writes its errors to the terminal. Without a sound card every start
// would print the lines of SDL's failed probe; the program runs silent
// then, and says nothing.
#pragma once

namespace plat {

// Drops the messages of the ALSA library (the one SDL's audio loads).
void QuietAlsaErrors();

}  // namespace plat
