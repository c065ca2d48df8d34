#pragma once
// The OpenGL entry points: through libepoxy's loader on the desktop, the browser's WebGL 2
// (OpenGL ES 3.0) through emscripten's own headers on the web.

#if defined(__EMSCRIPTEN__)
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
