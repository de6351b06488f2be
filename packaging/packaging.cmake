# The .deb: `cpack -G DEB` in the build folder writes tolvane_VERSION_ARCH.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tolvane)
set(CPACK_PACKAGE_VERSION ${PRODUCT_VERSION})
set(CPACK_PACKAGE_VENDOR "${PRODUCT_PUBLISHER_NAME}")
set(CPACK_PACKAGE_CONTACT "${TOLVANE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "send files between this desktop and phones on the same network")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Tolvane opens one window and serves plain HTTP on TCP port 5050. A phone on
the same local network opens the address the window shows, as text and as a
QR code, in its ordinary web browser and gets one page: its Send tab uploads
files to this desktop, its Receive tab saves the files shared from the window.
No cable, account or cloud service is involved.

Received files go to Downloads/Tolvane_Received in the home folder. There are
no accounts: anyone who can reach the port can use the page, so use it on
networks you trust. A ufw application profile and a firewalld service for the
port are included; neither is enabled.]])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PRODUCT_WEBSITE_URL}")
# Libraries come from the binary; the window also needs a Qt platform plugin, which Qt's own
# packages only recommend.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The colour emoji of the window and the fonts its text falls back to, the platform plugin
# of a Wayland session without X, and Qt's own translations for its dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-color-emoji, fonts-dejavu-core, fonts-noto-core, fonts-droid-fallback, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "ufw | firewalld")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
