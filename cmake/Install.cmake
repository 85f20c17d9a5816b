# What `cmake --install` puts where, and the Debian package built from it.
include(GNUInstallDirs)

set(MATERIALS_APP_ID example.tarvenix.Materials)
set(materials_share ${CMAKE_INSTALL_DATADIR}/materials)

install(TARGETS materials RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The catalog scripts find the schema, the demo and the catalog's rules
# through ../db, so the two folders keep their relative places.
file(GLOB catalog_sql CONFIGURE_DEPENDS db/*.sql)
install(FILES ${catalog_sql} DESTINATION ${materials_share}/db)
install(PROGRAMS scripts/make-catalog scripts/upgrade-catalog DESTINATION ${materials_share}/scripts)
if(EXISTS ${CMAKE_SOURCE_DIR}/manual)
  install(DIRECTORY manual/ DESTINATION ${materials_share}/manual)
endif()

install(FILES packaging/${MATERIALS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/${MATERIALS_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/${MATERIALS_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${MATERIALS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/icons/materials.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MATERIALS_APP_ID}.svg)
foreach(size 16 32 48 64 128 256)
  install(FILES packaging/icons/materials-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${MATERIALS_APP_ID}.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME materials)
set(CPACK_PACKAGE_VENDOR Tarvenix)
set(CPACK_PACKAGE_CONTACT "Tarvenix support <support@tarvenix.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Materials directory of the window costing suite")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# Qt 6 with its X11 platform plugin and Firebird driver; the Firebird client with the embedded
# engine (a machine without a server); isql-fb and gfix make the demo catalog.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6sql6 (>= 6.4), \
libqt6sql6-ibase (>= 6.4), qt6-qpa-plugins, libfbclient2 (>= 3.0), firebird3.0-server-core (>= 3.0), \
firebird3.0-utils (>= 3.0), libc6, libstdc++6")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Keeps the catalog of everything that goes into a PVC window or door, with prices,\n\
in a Firebird database that the rest of the costing suite reads.")
include(CPack)
