/*
 * Replaces ALSA's error handler for the whole process with one that discards every message.
 */
#include "platform/alsa_quiet.h"

#include <alsa/asoundlib.h>

namespace plat {

namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsaErrors() { snd_lib_error_set_handler(IgnoreAlsaError); }

}  // namespace plat
