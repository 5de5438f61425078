#pragma once
#include <QString>

#include <string>

#include "remote/remote_file.h"

namespace stampwright {

// What went wrong with a server, as the error box's message, in the user's
// language; the error's own text (the server's or ssh's words) goes under it.
QString ServerErrorText(const remote::RemoteError& e);
// Why an address is not one, in the user's language where it is known.
QString ServerReasonText(const std::string& why);

}  // namespace stampwright
