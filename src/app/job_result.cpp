/*
 * Turns the exception a job ended with, if any, into done, stopped or failed.
 */
#include "app/job_result.h"

#include "news/news_errors.h"
#include "remote/remote_file.h"

namespace stampwright {

TJobResult TJobResult::Of(std::exception_ptr error) {
    if (!error) return Done();
    try {
        std::rethrow_exception(error);
    } catch (const ESaveStopped&) {
        return Stopped();
    } catch (const remote::RemoteError& e) {
        // Any other kind falls through to the last return, Failed with the error kept.
        if (e.kind() == remote::RemoteError::Kind::Stopped) return Stopped();
    } catch (...) {
    }
    return {Outcome::Failed, error, {}};
}

}  // namespace stampwright
