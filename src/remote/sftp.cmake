# SFTP: OpenSSH's own sftp client, driven in batch mode, with ssh's questions
# passed back to us by stampwright-askpass.
target_sources(stampwright_remote PRIVATE
  sftp_askpass.cpp
  sftp_client.cpp
  sftp_commands.cpp
  sftp_process.cpp
  sftp_progress.cpp
  sftp_session.cpp)

add_executable(stampwright-askpass askpass_main.cpp)
set_target_properties(stampwright-askpass PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/src/ui)
install(TARGETS stampwright-askpass RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/stampwright)
