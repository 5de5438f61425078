# The FTP and FTPS client: curl for the protocol, OpenSSL for the
# certificate a user trusts by its fingerprint.
find_package(OpenSSL REQUIRED)
target_sources(stampwright_remote PRIVATE
  ftp_paths.cpp
  ftp_replies.cpp
  ftp_trust.cpp
  ftp_session.cpp
  ftp_state.cpp
  ftp_client.cpp
  ftp_links.cpp
  ftp_put.cpp
  ftp_replace.cpp
  temporary_names.cpp)
target_link_libraries(stampwright_remote PRIVATE OpenSSL::SSL OpenSSL::Crypto)
