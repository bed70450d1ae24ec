#pragma once

// The OpenGL ES 3.0 API. Only the renderer's own .cpp files include this; everything else sees the renderer's types.
#include <GLES3/gl3.h>
