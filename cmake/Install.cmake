# The library, its header and the system files, and what pkg-config and find_package need to find
# them. Both find them relative to themselves, so an installed tree may be moved.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(sysfiles_dir ${CMAKE_INSTALL_DATADIR}/kvw1z)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/kvw1z)
set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(TARGETS kvw1z EXPORT kvw1z INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY include/ TYPE INCLUDE)
install(DIRECTORY ${KVW1Z_SYSFILES_DIR}/ DESTINATION ${sysfiles_dir})

install(EXPORT kvw1z NAMESPACE kvw1z:: FILE kvw1z-targets.cmake DESTINATION ${package_dir})
configure_package_config_file(cmake/kvw1z-config.cmake.in kvw1z-config.cmake
  INSTALL_DESTINATION ${package_dir} PATH_VARS sysfiles_dir)
write_basic_package_version_file(kvw1z-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/kvw1z-config.cmake ${PROJECT_BINARY_DIR}/kvw1z-config-version.cmake
  DESTINATION ${package_dir})

cmake_path(RELATIVE_PATH CMAKE_INSTALL_PREFIX
  BASE_DIRECTORY ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig OUTPUT_VARIABLE up_to_prefix)
configure_file(cmake/kvw1z.pc.in kvw1z.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kvw1z.pc DESTINATION ${pkgconfig_dir})
