# Bakes assets/ into the build folder, one rule for each file, so that a rebuild does only what changed.

set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_FOLDER ${PROJECT_BINARY_DIR}/assets)
set(BAKERS ${PROJECT_SOURCE_DIR}/tools/bake)
set(BAKED "")

set(QUELLORY_BAKED_ASSETS "" CACHE PATH "Another build's assets, to use instead of baking them again")
if(QUELLORY_BAKED_ASSETS)
  file(CREATE_LINK ${QUELLORY_BAKED_ASSETS} ${ASSET_FOLDER} SYMBOLIC)
  add_custom_target(assets)
  return()
endif()

# Lists the kits that the pictures of a folder may use, nearest first.
function(kits_of folder result)
  file(GLOB kits CONFIGURE_DEPENDS ${folder}/_*.svg)
  if(NOT folder STREQUAL "${ASSET_SOURCES}/pictures")
    cmake_path(GET folder PARENT_PATH parent)
    kits_of(${parent} outer)
    list(APPEND kits ${outer})
  endif()
  set(${result} ${kits} PARENT_SCOPE)
endfunction()

macro(bake target baker)
  add_custom_command(OUTPUT ${ASSET_FOLDER}/${target}
                     COMMAND ${BAKERS}/${baker} ${ARGV2} ${ASSET_FOLDER}/${target} ${ARGV3}
                     DEPENDS ${BAKERS}/${baker} ${ARGV2} ${ARGV3}
                     COMMENT "Baking ${target}" VERBATIM)
  list(APPEND BAKED ${target})
endmacro()

macro(copy_asset target source)
  add_custom_command(OUTPUT ${ASSET_FOLDER}/${target}
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ASSET_FOLDER}/${target}
                     DEPENDS ${source} COMMENT "Copying ${target}" VERBATIM)
  list(APPEND BAKED ${target})
endmacro()

file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES} ${ASSET_SOURCES}/pictures/*.svg)
list(FILTER pictures EXCLUDE REGEX "/_[^/]*$")
set(themed ${pictures})
list(FILTER themed INCLUDE REGEX "^pictures/themed/")
list(FILTER pictures EXCLUDE REGEX "^pictures/themed/")

foreach(picture IN LISTS pictures)
  cmake_path(GET picture PARENT_PATH folder)
  cmake_path(GET picture STEM name)
  kits_of(${ASSET_SOURCES}/${folder} kits)
  bake(${folder}/${name}.png picture ${ASSET_SOURCES}/${picture} "${kits}")
  if(folder MATCHES "/reel$")
    bake(${folder}/${name}Streak.png streak ${ASSET_FOLDER}/${folder}/${name}.png "")
  elseif(folder MATCHES "^pictures/machines/" AND name STREQUAL "backdrop")
    # A folder with a backdrop is a theme, and gets a cabinet in its own colours.
    foreach(part IN LISTS themed)
      cmake_path(GET part STEM name)
      bake(${folder}/${name}.png picture ${ASSET_SOURCES}/${part} "${kits}")
    endforeach()
  endif()
endforeach()

file(GLOB tunes CONFIGURE_DEPENDS ${ASSET_SOURCES}/sounds/*.abc)
foreach(tune IN LISTS tunes)
  cmake_path(GET tune STEM name)
  bake(sounds/${name}.wav sound ${tune} "")
endforeach()

file(GLOB_RECURSE layouts CONFIGURE_DEPENDS ${ASSET_SOURCES}/layouts/*.xml)
foreach(layout IN LISTS layouts)
  cmake_path(GET layout FILENAME name)
  copy_asset(layouts/${name} ${layout})
endforeach()

foreach(font Lato-Regular.ttf Lato-Bold.ttf Lato-Black.ttf LeagueSpartan-Black.otf LobsterTwo-BoldItalic.otf
             RobotoSlab-Bold.otf)
  find_file(FONT_${font} ${font} REQUIRED NO_DEFAULT_PATH PATHS /usr/share/fonts
            PATH_SUFFIXES truetype/lato opentype/league-spartan opentype/lobstertwo opentype/roboto/slab)
  copy_asset(fonts/${font} ${FONT_${font}})
endforeach()

# The game checks this list when it starts, so that a missing file cannot stop it in the middle of play.
list(JOIN BAKED "\n" manifest)
file(GENERATE OUTPUT ${ASSET_FOLDER}/manifest.txt CONTENT "${manifest}\n")

list(TRANSFORM BAKED PREPEND ${ASSET_FOLDER}/)
add_custom_target(assets ALL DEPENDS ${BAKED})
