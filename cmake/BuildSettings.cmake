# The addresses, keys and ids of a build. Set one with `cmake --preset default -DQUELLORY_SCORE_SERVER=...`.

set(SETTING_FIELDS "")

# Declares an option and the field of BuildSettings that it fills. Keep to the order of the fields.
macro(build_setting field option default help)
  set(QUELLORY_${option} "${default}" CACHE STRING "${help}")
  string(APPEND SETTING_FIELDS "        .${field} = R\"setting(${QUELLORY_${option}})setting\",\n")
endmacro()

build_setting(scoreServer SCORE_SERVER "" "Scheme and host of the score server, or empty for the built-in one")
build_setting(geoServer GEO_SERVER "" "Scheme and host of the geolocation service, or empty to allow all ads")
build_setting(geoKey GEO_KEY "" "API key of the geolocation service")
build_setting(storePage STORE_PAGE "https://quellory.example/store" "The page that the rating prompt opens")
build_setting(socialAppId SOCIAL_APP_ID "quellory" "The app's id at the social network")

build_setting(ferrinBannerId FERRIN_BANNER_ID "house-banner" "Banner unit of the ad account ferrin")
build_setting(ferrinInterId FERRIN_INTER_ID "house-interstitial" "Interstitial unit of the ad account ferrin")
build_setting(tolvoBannerId TOLVO_BANNER_ID "house-banner" "Banner unit of the ad account tolvo")
build_setting(tolvoInterId TOLVO_INTER_ID "house-interstitial" "Interstitial unit of the ad account tolvo")

build_setting(videoAppId VIDEO_APP_ID "000000000000000000000000" "The app's id at the video network")
build_setting(rewardedPlacement REWARDED_PLACEMENT "rewarded" "The video network's placement for rewarded videos")
build_setting(interstitialPlacement INTERSTITIAL_PLACEMENT "interstitial" "Its placement for interstitials")
build_setting(sparePlacement SPARE_PLACEMENT "spare" "Its third placement, registered but never played")
build_setting(incentivizedUserId INCENTIVIZED_USER_ID "aqtcvvv72" "The user id sent with a rewarded video")

configure_file(host/ConfiguredSettings.cpp.in ConfiguredSettings.cpp @ONLY)
target_sources(host PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/ConfiguredSettings.cpp)
