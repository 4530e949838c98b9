# cmake -DGAME=FILE -DFONT=FILE -DOUTPUT=FILE -P JoinLicences.cmake: the game's
# licence, a blank line and the font's, with Windows' line ends, for the
# installer's one licence page.
file(READ ${GAME} game)
file(READ ${FONT} font)
string(REPLACE "\n" "\r\n" joined "${game}\n${font}")
file(WRITE ${OUTPUT} "${joined}")
