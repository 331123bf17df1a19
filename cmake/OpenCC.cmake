# OpenCC, the converter under the Traditional-character names: Debian's
# libopencc-dev. velmora::opencc is what every user links.
find_path(VELMORA_OPENCC_INCLUDE_DIR opencc/Converter.hpp REQUIRED)
find_library(VELMORA_OPENCC_LIBRARY opencc REQUIRED)
add_library(velmora::opencc INTERFACE IMPORTED)
target_include_directories(velmora::opencc INTERFACE ${VELMORA_OPENCC_INCLUDE_DIR})
target_link_libraries(velmora::opencc INTERFACE ${VELMORA_OPENCC_LIBRARY})
set(VELMORA_OPENCC_DATA_DIR /usr/share/opencc)
