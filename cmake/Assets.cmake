# Fonts come from Debian packages; the build copies them into the generated
# resource folder so that they are found by resource path like any asset.
set(ZOV_FONT_SOURCES
  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf|Std/Font/Basic"
  "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf|Std/Font/Slappy"
  "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf|Images/SplashScreen/slappyinline"
  "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc|Std/Font/Fallback")
foreach(entry ${ZOV_FONT_SOURCES})
  string(REPLACE "|" ";" parts ${entry})
  list(GET parts 0 src)
  list(GET parts 1 dst)
  if(EXISTS ${src})
    get_filename_component(ext ${src} EXT)
    # A collection is read by content (its first face is used); the resource
    # lookup knows fonts by .ttf and .otf only.
    if(ext STREQUAL ".ttc")
      set(ext ".ttf")
    endif()
    configure_file(${src} ${ZOV_ASSETS_BUILD_DIR}/${dst}${ext} COPYONLY)
  else()
    message(WARNING "Font ${src} is missing: run scripts/install-deps")
  endif()
endforeach()
