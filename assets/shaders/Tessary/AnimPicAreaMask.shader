// The started areas of an animated picture: each shown area's outline fills its part of the mask target, which the
// picture shaders read as "_APAreaMask" to let the animated scene through only there.
uniform mat4 _MatrixMVP;

#pass
#blend off
#vertex
in vec3 a_position;

void main() { gl_Position = _MatrixMVP * vec4(a_position, 1.0); }

#fragment
out vec4 o_color;

void main() { o_color = vec4(1.0); }
