# cmake --install: the program and the command-line tool, the macro library,
# the demo, the help pages, the desktop entry with its icons and the file
# types. The installed program finds its data next to itself under
# ../share/corvane.
include(GNUInstallDirs)

install(TARGETS corvan50 corvane-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(CORVANE_DATA_DIR ${CMAKE_INSTALL_DATADIR}/corvane)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/macros/ DESTINATION ${CORVANE_DATA_DIR}/macros)
install(FILES ${CMAKE_SOURCE_DIR}/examples/demo.lay DESTINATION ${CORVANE_DATA_DIR}/examples)
if(EXISTS ${CMAKE_SOURCE_DIR}/docs/help)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/help/ DESTINATION ${CORVANE_DATA_DIR}/docs/help)
endif()
if(EXISTS ${CMAKE_SOURCE_DIR}/docs/corvane-cli.1)
  install(FILES ${CMAKE_SOURCE_DIR}/docs/corvane-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

install(FILES ${CMAKE_SOURCE_DIR}/desktop/corvane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/corvane-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME corvane.xml)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/desktop/icons/corvane_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME corvane.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/desktop/corvane.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
