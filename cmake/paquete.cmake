# Installation (GNU directories) and the Debian package built by the `package` target.
# The installed program finds its data in ../share/tanteo from its executable.
include(GNUInstallDirs)

set(TANTEO_WEB "https://tanteo.example" CACHE STRING
    "Web address of the project: the AppStream homepage; its capturas/ holds the pictures of docs/capturas")
set(TANTEO_NOMBRE_MANTENEDOR "Mantenedores de TANTEO" CACHE STRING "Maintainer of the package, name")
set(TANTEO_CORREO_MANTENEDOR "maintainers@users.noreply.c-seed-e3a1ecb5.example" CACHE STRING
    "Maintainer of the package, e-mail")
set(TANTEO_MANTENEDOR "${TANTEO_NOMBRE_MANTENEDOR} <${TANTEO_CORREO_MANTENEDOR}>")

# Dates of the pages and of the package: SOURCE_DATE_EPOCH when set, for repeatable packages.
string(TIMESTAMP FECHA_PAQUETE "%Y-%m-%d" UTC)
string(TIMESTAMP FECHA_CAMBIOS "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP anio "%Y" UTC)
string(TIMESTAMP mes "%m" UTC)
math(EXPR mes "${mes} - 1")
set(meses enero febrero marzo abril mayo junio julio agosto septiembre octubre noviembre diciembre)
list(GET meses ${mes} nombreMes)
set(FECHA_MANUAL "${nombreMes} de ${anio}")

set(generados ${PROJECT_BINARY_DIR}/paquete)

install(TARGETS tanteo-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/servicio DESTINATION ${CMAKE_INSTALL_DATADIR}/tanteo)
configure_file(${PROJECT_SOURCE_DIR}/data/paquete/copyright.in ${generados}/copyright @ONLY)
install(FILES ${PROJECT_SOURCE_DIR}/data/manual/tanteo.html ${generados}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Manual pages and the changelog, gzipped without a timestamp as Debian wants them.
set(comprimidos)
foreach(pagina tanteo.1 tanteo-cli.1)
  configure_file(${PROJECT_SOURCE_DIR}/data/man/${pagina}.in ${generados}/${pagina} @ONLY)
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/data/paquete/changelog.in ${generados}/changelog @ONLY)
foreach(fichero tanteo.1 tanteo-cli.1 changelog)
  add_custom_command(OUTPUT ${generados}/${fichero}.gz
    COMMAND gzip -9nc ${fichero} > ${fichero}.gz
    DEPENDS ${generados}/${fichero} WORKING_DIRECTORY ${generados} VERBATIM)
  list(APPEND comprimidos ${generados}/${fichero}.gz)
endforeach()
add_custom_target(tanteo_paginas_manual ALL DEPENDS ${comprimidos})
install(FILES ${generados}/tanteo.1.gz ${generados}/tanteo-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${generados}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

if(TANTEO_BUILD_UI)
  install(TARGETS tanteo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

  # The menu entry, its AppStream description and the icon at the theme's sizes.
  install(FILES ${PROJECT_SOURCE_DIR}/data/escritorio/es.tanteo.Tanteo.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  configure_file(${PROJECT_SOURCE_DIR}/data/escritorio/es.tanteo.Tanteo.metainfo.xml.in
                 ${generados}/es.tanteo.Tanteo.metainfo.xml @ONLY)
  install(FILES ${generados}/es.tanteo.Tanteo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(icono ${PROJECT_SOURCE_DIR}/data/icons/tanteo.svg)
  install(FILES ${icono} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  set(dibujos)
  foreach(lado 48 128 256)
    set(png ${generados}/iconos/${lado}x${lado}/tanteo.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${generados}/iconos/${lado}x${lado}
      COMMAND tanteo_dibujar_icono ${icono} ${lado} ${png}
      DEPENDS tanteo_dibujar_icono ${icono} VERBATIM)
    list(APPEND dibujos ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps)
  endforeach()
  add_custom_target(tanteo_iconos ALL DEPENDS ${dibujos})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tanteo)
set(CPACK_PACKAGE_VENDOR "${TANTEO_NOMBRE_MANTENEDOR}")
set(CPACK_PACKAGE_CONTACT "${TANTEO_MANTENEDOR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Quinigol combinations workbench - banco de combinaciones de Quinigol")
set(CPACK_PACKAGE_DESCRIPTION [=[
TANTEO es un banco de trabajo de escritorio para jugadores de Quinigol. Se
marca una base de pronósticos; el programa la desarrolla en todas las
apuestas que permite (hasta 16.777.216), la condiciona con una cadena de
nueve filtros, la reduce por recubrimiento a menos apuestas que siguen
garantizando aciertos, y guarda, escruta y evalúa las apuestas. Incluye
tanteo-cli, para usar las apuestas y los datos de jornada desde guiones.

TANTEO is a desktop workbench for Quinigol players. Tick a forecast base;
the program develops it into every bet it allows (up to 16,777,216), thins
it with a chain of nine filters, reduces it by covering to fewer bets that
still guarantee hits, and saves, scrutinises and evaluates the bets. It
includes tanteo-cli, to use the bets and the matchday data from scripts.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TANTEO_WEB}")
# Libraries from dpkg-shlibdeps, plus what Qt loads at run time: the window-system plugins.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TANTEO_BUILD_UI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
  # Reports open in the text editor and pages in the browser through xdg-open.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
