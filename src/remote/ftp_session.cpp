/*
 * Runs an FTP or FTPS session on one curl easy handle, driven through a multi handle that keeps
 * the connection between requests. Connect comes first; it settles the certificate and the
 * password and logs in. After that each request follows one path: Reset puts back the common
 * options and clears the collected replies, the method adds its own options, Perform runs the
 * transfer, and the callbacks gather reply lines, data and progress. Errors from curl that are not
 * read as a plain refusal end in Fail, which turns them into a RemoteError.
 */
#include "remote/ftp_session.h"

#include <curl/curl.h>

#include <mutex>

#include "remote/ftp_paths.h"

namespace stampwright::remote::ftp {

// curl takes plain function pointers, so these are static and get their object through arg.
// Session names this struct a friend, which opens its private fields to them.
struct SessionCallbacks {
    // Collects the server's reply lines for LastReply. Text without a line break waits in partial_
    // for the next call, and the full byte count must be returned, or curl ends the transfer with
    // an error.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* arg) {
        auto* session = static_cast<Session*>(arg);
        session->partial_.append(data, size * count);
        for (std::size_t end; (end = session->partial_.find('\n')) != std::string::npos;) {
            std::string line = session->partial_.substr(0, end);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // The flag falls at the first 220 line, so a greeting of several lines reports the
            // stage once.
            if (session->awaitingGreeting_ && line.rfind("220", 0) == 0) {
                session->awaitingGreeting_ = false;
                TellStage(session->work_, Stage::LoggingIn);
            }
            session->lines_.push_back(std::move(line));
            session->partial_.erase(0, end + 1);
        }
        return size * count;
    }

    // curl calls this while it waits as well as while it transfers. A nonzero result aborts the
    // transfer with CURLE_ABORTED_BY_CALLBACK, which Fail reports as Stopped.
    static int OnProgress(void* arg, curl_off_t downloaded, curl_off_t, curl_off_t uploaded, curl_off_t) {
        auto* session = static_cast<Session*>(arg);
        if (session->heedStop_ && session->work_.stop && session->work_.stop->load()) return 1;
        const curl_off_t done = downloaded > uploaded ? downloaded : uploaded;
        // total_ is 0 for commands and listings, so they report no progress.
        if (session->total_ && session->work_.progress)
            session->work_.progress(static_cast<std::uint64_t>(done), session->total_);
        return 0;
    }

    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* arg) {
        auto* session = static_cast<Session*>(arg);
        // With total_ at 100 and 90 bytes received, a block of 20 is refused whole. The short
        // count makes curl fail with a write error, and grew_ tells Fail the real reason.
        const std::size_t n = size * count;
        // The size announced bounds the read: more is another file.
        if (session->received_ + n > session->total_) {
            session->grew_ = true;
            return 0;
        }
        session->received_ += n;
        // A short write, as on a full disk, also differs from n and so ends the transfer.
        return std::fwrite(data, 1, n, session->sink_);
    }

    // arg is the caller's string here, not the Session.
    static std::size_t OnListing(char* data, std::size_t size, std::size_t count, void* arg) {
        static_cast<std::string*>(arg)->append(data, size * count);
        return size * count;
    }
};

namespace {

// curl_global_init should run once for the process; call_once holds that even if several threads
// open sessions together.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// For these users Connect asks for no password and Reset sets no credentials, which leaves curl to
// its own anonymous login.
bool Anonymous(const std::string& user) { return user.empty() || user == "anonymous" || user == "ftp"; }

}  // namespace

// address and work are kept by reference and must outlive the Session.
Session::Session(Protocol protocol, const FtpSetup& setup, const Address& address, Work& work, Mode mode,
                 std::optional<std::string> pinned)
    : protocol_(protocol), mode_(mode), address_(address), work_(work), caFile_(setup.caFile) {
    // Normal heeds the stop and takes its time, Look heeds it and hurries, Quiet ignores it and
    // hurries.
    heedStop_ = mode != Mode::Quiet;
    hurry_ = mode != Mode::Normal;
    check_.pinned = std::move(pinned);
    InitCurlOnce();
    multi_ = curl_multi_init();
    handle_ = curl_easy_init();
    if (!multi_ || !handle_) {
        // The destructor does not run when a constructor throws, so whichever handle was made is
        // freed here; both calls accept null.
        curl_easy_cleanup(handle_);
        curl_multi_cleanup(multi_);
        throw RemoteError(RemoteError::Kind::Failed, "Could not start an FTP connection");
    }
    check_.host = address.host;
}

Session::~Session() {
    // The multi handle owns the connection: it says QUIT.
    curl_multi_cleanup(multi_);
    curl_easy_cleanup(handle_);
}

// Must come before a request sets its own options, as it wipes them all. Clearing lines_ keeps the
// replies of an earlier request out of LastReply.
void Session::Reset() {
    CURL* h = handle_;
    // The handle's connection and TLS sessions outlive this.
    curl_easy_reset(h);
    lines_.clear();
    partial_.clear();
    // Fail takes an empty buffer as a sign that curl left no text of its own.
    error_[0] = '\0';
    total_ = 0;
    grew_ = false;
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_);
    // curl copies string options, so the temporary may go at the end of the statement. Pointers
    // such as this, &check_ or a FILE are not copied and must last through Perform.
    curl_easy_setopt(h, CURLOPT_URL, ServerUrl(address_).c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_PATH_AS_IS, 1L);
    // Paths go to the server whole, as the user gave them: no CWD walks.
    curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    // Keeps curl from using signals for its timeouts, which does not mix with threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, hurry_ ? 10L : 30L);
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, hurry_ ? 10L : 60L);
    // A limit on the whole request is set just when hurrying: in normal use a large file may take
    // long, and the low-speed rule below gives up after 60 seconds under 1 byte a second.
    if (hurry_) curl_easy_setopt(h, CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, SessionCallbacks::OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    // Without this curl does not call OnProgress, and a stop would go unnoticed during a transfer.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, SessionCallbacks::OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);
    if (!Anonymous(address_.user)) {
        curl_easy_setopt(h, CURLOPT_USERNAME, address_.user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, password_.data());
    }
    if (protocol_ == Protocol::Ftps) {
        // The URL scheme stays ftp and TLS is asked for on that connection. CURLUSESSL_ALL makes
        // curl fail if the server declines, instead of going on in the clear.
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
        curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
        if (!caFile_.empty()) {
            curl_easy_setopt(h, CURLOPT_CAINFO, caFile_.c_str());
            // The default directory is switched off so that it adds no authorities to those of
            // caFile_.
            curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
        }
        InstallCertificateCheck(h, &check_);
    } else {
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_NONE));
    }
}

// Gives a CURLcode as an int, because the header declares just curl's handle types. A failure of
// the multi interface itself comes back as CURLE_FAILED_INIT.
int Session::Perform() {
    // curl_easy_perform looks at the stop once a second while a reply is
    // awaited; this loop, ten times a second.
    if (curl_multi_add_handle(multi_, handle_) != CURLM_OK) return CURLE_FAILED_INIT;
    int code = CURLE_OK;
    for (int running = 1; running;) {
        if (curl_multi_perform(multi_, &running) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
        if (running && curl_multi_poll(multi_, nullptr, 0, 100, nullptr) != CURLM_OK) {
            code = CURLE_FAILED_INIT;
            break;
        }
    }
    int left = 0;
    // The result has to be read before the handle is removed, since removal discards its message.
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == handle_) code = message->data.result;
    // Taken out so that the next Perform can add it again; the connection stays with multi_.
    curl_multi_remove_handle(multi_, handle_);
    return code;
}

// For the moments between requests, when no transfer runs and OnProgress cannot look at the stop.
void Session::StopPoint() const {
    if (heedStop_ && work_.stop && work_.stop->load()) throw RemoteError(RemoteError::Kind::Stopped, "Stopped");
}

void Session::Fail(int code, const std::string& doing) {
    using Kind = RemoteError::Kind;
    const auto result = static_cast<CURLcode>(code);
    broken_ = true;
    // Stop and growth are checked before the general text, because curl would describe them just
    // as an aborted callback and a write error.
    if (result == CURLE_ABORTED_BY_CALLBACK) throw RemoteError(Kind::Stopped, "Stopped");
    if (grew_) throw RemoteError(Kind::Failed, doing + ": the file grew while it was read");
    std::string why = doing + ": " + (error_[0] ? error_ : curl_easy_strerror(result));
    const Reply reply = LastReply(lines_);
    // The last reply may belong to an earlier step that went well, so it is quoted just when it is
    // an error.
    if (reply.code >= 400) why += " (the server said: " + reply.text + ")";
    switch (result) {
    case CURLE_REMOTE_FILE_NOT_FOUND: throw RemoteError(Kind::NotFound, why);
    case CURLE_LOGIN_DENIED: throw RemoteError(Kind::LoginRefused, why);
    case CURLE_PEER_FAILED_VERIFICATION: throw RemoteError(Kind::CertificateRefused, why);
    default: throw RemoteError(Kind::Failed, why);
    }
}

void Session::Probe() {
    using Kind = RemoteError::Kind;
    Reset();
    // Emptied so that the tests after Perform see results of this handshake and not of one before.
    check_.fingerprint.clear();
    check_.failure.clear();
    check_.probe = true;
    curl_easy_setopt(handle_, CURLOPT_NOBODY, 1L);
    const int code = Perform();
    check_.probe = false;
    // The handshake is meant to break off, so an error code is expected here and the fingerprint
    // decides. Without one the connection failed earlier; if curl still reported success, an SSL
    // error takes its place to give Fail a reason.
    if (check_.fingerprint.empty())
        Fail(code == CURLE_OK ? CURLE_SSL_CONNECT_ERROR : code, "Could not connect to " + address_.host);
    StopPoint();
    const std::string fingerprint = check_.fingerprint;
    // An empty failure means that the certificate passed verification, and it is pinned without a
    // question.
    if (!check_.failure.empty()) {
        const std::string reason = check_.failure;
        // Without asking, only a certificate the user trusted in this run.
        const bool trusted = work_.questions && (mode_ == Mode::Normal
                                                     ? work_.questions->TrustCertificate(address_, fingerprint, reason)
                                                     : work_.questions->KnownCertificate(address_, fingerprint));
        if (!trusted)
            throw RemoteError(Kind::CertificateRefused, "The server's certificate was not trusted: " + reason);
    }
    // The login takes this certificate and no other, whoever answers then.
    check_.pinned = fingerprint;
}

void Session::Connect() {
    using Kind = RemoteError::Kind;
    // Normal mode asks the user, telling whether this is a repeat; the other modes take a known
    // secret on the first try. No answer counts as a stop.
    const auto ask = [&](bool again) {
        const std::string prompt = "Password for " + address_.user + " on " + address_.host;
        std::optional<Secret> answer;
        if (work_.questions && mode_ != Mode::Normal && !again) answer = work_.questions->KnownSecret(address_, prompt);
        else if (work_.questions && mode_ == Mode::Normal) answer = work_.questions->Secret(address_, prompt, again);
        if (!answer) throw RemoteError(Kind::Stopped, "No password was given");
        password_ = std::move(*answer);
    };
    StopPoint();
    const bool tls = protocol_ == Protocol::Ftps;
    // Over TLS the certificate is settled before the password is asked for.
    if (tls) {
        TellStage(work_, Stage::Connecting);
        if (!check_.pinned) Probe();
    }
    if (!Anonymous(address_.user)) ask(false);
    if (!tls) TellStage(work_, Stage::Connecting);
    // Set after Probe, so the greeting seen by that connection does not announce the login.
    awaitingGreeting_ = true;
    // The first and second refusal ask for another password and the third one throws, so at most
    // three are tried. Anonymous users and the modes that may not ask end at the first.
    for (int refused = 0;;) {
        Reset();
        curl_easy_setopt(handle_, CURLOPT_NOBODY, 1L);
        // Servers start in ASCII, where some refuse SIZE.
        curl_slist* quote = curl_slist_append(nullptr, "*TYPE I");
        curl_easy_setopt(handle_, CURLOPT_QUOTE, quote);
        const int code = Perform();
        // curl keeps the pointer to the list, so the option is cleared before the list is freed.
        curl_easy_setopt(handle_, CURLOPT_QUOTE, nullptr);
        curl_slist_free_all(quote);
        if (code == CURLE_OK) break;
        if (code == CURLE_LOGIN_DENIED) {
            const std::string reason = LastReply(lines_).text;
            if (Anonymous(address_.user) || ++refused >= 3 || mode_ != Mode::Normal)
                throw RemoteError(Kind::LoginRefused, "The server refused the login: " + reason);
            ask(true);
            continue;
        }
        if (code == CURLE_PEER_FAILED_VERIFICATION && check_.pinned) {
            broken_ = true;
            throw RemoteError(Kind::CertificateRefused,
                              "Could not connect to " + address_.host + ": " + check_.failure + "; nothing was sent");
        }
        Fail(code, "Could not connect to " + address_.host);
    }
    awaitingGreeting_ = false;
    typeSet_ = true;
    TellStage(work_, Stage::Transferring);
}

Reply Session::Command(const std::string& command) {
    Reset();
    curl_easy_setopt(handle_, CURLOPT_NOBODY, 1L);
    curl_slist* quote = nullptr;
    if (!typeSet_) quote = curl_slist_append(quote, "*TYPE I");
    // '*': curl goes on whatever the reply; the caller reads it.
    quote = curl_slist_append(quote, ("*" + command).c_str());
    curl_easy_setopt(handle_, CURLOPT_QUOTE, quote);
    const int code = Perform();
    curl_easy_setopt(handle_, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(quote);
    // Names just the verb: "MLST /a/b" is reported as "MLST".
    if (code != CURLE_OK) Fail(code, "The server did not answer " + command.substr(0, command.find(' ')));
    typeSet_ = true;
    return LastReply(lines_);
}

std::optional<std::string> Session::Listing(const std::string& path) {
    Reset();
    std::string text;
    const std::string request = path.empty() ? std::string("LIST") : "LIST " + path;
    // Replaces curl's own LIST, so the path travels as an argument while the URL stays that of the
    // server.
    curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request.c_str());
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, SessionCallbacks::OnListing);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &text);
    typeSet_ = false;
    if (const int code = Perform(); code != CURLE_OK) {
        // A refusal on a working connection: nothing there to list.
        const Reply reply = LastReply(lines_);
        // 550 gives nullopt. 500 and 502 (command not supported), 530 (not logged in) and codes
        // under 450, such as 426 for a lost data connection, go on to Fail.
        if (reply.code >= 450 && reply.code < 600 && reply.code != 500 && reply.code != 502 && reply.code != 530)
            return std::nullopt;
        Fail(code, "Could not list " + path);
    }
    return text;
}

std::optional<std::vector<std::string>> Session::Names(const std::string& folder) {
    const std::string request = folder.empty() ? std::string("NLST") : "NLST " + folder;
    Reset();
    std::string text;
    curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request.c_str());
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, SessionCallbacks::OnListing);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &text);
    typeSet_ = false;
    if (const int code = Perform(); code != CURLE_OK) {
        // Any error reply counts as a refusal here and leaves broken_ untouched.
        if (LastReply(lines_).code >= 400) return std::nullopt;
        Fail(code, "Could not list " + folder);
    }
    std::vector<std::string> names;
    for (std::string& line : ListingLines(text)) {
        // Some servers give paths, some bare names.
        if (const std::size_t slash = line.rfind('/'); slash != std::string::npos) line.erase(0, slash + 1);
        // "/in/a.txt" has become "a.txt"; a path ending in '/' is now empty and is dropped.
        if (!line.empty()) names.push_back(std::move(line));
    }
    return names;
}

// The caller keeps ownership of file. Receiving less than total does not throw here, so the result
// has to be compared where that matters.
std::uint64_t Session::Download(const std::string& path, std::FILE* file, std::uint64_t total) {
    Reset();
    // Set after Reset, which puts total_ back to 0.
    total_ = total;
    sink_ = file;
    received_ = 0;
    grew_ = false;
    curl_easy_setopt(handle_, CURLOPT_URL, FileUrl(address_, path).c_str());
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, SessionCallbacks::OnData);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    if (const int code = Perform(); code != CURLE_OK) Fail(code, "Could not read " + path);
    return received_;
}

void Session::Create(const std::string& path) {
    Reset();
    curl_easy_setopt(handle_, CURLOPT_URL, FileUrl(address_, path).c_str());
    curl_easy_setopt(handle_, CURLOPT_UPLOAD, 1L);
    // Returning 0 at once tells curl that there is no data. The pointer type matters:
    // curl_easy_setopt is variadic and would not convert a lambda.
    curl_read_callback nothing = [](char*, std::size_t, std::size_t, void*) -> std::size_t { return 0; };
    curl_easy_setopt(handle_, CURLOPT_READFUNCTION, nothing);
    curl_easy_setopt(handle_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(0));
    if (const int code = Perform(); code != CURLE_OK) Fail(code, "Could not write " + path);
}

void Session::Upload(const std::filesystem::path& local, const std::string& path) {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(local, error);
    // A failed size query leaves file null, so both failures give the same error.
    std::FILE* file = error ? nullptr : std::fopen(local.c_str(), "rb");
    if (!file) throw RemoteError(RemoteError::Kind::Failed, "Could not read " + local.string());
    Reset();
    total_ = size;
    curl_easy_setopt(handle_, CURLOPT_URL, FileUrl(address_, path).c_str());
    curl_easy_setopt(handle_, CURLOPT_UPLOAD, 1L);
    // No read function is set, so curl reads this FILE with its default, fread.
    curl_easy_setopt(handle_, CURLOPT_READDATA, file);
    curl_easy_setopt(handle_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    const int code = Perform();
    // Closed before Fail, which throws and would leave the file open.
    std::fclose(file);
    if (code != CURLE_OK) Fail(code, "Could not write " + path);
}

}  // namespace stampwright::remote::ftp
