# SPDX-FileCopyrightText: 2026 The Quorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's pictures are drawn as SVG in this folder and rendered at build time, each at
# the size its drawing declares, then embedded as the resources :/pictures/NAME.bmp: an
# uncompressed picture loads several times faster than a PNG, and the game loads most of
# them at start-up. Pictures with transparency stay PNG (NAME.png), which keeps it.
# The drawings themselves go in too, as :/drawings/NAME.svg: on a screen whose device
# pixel ratio is not 1 the game draws its pictures from them at the size that screen needs.

# Pictures that the sector view draws with their key colour left out, and that colour:
# the renderer gives them exactly this background and hard-edged subjects.
set(QUORVEX_PICTURE_KEYS 103=ffffff 104=ffffff 105=ffffff 106=232323)
# Button glyphs keep their transparency; every other picture is opaque.
set(QUORVEX_PICTURES_WITH_ALPHA BITBTN1 BITBTN2)
# The title picture the window shows as it starts, rendered also twice as large
# (NAME@2x): on a screen of device pixel ratio 2 or less the start then need not draw it
# from its drawing, which takes long for this one.
set(QUORVEX_PICTURES_AT_2X TITLE_SMALL)

# quorvex_add_pictures(TARGET): renders every drawing that changed and embeds the
# pictures and the drawings in TARGET.
function(quorvex_add_pictures target)
    file(GLOB drawings CONFIGURE_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/*.svg)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/pictures)
    set(pictures)
    foreach(drawing ${drawings})
        get_filename_component(name ${drawing} NAME_WE)
        set(options)
        foreach(entry ${QUORVEX_PICTURE_KEYS})
            if(entry MATCHES "^${name}=(.*)$")
                set(options --key ${CMAKE_MATCH_1})
            endif()
        endforeach()
        set(suffix bmp)
        if(name IN_LIST QUORVEX_PICTURES_WITH_ALPHA)
            set(options --alpha)
            set(suffix png)
        endif()
        set(scales 1)
        if(name IN_LIST QUORVEX_PICTURES_AT_2X)
            list(APPEND scales 2)
        endif()
        foreach(scale ${scales})
            set(picture ${out_dir}/${name}.${suffix})
            if(scale GREATER 1)
                set(picture ${out_dir}/${name}@${scale}x.${suffix})
            endif()
            add_custom_command(OUTPUT ${picture}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
                COMMAND render_pictures ${options} --scale ${scale} ${drawing} ${picture}
                DEPENDS ${drawing} render_pictures
                COMMENT "Rendering picture ${name} at ${scale}x"
                VERBATIM)
            list(APPEND pictures ${picture})
        endforeach()
    endforeach()
    qt_add_resources(${target} pictures PREFIX /pictures BASE ${out_dir} FILES ${pictures})
    qt_add_resources(${target} drawings PREFIX /drawings
        BASE ${CMAKE_CURRENT_FUNCTION_LIST_DIR} FILES ${drawings})
endfunction()
