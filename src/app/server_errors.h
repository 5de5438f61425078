#pragma once
#include <QString>

#include <string>

#include "app/job_result.h"
#include "remote/remote_file.h"

namespace stampwright {

// What failed with a server, as the error box's message in the user's
// language: which work, which file on which server, and what it means for
// that file ("Could not save news.txt on example.org: …"). The error's own
// text (the server's or ssh's words) goes under it.
QString ServerFailureText(const remote::RemoteError& e, TFileWork work, const QString& path);
// Why an address is not one, in the user's language where it is known.
QString ServerReasonText(const std::string& why);

}  // namespace stampwright
