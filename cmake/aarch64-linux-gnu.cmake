# Cross-builds for 64-bit Arm with Debian's cross compiler against an arm64
# system root (scripts/arm64_tests.sh makes one): -DSTAMPWRIGHT_SYSROOT=<dir>.
# Qt's code generators (moc, uic, rcc) come from the build machine's Qt.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The compiler checks configure projects of their own, which see only these.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STAMPWRIGHT_SYSROOT)
if(NOT STAMPWRIGHT_SYSROOT)
  message(FATAL_ERROR "Set STAMPWRIGHT_SYSROOT to an arm64 system root")
endif()
set(CMAKE_SYSROOT ${STAMPWRIGHT_SYSROOT})
set(CMAKE_FIND_ROOT_PATH ${STAMPWRIGHT_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(QT_HOST_PATH /usr CACHE PATH "Qt for the build machine, for its code generators")
# Debian's Qt was not built for cross builds and does not name this itself,
# and without it the arm64 root's own moc would be found first.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
                OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake CACHE PATH "Qt's CMake files for the build machine")

# Test discovery and ctest run the arm64 programs through qemu-user.
find_program(QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU_AARCH64} -L ${STAMPWRIGHT_SYSROOT})
