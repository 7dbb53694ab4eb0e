# The target `assets`: bakes art/ into <build>/assets, one command for each source.
set(ZELMAR_BAKED_ASSETS "" CACHE PATH "Use the assets that another build has baked into this folder")
set(art ${PROJECT_SOURCE_DIR}/art)
set(assets ${PROJECT_BINARY_DIR}/assets)

if(ZELMAR_BAKED_ASSETS)
  file(CREATE_LINK ${ZELMAR_BAKED_ASSETS} ${assets} SYMBOLIC)
  add_custom_target(assets)
  return()
endif()

function(link_font name file)
  find_file(ZELMAR_FONT_${name} ${file} REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts
    PATH_SUFFIXES opentype/b612 truetype/material-design-icons-iconfont OTF TTF)
  file(MAKE_DIRECTORY ${assets}/fonts)
  file(CREATE_LINK ${ZELMAR_FONT_${name}} ${assets}/fonts/${name}.ttf SYMBOLIC)
endfunction()

link_font(regular B612-Regular.otf)
link_font(bold B612-Bold.otf)
link_font(mono B612Mono-Regular.otf)
link_font(icons MaterialIcons-Regular.ttf)

# The icon font does not name its glyphs, but the style sheets that come with it do.
find_file(ZELMAR_ICON_NAMES _variables.scss REQUIRED PATHS /usr/share/fonts-material-design-icons-iconfont/scss)
file(STRINGS ${ZELMAR_ICON_NAMES} icons REGEX "^\t\"[a-z0-9_]+\": [0-9a-f]+")
list(TRANSFORM icons REPLACE "[\t\":,]" "")
list(JOIN icons "\n" icons)
file(CONFIGURE OUTPUT ${assets}/fonts/icons.txt CONTENT "${icons}\n")

# Bakes every source below art/<folder> with a sub-command. A stamp stands for the results, of which there
# may be several, and a dependency file lists the shared files that the source required.
function(bake_folder folder command)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${art} ${art}/${folder}/*.lua ${art}/${folder}/*.svg)
  list(FILTER sources EXCLUDE REGEX "/kit/")
  foreach(source ${sources})
    cmake_path(REMOVE_EXTENSION source LAST_ONLY OUTPUT_VARIABLE name)
    set(stamp ${assets}/.stamps/${source}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND zelmar-bake ${command} ${art}/${source} --art ${art} --out ${assets}/${name} --stamp ${stamp}
      DEPENDS zelmar-bake ${art}/${source}
      DEPFILE ${stamp}.d
      COMMENT "Baking ${source}"
      VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  set(stamps ${stamps} PARENT_SCOPE)
endfunction()

bake_folder(models model)
bake_folder(pictures picture)
bake_folder(sounds sound)
add_custom_target(assets ALL DEPENDS ${stamps})
