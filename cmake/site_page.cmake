# Run as a script. Writes OUTPUT: the page PAGE with the picture ICON drawn in its cover, so that the cover's
# first paint shows it and the page need not fetch it, and with the length of the program PROGRAM, so that its bar
# can follow the program as it comes compressed.
file(READ "${PAGE}" page)
file(READ "${ICON}" icon)
set(picture [[<img src="icon.svg" alt="Wenla">]])
string(FIND "${page}" "${picture}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no ${picture}")
endif()
# Its title would be the cover's tooltip, and the page names it itself.
string(REGEX REPLACE "<title>[^<]*</title>[ \n]*" "" icon "${icon}")
string(REPLACE "<svg " [[<svg id="icon" role="img" aria-label="Wenla" ]] icon "${icon}")
string(STRIP "${icon}" icon)
string(REPLACE "${picture}" "${icon}" page "${page}")

set(length [[<meta name="program-bytes" content="">]])
string(FIND "${page}" "${length}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no ${length}")
endif()
file(SIZE "${PROGRAM}" bytes)
string(REPLACE "${length}" "<meta name=\"program-bytes\" content=\"${bytes}\">" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
