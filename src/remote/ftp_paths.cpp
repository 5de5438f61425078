#include "remote/ftp_paths.h"

namespace stampwright::remote::ftp {

std::optional<std::string> WhyUnusablePath(std::string_view path) {
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return std::string("the path has a control character, which FTP cannot send");
    if (path.empty()) return std::string("the path is empty");
    return std::nullopt;
}

std::string ServerUrl(const Address& address) {
    const bool ipv6 = address.host.find(':') != std::string::npos;
    // A zone in an IPv6 address keeps its '%' only encoded.
    const std::string host = PercentEncode(address.host, ":");
    return "ftp://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(address.PortOrDefault()) + "/";
}

std::string FileUrl(const Address& address, std::string_view path) {
    // The leading slash of an absolute path is encoded, so that curl sees it
    // as part of the path and not as the URL's separator.
    if (!path.empty() && path.front() == '/') return ServerUrl(address) + "%2F" + PercentEncode(path.substr(1), "/");
    return ServerUrl(address) + PercentEncode(path, "/");
}

}  // namespace stampwright::remote::ftp
