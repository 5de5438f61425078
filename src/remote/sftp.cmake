# SFTP: the protocol itself (sftp_packets, sftp_channel, sftp_transfers), spoken
# over `ssh -s sftp` (sftp_ssh, sftp_session), with ssh's questions passed back
# to us by stampwright-askpass.
target_sources(stampwright_remote PRIVATE
  sftp_askpass.cpp
  sftp_channel.cpp
  sftp_client.cpp
  sftp_client_replace.cpp
  sftp_client_write.cpp
  sftp_commands.cpp
  sftp_pool.cpp
  sftp_packets.cpp
  sftp_process.cpp
  sftp_prompts.cpp
  sftp_session.cpp
  sftp_ssh.cpp
  sftp_transfers.cpp)

add_executable(stampwright-askpass askpass_main.cpp)
set_target_properties(stampwright-askpass PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/src/ui)
install(TARGETS stampwright-askpass RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/stampwright)
