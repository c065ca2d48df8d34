# Included by the scripts that run the voxisle program itself: under AddressSanitizer they check
# memory errors but not leaks. SDL unloads the GL driver when the window closes, and what the
# driver still held is then reported from an unknown module; the unit suites check our own code
# for leaks.
if(DEFINED ENV{ASAN_OPTIONS})
    set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
else()
    set(ENV{ASAN_OPTIONS} "detect_leaks=0")
endif()
