# Read by cpack before it makes a package: a Debian package needs a
# maintainer with a name and an address, given when the build is configured.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>]+ <[^<> ]+@[^<> ]+>$")
  message(FATAL_ERROR
    "The package needs a maintainer as \"Name <address>\", not "
    "\"${CPACK_DEBIAN_PACKAGE_MAINTAINER}\": configure the build with "
    "-DPATHCALC_MAINTAINER=\"Name <address>\", or set DEBFULLNAME and DEBEMAIL.")
endif()
