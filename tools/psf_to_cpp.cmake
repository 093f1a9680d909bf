# Turns a gzipped PSF1 8x8 console font into the PC glyph table.
# Code page 865 agrees with 437 except for three glyphs, drawn here instead.
get_filename_component(out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${out_dir})  # Ninja makes it for the output; other generators do not
execute_process(COMMAND gzip -dc ${FONT} OUTPUT_FILE ${OUT}.psf RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot unpack ${FONT}")
endif()
file(READ ${OUT}.psf hex HEX)
string(SUBSTRING "${hex}" 0 4 magic)
if(NOT magic STREQUAL "3604")
  message(FATAL_ERROR "${FONT} is not a PSF1 font")
endif()
string(SUBSTRING "${hex}" 6 2 height)
if(NOT height STREQUAL "08")
  message(FATAL_ERROR "${FONT} is not an 8x8 font")
endif()
# 256 glyphs of 8 bytes after the 4-byte header.
string(SUBSTRING "${hex}" 8 4096 glyphs)
set(body "")
foreach(code RANGE 0 255)
  math(EXPR start "${code} * 16")
  string(SUBSTRING "${glyphs}" ${start} 16 g)
  if(code EQUAL 155)      # cent sign
    set(g "18187ec0c07e1818")
  elseif(code EQUAL 157)  # yen sign
    set(g "cccc78fc30fc3030")
  elseif(code EQUAL 175)  # right guillemets
    set(g "00cc663366cc0000")
  endif()
  string(REGEX REPLACE "(..)" "0x\\1," g "${g}")
  string(APPEND body "    ${g}\n")
endforeach()
file(WRITE ${OUT} "// Generated from ${FONT}; do not edit.\n#include \"platform/display.h\"\n\nnamespace tess {\nconst std::array<std::uint8_t, 256 * 8>& PcGlyphs() {\n  static const std::array<std::uint8_t, 256 * 8> glyphs = {\n${body}  };\n  return glyphs;\n}\n}  // namespace tess\n")
file(REMOVE ${OUT}.psf)
