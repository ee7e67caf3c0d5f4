# Stages a node book's bundle folder for the bundle tool: a copy of SOURCE (the book's templates and
# bundle.json) with the drawn pictures PICTURES (tools/scenery's <name>-picture.png under ART) added to
# STAGE/BOOK/Locations, the drawn cutscenes CUTSCENES (their <name>-picture.png and
# <name>-animation.controller.json under ART, with the graph GRAPHS/cutscene_<name>.json as
# <name>-graph.json) to STAGE/BOOK/Cutscenes, the synthesised sounds SOUNDS (tools/synth's <name>.wav
# under AUDIO) to STAGE/BOOK/Audio as <name>-clip.wav and the generated characters NAMES (tools/charart's
# output under CHARACTERS) to STAGE/BOOK/Characters, their atlas and page renamed, so that every entry
# has an address of its own, and the characters made of parts PARTS (tools/charart's partart output
# under PARTS_DIR, one folder each) as STAGE/BOOK/Characters/NAME. The pictures of the drawn atlases
# ICONS (<atlas>-<picture>.png under ART) go to RESOURCES/books/BOOK/icons/<picture>.png.
file(REMOVE_RECURSE "${STAGE}")
file(COPY "${SOURCE}/" DESTINATION "${STAGE}")
foreach(picture ${PICTURES})
  file(COPY_FILE "${ART}/${picture}/${picture}-picture.png" "${STAGE}/${BOOK}/Locations/${picture}-picture.png")
endforeach()
foreach(name ${CUTSCENES})
  foreach(entry picture.png animation.controller.json)
    file(COPY_FILE "${ART}/${name}/${name}-${entry}" "${STAGE}/${BOOK}/Cutscenes/${name}-${entry}")
  endforeach()
  file(COPY_FILE "${GRAPHS}/cutscene_${name}.json" "${STAGE}/${BOOK}/Cutscenes/${name}-graph.json")
endforeach()
foreach(sound ${SOUNDS})
  file(COPY_FILE "${AUDIO}/${sound}.wav" "${STAGE}/${BOOK}/Audio/${sound}-clip.wav")
endforeach()
foreach(name ${NAMES})
  set(from "${CHARACTERS}/${name}")
  set(to "${STAGE}/${BOOK}/Characters")
  file(READ "${from}/${name}.skeleton.json" skeleton)
  string(REPLACE "${name}.atlas.json" "${name}-atlas.atlas.json" skeleton "${skeleton}")
  file(WRITE "${to}/${name}.skeleton.json" "${skeleton}")
  file(READ "${from}/${name}.atlas.json" atlas)
  string(REPLACE "${name}.png" "${name}-page.png" atlas "${atlas}")
  file(WRITE "${to}/${name}-atlas.atlas.json" "${atlas}")
  file(COPY_FILE "${from}/${name}.png" "${to}/${name}-page.png")
endforeach()
foreach(name ${PARTS})
  file(COPY "${PARTS_DIR}/${name}" DESTINATION "${STAGE}/${BOOK}/Characters")
endforeach()
foreach(atlas ${ICONS})
  set(icons "${RESOURCES}/books/${BOOK}/icons")
  file(MAKE_DIRECTORY "${icons}")
  file(GLOB pictures "${ART}/${atlas}/${atlas}-*.png")
  foreach(picture ${pictures})
    get_filename_component(file "${picture}" NAME)
    string(LENGTH "${atlas}-" prefix)
    string(SUBSTRING "${file}" ${prefix} -1 file)
    file(COPY_FILE "${picture}" "${icons}/${file}")
  endforeach()
endforeach()
