#pragma once

namespace stampwright {

// Makes a tab bar that has an accessible name of its own known to screen
// readers by that name: Qt's own names a tab list after its current tab, so
// that "Main" would be both the list and its first tab. Its tabs are named
// and pressed as Qt's are. Installed once for the whole program.
void InstallTabListAccessible();

}  // namespace stampwright
