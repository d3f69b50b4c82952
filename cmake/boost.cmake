# boost_headers: Boost's header-only libraries (Debian's libboost-dev), for
# native and cross builds alike. A cross toolchain searches only its own
# root for headers, where Debian installs no Boost, and putting the host's
# /usr/include on the path would let the host's C library headers shadow the
# target's. So the target's include directory is a folder of the build tree
# that holds only a link to the host's boost/ folder: Boost's headers are
# the same for every target, and nothing else of /usr/include is reachable.
find_path(BOOST_INCLUDE_DIR boost/version.hpp NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(STRINGS ${BOOST_INCLUDE_DIR}/boost/version.hpp boost_version_line REGEX "^#define BOOST_VERSION ")
string(REGEX REPLACE "^#define BOOST_VERSION ([0-9]+).*" "\\1" boost_version "${boost_version_line}")
# 1.74 is Debian 12's.
if(boost_version LESS 107400)
  message(FATAL_ERROR "Boost 1.74 or later is needed; ${BOOST_INCLUDE_DIR} has ${boost_version}")
endif()
set(boost_link_dir ${CMAKE_BINARY_DIR}/boost_include)
file(MAKE_DIRECTORY ${boost_link_dir})
file(CREATE_LINK ${BOOST_INCLUDE_DIR}/boost ${boost_link_dir}/boost SYMBOLIC)
add_library(boost_headers INTERFACE)
# As system headers: their warnings are not the project's.
target_include_directories(boost_headers SYSTEM INTERFACE ${boost_link_dir})
# The cross compilers' g++ 12 at -O3 reports cpp_int's own limb storage as
# maybe uninitialized once inlined into the code that uses it (a false
# positive that system headers do not silence); the code that uses Boost
# keeps every other warning. Only there: clang-tidy reads the native build's
# flags, and clang has no such option.
if(CMAKE_CROSSCOMPILING AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(boost_headers INTERFACE -Wno-maybe-uninitialized)
endif()
