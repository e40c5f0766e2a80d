# Fails when a source includes a header that its house must not know (see docs/architecture.md).
#
# forbid(<folder> <pattern> [HEADERS] [UNLESS <line regex>] [EXCEPT <file regex>]): no file of the folder includes a
# path that starts with the pattern. HEADERS holds only the folder's headers to it; UNLESS lets through the include lines
# it matches, EXCEPT the files it matches.
function(forbid folder pattern)
    cmake_parse_arguments(ARG "HEADERS" "UNLESS;EXCEPT" "" ${ARGN})
    if(ARG_HEADERS)
        file(GLOB_RECURSE files ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.inc)
    else()
        file(GLOB_RECURSE files ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.inc ${SOURCE}/${folder}/*.cpp)
    endif()
    if(ARG_EXCEPT)
        list(FILTER files EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    foreach(file IN LISTS files)
        file(STRINGS ${file} lines REGEX "^#include [<\"](${pattern})")
        if(ARG_UNLESS)
            list(FILTER lines EXCLUDE REGEX ${ARG_UNLESS})
        endif()
        if(lines)
            message(SEND_ERROR "${file}: ${lines}")
        endif()
    endforeach()
endfunction()

# The four houses.
forbid(game "SDL|GLES|EGL|GL/|AL/|sqlite3|cloud/|app/|sim/" UNLESS "sim/entry_points.h")
forbid(game/data/records "game/|platform/" UNLESS "game/data/records/|platform/core/")
forbid(platform "game/|sim/|cloud/|app/")
forbid(sim "game/|platform/|cloud/|app/|SDL|chrono|ctime|random>")
forbid(sim "GLES|EGL|GL/" EXCEPT "/draw_[a-z_]+\\.cpp$")
forbid(cloud "game/|platform/|sim/|app/" UNLESS "game/data/records/|platform/core/")

# Inside the game, the folders stand in one order, lowest first: every file, header or source, includes only its own
# folder and lower ones, and the catalogue and wire records sit below them all.
set(game_order framework services data backend shell engine)
set(above "services|data|backend|shell|engine|race|garage|frontend|title")
foreach(folder IN LISTS game_order)
    forbid(game/${folder} "game/(${above})/" UNLESS "game/data/records/")
    string(REGEX REPLACE "^[a-z]+\\|(.*)$" "\\1" above "${above}")
endforeach()
# The screens' folders share the step below the title wiring and stand side by side: none includes another.
forbid(game/race "game/(garage|frontend|title)/")
forbid(game/garage "game/(race|frontend|title)/")
forbid(game/frontend "game/(race|garage|title)/")
