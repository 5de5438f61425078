#pragma once
#include <QString>

namespace stampwright {

// A date text, or any text of its own direction, set inside a sentence: held
// as one isolated run (FSI ... PDI) wherever a direction could reorder it: in a
// right-to-left window, or when the text itself holds right-to-left
// characters. Elsewhere it stands as it is.
QString Isolated(const QString& text);

}  // namespace stampwright
