// The frosted glass behind a special-effect window: the picture of the UI as the UI camera drew it, passed
// through unchanged and tinted by the vertex colour.

uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;

#pass
#blend alpha
#vertex
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv;
  v_color = a_color;
}

#fragment
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

void main() {
  o_color = texture(_MainTex, v_uv) * v_color;
}
