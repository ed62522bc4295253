# How the targets are made. A target owns whole folders, so adding a file needs no edit here.

# Qt's headers are compiled once and reused by every target.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled STATIC "${PROJECT_BINARY_DIR}/precompiled.cpp")
target_link_libraries(precompiled PUBLIC Qt6::Quick)
target_precompile_headers(precompiled PRIVATE
    <QColor> <QDateTime> <QJsonArray> <QJsonDocument> <QJsonObject> <QPointer> <QQmlEngine>
    <QQuickItem> <QQuickWindow> <QRegularExpression> <QUrl> <QVariant>
    <algorithm> <chrono> <functional> <memory> <optional> <vector>)

# Sets `result` to the files below `folders` that have one of `extensions`.
function(ostrel_glob result extensions folders)
    set(patterns "")
    foreach(folder IN LISTS folders)
        foreach(extension IN LISTS extensions)
            list(APPEND patterns "${folder}/*.${extension}")
        endforeach()
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${patterns})
    set(${result} "${files}" PARENT_SCOPE)

    # AUTOMOC overlooks a new file unless an input of the configuration changes along with it.
    string(MD5 name "${patterns}")
    set(listing "${CMAKE_CURRENT_BINARY_DIR}/globs/${name}")
    file(CONFIGURE OUTPUT "${listing}" CONTENT "${files}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${listing}")
endfunction()

# ostrel_add_library(<target> [FOLDERS <folder>... [EXCEPT <file>...]] [FILES <file>...]
#                    [LINKS <target>...])
#
# Headers are included by their path from the project's root, but the root is no include directory:
# each layer exports a directory that holds only a link to itself. Including a header of a layer
# that the target does not link therefore fails to compile.
function(ostrel_add_library target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCEPT;FILES;LINKS")
    set(sources "")
    if(arg_FOLDERS)
        ostrel_glob(sources "h;cpp" "${arg_FOLDERS}")
        list(REMOVE_ITEM sources ${arg_EXCEPT})
    endif()
    add_library(${target} STATIC ${sources} ${arg_FILES})
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE Qt6::Quick)
    target_precompile_headers(${target} REUSE_FROM precompiled)

    file(RELATIVE_PATH path "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX MATCH "^[^/]+" layer "${path}")
    set(exported "${PROJECT_BINARY_DIR}/include/${layer}")
    file(MAKE_DIRECTORY "${exported}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${layer}" "${exported}/${layer}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${exported}")
endfunction()

# ostrel_add_qml_module(<library> URI <uri> FOLDERS <folder>... [SINGLETONS <file>...]
#                       [DEPENDENCIES <uri>...])
#
# Makes the library a QML module with the QML files and artwork of the folders.
function(ostrel_add_qml_module target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "URI" "FOLDERS;SINGLETONS;DEPENDENCIES")
    ostrel_glob(qmlFiles "qml" "${arg_FOLDERS}")
    ostrel_glob(artwork "svg" "${arg_FOLDERS}")
    if(arg_SINGLETONS)
        set_source_files_properties(${arg_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE ON)
    endif()

    # The generated type registration includes each header by its bare name.
    get_target_property(headers ${target} SOURCES)
    list(FILTER headers INCLUDE REGEX "\\.h$")
    list(TRANSFORM headers REPLACE "[^/]+$" "." OUTPUT_VARIABLE headerFolders)
    list(REMOVE_DUPLICATES headerFolders)
    target_include_directories(${target} PRIVATE ${headerFolders})

    string(REPLACE "." "/" modulePath "${arg_URI}")
    qt_add_qml_module(${target}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY "${QT_QML_OUTPUT_DIRECTORY}/${modulePath}"
        IMPORT_PATH "${QT_QML_OUTPUT_DIRECTORY}"
        DEPENDENCIES QtQuick ${arg_DEPENDENCIES}
        QML_FILES ${qmlFiles}
        RESOURCES ${artwork})
    target_link_libraries(${target} INTERFACE ${target}plugin)
endfunction()
