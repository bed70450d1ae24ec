// A graphic whose pixels below the alpha threshold _DlyAlpha (0.2 to 1) are cut away, so that a soft drawing can
// appear from its densest parts outwards.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform float _DlyAlpha;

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
  vec4 color = texture(_MainTex, v_uv) * v_color;
  if (color.a < _DlyAlpha) discard;
  o_color = color;
}
