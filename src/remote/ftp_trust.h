#pragma once
#include <optional>
#include <string>

typedef void CURL;

// Which server certificates an FTPS connection accepts: those the
// authorities vouch for, for the host connected to; or, once the user has
// trusted it, exactly one certificate, known by its fingerprint.
namespace stampwright::remote::ftp {

struct CertificateCheck {
    std::string host;                   // the name or address the certificate must be for
    std::optional<std::string> pinned;  // the fingerprint of the one certificate taken as it is
    // Only look: every handshake is broken off once the certificate is seen
    // and judged, so that nothing after it (the login) is sent.
    bool probe = false;
    // What the last handshake showed: the server's certificate, and why it
    // failed verification (empty: it did not).
    std::string fingerprint;
    std::string failure;
};

// Has curl's TLS connections on handle check their certificates with check,
// which must outlive the handle's transfers.
void InstallCertificateCheck(CURL* handle, CertificateCheck* check);

}  // namespace stampwright::remote::ftp
