/*
 * Takes the first two numbers of the kernel release, so "5.15.0-91" gives 5 and 15; failure leaves
 * both 0.
 */
#include "platform/osversion.h"

#include <sys/utsname.h>

#include <cstdio>

namespace plat {

bool GetOsVersion(int& major, int& minor) {
  major = 0;
  minor = 0;
  utsname name{};
  if (uname(&name) != 0) return false;
  int a = 0, b = 0;
  if (std::sscanf(name.release, "%d.%d", &a, &b) != 2) return false;
  major = a;
  minor = b;
  return true;
}

}  // namespace plat
