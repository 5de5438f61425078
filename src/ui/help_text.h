#pragma once
#include <QString>

namespace stampwright {

QString HelpText();

}  // namespace stampwright
