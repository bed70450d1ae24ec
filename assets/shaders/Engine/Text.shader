// Glyphs from a signed-distance atlas page: a_uv in texels, a_uv1.x the edge threshold. The edge is anti-aliased
// over one screen pixel, so text stays sharp at any scale.
uniform mat4 _MatrixMVP;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;

#pass
#blend alpha
#vertex
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_uv1;
out vec2 v_uv;
out vec4 v_color;
out float v_threshold;

void main() {
  gl_Position = _MatrixMVP * vec4(a_position, 1.0);
  v_uv = a_uv * _MainTex_TexelSize.xy;
  v_color = a_color;
  v_threshold = a_uv1.x;
}

#fragment
in vec2 v_uv;
in vec4 v_color;
in float v_threshold;
out vec4 o_color;

void main() {
  float d = texture(_MainTex, v_uv).a;
  float w = max(0.5 * fwidth(d), 1e-4);
  o_color = vec4(v_color.rgb, v_color.a * smoothstep(v_threshold - w, v_threshold + w, d));
}
