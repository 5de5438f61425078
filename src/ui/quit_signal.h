#pragma once

class QWidget;

namespace stampwright {

// Closes window, as the user would, when the program is asked to end (SIGTERM,
// as at logout): its threads stop and its temporary copies go, rather than the
// program being cut off. Call once, from the window's thread.
void CloseOnTerminate(QWidget* window);

}  // namespace stampwright
