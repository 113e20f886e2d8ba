// The desktop: SQLite's commit is on the disk already.
#include "platform/prefs/backends/PrefsDevice.h"

namespace platform::prefs_device {

void Committed() {}

}  // namespace platform::prefs_device
