#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "remote/remote_file.h"

namespace stampwright::testing {

// Answers a connection's questions as a test scripts them, and keeps them.
struct ScriptedQuestions : remote::Questions {
    std::vector<std::optional<std::string>> passwords;  // in turn; then always password
    std::optional<std::string> password;                // none: cancel
    bool trust = false;
    bool replace = false;

    std::function<void()> onKnownSecret;  // e.g. to press Stop just then
    std::function<void()> onTrust;        // e.g. to look at what reached the server by then

    std::vector<std::string> asked;  // "password", "certificate", in the order asked

    std::vector<bool> secretsAgain;  // one per password asked
    int knownAsked = 0;
    std::vector<std::string> fingerprints, reasons;
    int replaceAsked = 0;
    std::vector<std::string> knownCertificates;  // trusted earlier in the run, by fingerprint
    std::vector<std::string> certificatesLooked;  // KnownCertificate's, in turn

    remote::HostKeyAnswer UnknownHostKey(const remote::Address&, const std::string&, const std::string&) override {
        return remote::HostKeyAnswer::Cancel;
    }
    std::optional<remote::Secret> Secret(const remote::Address&, const std::string&, bool again) override {
        const std::size_t turn = secretsAgain.size();
        secretsAgain.push_back(again);
        asked.push_back("password");
        return AsSecret(turn < passwords.size() ? passwords[turn] : password);
    }
    std::optional<remote::Secret> KnownSecret(const remote::Address&, const std::string&) override {
        ++knownAsked;
        if (onKnownSecret) onKnownSecret();
        return AsSecret(password);
    }
    bool KnownCertificate(const remote::Address&, const std::string& fingerprint) override {
        certificatesLooked.push_back(fingerprint);
        for (const std::string& known : knownCertificates)
            if (known == fingerprint) return true;
        return false;
    }
    static std::optional<remote::Secret> AsSecret(const std::optional<std::string>& text) {
        if (!text) return std::nullopt;
        return remote::Secret(*text);
    }
    bool TrustCertificate(const remote::Address&, const std::string& fingerprint,
                          const std::string& reason) override {
        fingerprints.push_back(fingerprint);
        reasons.push_back(reason);
        asked.push_back("certificate");
        if (onTrust) onTrust();
        return trust;
    }
    bool ReplaceWithoutAtomicRename(const remote::Address&) override {
        ++replaceAsked;
        return replace;
    }
};

// A temporary folder of the test's own, gone with the object.
struct LocalFolder {
    std::filesystem::path path;
    LocalFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "stampwright-local-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~LocalFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(path / name, std::ios::binary | std::ios::trunc) << bytes;
        return path / name;
    }
};

}  // namespace stampwright::testing
