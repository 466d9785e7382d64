# The Debian package of the client (cpack -G DEB in the build folder):
# quillet_<version>_<arch>.deb with the program, its menu entry and icon.
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_CONTACT "${QUILLET_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop client for a team's issue tracker kept in a MariaDB database")
# Lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Quillet lists, shows, creates, changes and searches the issues of a team's
tracker, with their notes, attached files and dependencies, all kept in one
shared MySQL/MariaDB database reached through ODBC.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# A desktop client of a tracker that runs elsewhere, as Debian files such programs.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
if(QUILLET_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLET_HOMEPAGE}")
endif()
# The libraries the program links (Qt 6 Widgets, the ODBC driver manager,
# Boost.Regex, Nettle) come from dpkg-shlibdeps; what it loads or starts at
# run time is named here: the ODBC set-up and the MariaDB driver, the SVG icon
# plugin and the desktop's opener for attachments.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "unixodbc, odbc-mariadb, libqt6svg6, xdg-utils")
# Qt's own texts (buttons of its dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
