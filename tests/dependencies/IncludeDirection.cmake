# SPDX-FileCopyrightText: 2026 The Quorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)

# Fails, naming the file, when a folder includes a header from a folder it must not depend
# on, or a Qt header from a module beyond its own. Run as
#   cmake -DSOURCE_DIR=... -DQT_INCLUDE_DIRS="Core=dir|Gui=dir|..." -P IncludeDirection.cmake
# Headers are included by name; a name is placed in the folder that holds it. Generated
# headers and the compiler's and Qt's own are left to the build.

# The folders each folder may include from besides itself. A folder not named here is a
# test folder: it may include the game, the tools and the shared test support.
set(may_include_src/engine "")
set(may_include_src/screen src/engine)
set(may_include_src/sound src/engine)
set(may_include_src/records src/engine)
set(may_include_src/pictures "")
set(may_include_src/windows src/engine src/screen src/sound src/records src/pictures)
set(may_include_src/ui src/engine src/screen src/sound src/records src/pictures src/windows)
set(may_include_src/app src/engine src/screen src/sound src/records src/pictures src/windows
    src/ui)
set(may_include_tools src/engine src/screen src/records src/pictures)
set(may_include_tests/support src/engine src/screen src/sound src/records src/pictures
    src/windows src/ui tools)
set(may_include_bench src/engine src/screen src/sound src/records src/pictures src/windows
    src/ui tests/support)
set(game_and_tools src/engine src/screen src/sound src/records src/pictures src/windows src/ui
    src/app tools tests/support)

# The Qt modules a folder may use, where it may not use all of them.
set(qt_modules_src/engine Core)
set(qt_modules_src/records Core)
set(qt_modules_src/pictures Core Gui Svg)

string(REPLACE "|" ";" qt_include_dirs "${QT_INCLUDE_DIRS}")
foreach(entry ${qt_include_dirs})
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 module)
    list(GET entry 1 dir)
    set(qt_dir_${module} ${dir})
endforeach()

# The folder a file belongs to: src/NAME, tests/NAME, tools or bench.
function(folder_of file out)
    string(REGEX MATCH "^(src/[^/]+|tests/[^/]+|tools|bench)/" folder ${file})
    string(REGEX REPLACE "/$" "" folder "${folder}")
    set(${out} "${folder}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp
    ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp
    ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp
    ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp)
foreach(file ${files})
    get_filename_component(name ${file} NAME)
    folder_of(${file} folder)
    set_property(GLOBAL APPEND PROPERTY "holders_${name}" ${folder})
endforeach()

set(wrong)
foreach(file ${files})
    folder_of(${file} folder)
    if(DEFINED may_include_${folder})
        set(allowed ${folder} ${may_include_${folder}})
    else()
        set(allowed ${folder} ${game_and_tools})
    endif()
    file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
        if(line MATCHES "\"([^\"]+)\"")
            get_filename_component(name ${CMAKE_MATCH_1} NAME)
            get_property(holders GLOBAL PROPERTY "holders_${name}")
            if(NOT holders OR folder IN_LIST holders)
                continue()
            endif()
            set(reachable FALSE)
            foreach(holder ${holders})
                if(holder IN_LIST allowed)
                    set(reachable TRUE)
                endif()
            endforeach()
            if(NOT reachable)
                list(APPEND wrong "${file}: includes ${name} from ${holders}")
            endif()
        elseif(DEFINED qt_modules_${folder} AND line MATCHES "<(Q[A-Za-z]+)>")
            set(header ${CMAKE_MATCH_1})
            set(found FALSE)
            foreach(module ${qt_modules_${folder}})
                if(EXISTS ${qt_dir_${module}}/${header})
                    set(found TRUE)
                endif()
            endforeach()
            if(NOT found)
                list(APPEND wrong
                    "${file}: includes <${header}>, outside Qt ${qt_modules_${folder}}")
            endif()
        endif()
    endforeach()
endforeach()

if(wrong)
    list(JOIN wrong "\n" report)
    message(FATAL_ERROR "Includes against the direction of the dependencies "
        "(docs/dependencies.md):\n${report}")
endif()
list(LENGTH files count)
message(STATUS "${count} files include only in the direction of the dependencies")
