#pragma once
#include <QString>

namespace stampwright {

// An article's text as a tooltip shows it: as it is, never as markup ("<b>"
// and "&amp;" show as typed), in lines of at most lineLength characters and
// at most maxLines of them, the last ending in "…" when the text goes on.
// Returned as the rich text a tooltip takes, so that Qt's guess of rich text
// never renders what the file holds.
QString TipText(const QString& text, int lineLength = 80, int maxLines = 6);

}  // namespace stampwright
