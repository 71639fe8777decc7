/*
 * Holds the start display mode and forwards switch requests to a replaceable hook.
 */
#include "services/ModVideoModes.h"

int32_t origWidth = 0;
int32_t origHeight = 0;
int32_t origBitsPerPixel = 0;
int32_t origFrequency = 0;
Flag videoChanged = kFalse;

DisplayServices displayServices;

Flag SetDisplayMode(int32_t width, int32_t height, int32_t bitsPerPixel, int32_t frequency) {
  // Calling an emptied std::function would throw std::bad_function_call.
  if (!displayServices.setDisplayMode) return kFalse;
  return ToFlag(displayServices.setDisplayMode(width, height, bitsPerPixel, frequency));
}
