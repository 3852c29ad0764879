# SPDX-FileCopyrightText: 2026 The Quorvex developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's sound cues are made while the game builds, by tools/SynthesizeCues.cpp from
# the recipes in tools/cues, and embedded as the resources :/sounds/NUMBER.wav. They are
# made again only when the generator, and so a recipe, changed.
#
# The cues come to some 7.5 MB, most of it the music. Compiled as a C++ array by rcc they
# would take about 20 seconds of compiling on every change; embedded as a big resource,
# rcc compiles a small stand-in and then copies the data straight into its object file,
# in well under a second. The data is left uncompressed: eight-bit sound shrinks little,
# and a cue is then played from the program's memory as it is, without unpacking.

# The cue numbers are those of the game's list, namespace Cues in src/engine/SoundCues.h,
# read again whenever it changes.
set(cue_list ${PROJECT_SOURCE_DIR}/src/engine/SoundCues.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${cue_list})
file(READ ${cue_list} cue_header)
string(REGEX MATCH "namespace Cues {[^}]*}" cue_namespace "${cue_header}")
string(REGEX MATCHALL "= [0-9]+" QUORVEX_CUES "${cue_namespace}")
list(TRANSFORM QUORVEX_CUES REPLACE "^= " "")
if(NOT QUORVEX_CUES)
    message(FATAL_ERROR "No cue numbers in namespace Cues of ${cue_list}")
endif()

# quorvex_add_cues(TARGET): makes the cues and embeds them in the static library TARGET.
# Programs that link it reach the cues through CueResourcePath(), which registers them.
function(quorvex_add_cues target)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/sounds)
    set(cues)
    set(entries)
    foreach(number ${QUORVEX_CUES})
        list(APPEND cues ${out_dir}/${number}.wav)
        string(APPEND entries "    <file>${number}.wav</file>\n")
    endforeach()
    add_custom_command(OUTPUT ${cues}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
        COMMAND synthesize_cues ${out_dir}
        DEPENDS synthesize_cues
        COMMENT "Synthesizing the sound cues"
        VERBATIM)
    # Both passes of rcc read the cues: one target makes them, so they are made once.
    add_custom_target(${target}_wavs DEPENDS ${cues})

    set(resource_file ${out_dir}/cues.qrc)
    file(CONFIGURE OUTPUT ${resource_file}
        CONTENT "<RCC>\n  <qresource prefix=\"/sounds\">\n${entries}  </qresource>\n</RCC>\n")
    qt_add_big_resources(resource_objects ${resource_file} OPTIONS --no-compress)
    add_dependencies(big_resources_cues ${target}_wavs)
    add_dependencies(${target} ${target}_wavs)
    target_sources(${target} PRIVATE ${resource_objects})
endfunction()
