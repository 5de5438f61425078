# The SFTP client against a real OpenSSH server started on 127.0.0.1.
# sshd_test_server is that server, for the window's tests too.
add_library(sshd_test_server STATIC sshd_server.cpp)
target_include_directories(sshd_test_server PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

add_executable(sftp_tests
  sftp_commands_test.cpp
  sftp_prompts_test.cpp
  sftp_transfer_test.cpp
  sftp_login_test.cpp
  sftp_interrupt_test.cpp
  sftp_save_test.cpp
  sftp_askpass_test.cpp
  sftp_sweep_test.cpp
  sftp_stages_test.cpp)
target_link_libraries(sftp_tests PRIVATE stampwright_remote sshd_test_server GTest::gtest_main)
# The sweep's stand-in for sftp-server, which can hold or cut any one request.
add_executable(sftp_hold_proxy sftp_hold_proxy.cpp)
target_compile_definitions(sftp_tests PRIVATE STAMPWRIGHT_ASKPASS="$<TARGET_FILE:stampwright-askpass>"
                                              STAMPWRIGHT_HOLD_PROXY="$<TARGET_FILE:sftp_hold_proxy>")
add_dependencies(sftp_tests stampwright-askpass sftp_hold_proxy)
# The sweep of every step of a save takes a minute or two, more under the sanitizers.
gtest_discover_tests(sftp_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)

# The SFTP protocol layer against OpenSSH's sftp-server run as a child over pipes.
add_executable(sftp_channel_tests sftp_channel_test.cpp sftp_packets_test.cpp sftp_pipeline_test.cpp)
target_link_libraries(sftp_channel_tests PRIVATE stampwright_remote GTest::gtest_main)
gtest_discover_tests(sftp_channel_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
