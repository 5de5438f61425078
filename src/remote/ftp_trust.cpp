#include "remote/ftp_trust.h"

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace stampwright::remote::ftp {
namespace {

std::string Fingerprint(X509* certificate) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!certificate || X509_digest(certificate, EVP_sha256(), digest, &length) != 1) return {};
    std::string text;
    char hex[4];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(hex, sizeof hex, i ? ":%02X" : "%02X", digest[i]);
        text += hex;
    }
    return text;
}

// Takes the place of OpenSSL's chain verification: the same verification,
// with the host name checked in it too, so that one failure gives the reason;
// and a pinned certificate passes whatever its chain and names.
int VerifyChain(X509_STORE_CTX* context, void* arg) {
    auto* check = static_cast<CertificateCheck*>(arg);
    X509* leaf = X509_STORE_CTX_get0_cert(context);
    check->fingerprint = Fingerprint(leaf);
    if (check->pinned) {
        const bool same = !check->fingerprint.empty() && check->fingerprint == *check->pinned;
        X509_STORE_CTX_set_error(context, same ? X509_V_OK : X509_V_ERR_CERT_REJECTED);
        check->failure = same ? "" : "the server's certificate is not the one trusted";
        return same ? 1 : 0;
    }
    X509_VERIFY_PARAM* param = X509_STORE_CTX_get0_param(context);
    if (X509_VERIFY_PARAM_set1_ip_asc(param, check->host.c_str()) != 1)
        X509_VERIFY_PARAM_set1_host(param, check->host.c_str(), check->host.size());
    const int ok = X509_verify_cert(context);
    check->failure = ok == 1 ? "" : X509_verify_cert_error_string(X509_STORE_CTX_get_error(context));
    if (check->probe) {
        X509_STORE_CTX_set_error(context, X509_V_ERR_APPLICATION_VERIFICATION);
        return 0;
    }
    return ok;
}

CURLcode OnSslContext(CURL*, void* sslContext, void* arg) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(sslContext), VerifyChain, arg);
    return CURLE_OK;
}

}  // namespace

void InstallCertificateCheck(CURL* handle, CertificateCheck* check) {
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_FUNCTION, OnSslContext);
    curl_easy_setopt(handle, CURLOPT_SSL_CTX_DATA, check);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // A pinned certificate stands for the server whatever names it holds;
    // otherwise curl checks the name as well.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, check->pinned ? 0L : 2L);
}

}  // namespace stampwright::remote::ftp
