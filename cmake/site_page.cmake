# Run as a script. Writes OUTPUT: the page PAGE with the picture ICON drawn in its cover, so that the cover's
# first paint shows it and the page need not fetch it.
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
file(WRITE "${OUTPUT}" "${page}")
