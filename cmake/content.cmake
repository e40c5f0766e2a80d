# The `content` target fills CONTENT_OUTPUT, which is all that the game reads: files that ship as they are, and what
# the builders in tools/ make from the other sources.
set(CONTENT_SOURCE ${PROJECT_SOURCE_DIR}/content)
set(CONTENT_OUTPUT ${PROJECT_BINARY_DIR}/share/korvane)
add_custom_target(content ALL)

# korvane_content(<name> <built file>...): makes `content` depend on files that custom commands produce.
function(korvane_content name)
    add_custom_target(content_${name} DEPENDS ${ARGN})
    add_dependencies(content content_${name})
endfunction()

# Folders of content/ that only a builder reads.
set(BUILDER_SOURCES "^(sprites/[A-Z]|sounds/|paints/)")
# What the desktop reads: the launcher entry and the icon, which install.cmake places.
set(DESKTOP_SOURCES "^desktop/")

file(GLOB_RECURSE shipped CONFIGURE_DEPENDS RELATIVE ${CONTENT_SOURCE} ${CONTENT_SOURCE}/*)
list(FILTER shipped EXCLUDE REGEX ${BUILDER_SOURCES})
list(FILTER shipped EXCLUDE REGEX ${DESKTOP_SOURCES})
foreach(file IN LISTS shipped)
    add_custom_command(OUTPUT ${CONTENT_OUTPUT}/${file} DEPENDS ${CONTENT_SOURCE}/${file} COMMENT "Copying ${file}"
                       COMMAND install -D -m 644 ${CONTENT_SOURCE}/${file} ${CONTENT_OUTPUT}/${file})
endforeach()
list(TRANSFORM shipped PREPEND ${CONTENT_OUTPUT}/)
korvane_content(copied ${shipped})

# The interface's typeface comes from the system's fonts (Debian's fonts-roboto-unhinted) and ships with the content.
find_file(KORVANE_FONT RobotoCondensed-BoldItalic.ttf REQUIRED
          PATHS /usr/share/fonts/truetype/roboto /usr/share/fonts PATH_SUFFIXES unhinted roboto/unhinted truetype/roboto/unhinted
          DOC "The interface's font")
set(font_output ${CONTENT_OUTPUT}/fonts/RobotoCondensed-BoldItalic.ttf)
add_custom_command(OUTPUT ${font_output} DEPENDS ${KORVANE_FONT} COMMENT "Copying the interface's font"
                   COMMAND install -D -m 644 ${KORVANE_FONT} ${font_output})
korvane_content(font ${font_output})
