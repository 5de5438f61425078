#pragma once

class QApplication;

namespace stampwright {

// The platform's style with one change: under a right-to-left language the
// buttons of dialogs show no icons, since Qt then lays an icon over the
// button's text ("إلغاء" came out cut beside its icon in Fusion).
void UseOwnStyle(QApplication& app);

}  // namespace stampwright
