// The version of the running operating system as a major and a minor number.
#pragma once

namespace plat {

// The kernel's release numbers ("6.1.0-18-amd64" gives 6 and 1); false, with
// both 0, when the system does not tell.
bool GetOsVersion(int& major, int& minor);

}  // namespace plat
