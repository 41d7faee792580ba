# Writes the seed corpora of the fuzz targets, one folder each, from the shipped
# content: cmake -DCONTENT=... -DSEEDS=... -DPAGES=... -DSPRITES=... -DOUT=... -P MakeCorpus.cmake

# A copy of a file as one seed.
function(seed_file target file)
  file(COPY ${file} DESTINATION ${OUT}/${target})
endfunction()

# A seed of a target that reads several files: the first line names the file.
function(seed_named target name file)
  file(READ ${file} text)
  string(MAKE_C_IDENTIFIER "${name}" seed)
  file(WRITE ${OUT}/${target}/${seed} "${name}\n${text}")
endfunction()

file(REMOVE_RECURSE ${OUT})

file(GLOB_RECURSE levels ${CONTENT}/levels/*.json)
foreach(file IN LISTS levels)
  seed_file(level_scene ${file})
endforeach()

seed_named(content_index build.json ${CONTENT}/build.json)
seed_named(content_index story/catalogue.json ${CONTENT}/story/catalogue.json)
file(GLOB sequences RELATIVE ${CONTENT} ${CONTENT}/story/sequences/*.json)
foreach(file IN LISTS sequences)
  seed_named(content_index ${file} ${CONTENT}/${file})
endforeach()

file(GLOB skeletons ${CONTENT}/skeletons/*.json)
foreach(file IN LISTS skeletons)
  seed_file(skeleton ${file})
endforeach()

seed_named(config services.json ${CONTENT}/config/services.json)
seed_named(config gifts.json ${CONTENT}/config/gifts.json)
file(GLOB modes ${CONTENT}/config/album-modes/*.json)
foreach(file IN LISTS modes)
  get_filename_component(mode ${file} NAME_WE)
  file(READ ${file} text)
  file(WRITE ${OUT}/config/album_mode_${mode} "services.json\n${text}")
endforeach()

foreach(name zh.json en.json ForbiddenWords.txt)
  seed_named(texts ${name} ${CONTENT}/text/${name})
endforeach()

file(GLOB stored ${SEEDS}/stored_data/*)
foreach(file IN LISTS stored)
  seed_file(stored_data ${file})
endforeach()

file(GLOB pages LIST_DIRECTORIES true ${PAGES}/*)
foreach(page IN LISTS pages)
  get_filename_component(key ${page} NAME)
  file(READ ${page}/page.json text)
  file(WRITE ${OUT}/page/${key} "${text}")
  foreach(picture main mask lines)
    configure_file(${page}/${picture}.png ${OUT}/png/${key}_${picture}.png COPYONLY)
  endforeach()
endforeach()
file(GLOB sprites ${SPRITES}/*.png)
foreach(file IN LISTS sprites)
  seed_file(png ${file})
endforeach()

file(WRITE ${OUT}/made "")
