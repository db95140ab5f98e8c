# What `cmake --install` puts under its prefix: the libraries, each layer's headers under
# include/MEPElements/<layer> by the paths they are included with, the module's strings file beside the
# module, and the MEPElements package that find_package reads.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(MEP_INCLUDE_ROOT ${CMAKE_INSTALL_INCLUDEDIR}/MEPElements)
set(MEP_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/MEPElements)

# An installed library finds the others beside it.
set_target_properties(MEPHost MEPElements PROPERTIES INSTALL_RPATH $ORIGIN)

foreach(layer IN ITEMS Host Elements Workbench)
    set_target_properties(MEP${layer} PROPERTIES EXPORT_NAME ${layer})
    string(TOLOWER ${layer} folder)
    install(TARGETS MEP${layer} EXPORT MEPElementsTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
        FILE_SET HEADERS DESTINATION ${MEP_INCLUDE_ROOT}/${folder})
endforeach()

# The host's resource service reads the module's texts from beside the module's file.
install(FILES ${PROJECT_SOURCE_DIR}/elements/Resources/MEPElements.strings DESTINATION ${CMAKE_INSTALL_LIBDIR})

install(EXPORT MEPElementsTargets NAMESPACE MEP:: DESTINATION ${MEP_PACKAGE_DIR})
# Made in a folder of their own, where no search for the package finds them before they are installed.
set(package ${PROJECT_BINARY_DIR}/package)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/MEPElementsConfig.cmake.in
    ${package}/MEPElementsConfig.cmake INSTALL_DESTINATION ${MEP_PACKAGE_DIR})
write_basic_package_version_file(${package}/MEPElementsConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${package}/MEPElementsConfig.cmake ${package}/MEPElementsConfigVersion.cmake
    DESTINATION ${MEP_PACKAGE_DIR})
