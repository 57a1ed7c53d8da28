# Fails when an include points up the layers. Run as a script, with SRC set to the source folder.
cmake_minimum_required(VERSION 3.25)

set(game_folders foundation tables save progression effects widgets services stage hotel tutorial screens flow debug)

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(file IN LISTS files)
    if(file MATCHES "^engine/")
        set(forbidden "game|platform|draw_order")
    elseif(file MATCHES "^draw_order/")
        set(forbidden "game|platform")
    elseif(file MATCHES "^platform/")
        set(forbidden "game|draw_order")
    elseif(file MATCHES "^game/")
        set(forbidden "platform/desktop")
    else()
        continue()
    endif()

    # A game header includes only its own folder and lower ones.
    if(file MATCHES "^game/([a-z]+)/.*\\.h$")
        list(FIND game_folders ${CMAKE_MATCH_1} level)
        list(SUBLIST game_folders ${level} -1 higher)
        list(POP_FRONT higher)
        foreach(folder IN LISTS higher)
            string(APPEND forbidden "|game/${folder}")
        endforeach()
    endif()

    file(STRINGS ${SRC}/${file} wrong REGEX "^#include \"(${forbidden})/")
    if(wrong)
        message(SEND_ERROR "src/${file} includes a higher layer: ${wrong}")
    endif()
endforeach()
