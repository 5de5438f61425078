# The FTP client against pyftpdlib on 127.0.0.1 (Debian's python3-pyftpdlib
# and python3-openssl, for the system's own Python).
add_library(ftps_test_server STATIC ftps_server.cpp)
target_include_directories(ftps_test_server PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(ftps_test_server PUBLIC stampwright_remote)
target_compile_definitions(ftps_test_server PRIVATE
  FTPS_SERVER_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/ftps_server.py")

add_executable(ftp_tests
  ftp_replies_test.cpp
  ftp_open_save_test.cpp
  ftp_login_test.cpp
  ftp_interrupt_test.cpp
  ftp_no_return_test.cpp
  ftp_save_rules_test.cpp
  ftp_sweep_test.cpp
  ftp_links_test.cpp
  ftp_stages_test.cpp
  ftp_look_test.cpp)
target_link_libraries(ftp_tests PRIVATE ftps_test_server stampwright_remote GTest::gtest_main)
# Each login's sweep of a save's commands takes under a minute, more under the sanitizers.
gtest_discover_tests(ftp_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
