# Stages the node-book fixture bundles: a copy of SOURCE with the generated sample characters NAMES
# (from CHARACTERS, as tools/charart draws them) added to STAGE/nb/Characters, their atlas and page
# renamed so that every entry has an address of its own.
file(REMOVE_RECURSE "${STAGE}")
file(COPY "${SOURCE}/" DESTINATION "${STAGE}")
foreach(name ${NAMES})
  set(from "${CHARACTERS}/${name}")
  set(to "${STAGE}/nb/Characters")
  file(READ "${from}/${name}.skeleton.json" skeleton)
  string(REPLACE "${name}.atlas.json" "${name}-atlas.atlas.json" skeleton "${skeleton}")
  file(WRITE "${to}/${name}.skeleton.json" "${skeleton}")
  file(READ "${from}/${name}.atlas.json" atlas)
  string(REPLACE "${name}.png" "${name}-page.png" atlas "${atlas}")
  file(WRITE "${to}/${name}-atlas.atlas.json" "${atlas}")
  file(COPY_FILE "${from}/${name}.png" "${to}/${name}-page.png")
endforeach()
